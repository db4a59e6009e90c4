#pragma once

#include <QStringList>

#include <map>

namespace gm::test {

/// The 211 lines of a sound character as another device sends it, with some lines changed.
QStringList sentLines(const std::map<int, QString> &changes = {});
QByteArray sentFile(const std::map<int, QString> &changes = {});
/// The character's file that `sentLines()` should become.
QStringList importedLines();

/// The chunks of a file in order, each of `size` bytes but the last.
QStringList chunksOf(const QByteArray &file, int size = 200, const QString &name = "hero.txt");
/// The chunks between their announcement and the end message.
QStringList transferOf(const QStringList &chunks);

} // namespace gm::test
