#pragma once

#include <QStringList>

#include <optional>

namespace gm {

/// The whole file, or nothing when it is missing or cannot be read.
std::optional<QByteArray> readBytes(const QString &path);

/// Replaces the file atomically: whatever happens, it is the old one or the new one, whole.
[[nodiscard]] bool writeBytes(const QString &path, const QByteArray &bytes);

/// The lines of a text file: UTF-8 unless a byte-order mark says otherwise, ended by LF, CR or
/// CRLF. Nothing when the file is missing or cannot be read.
std::optional<QStringList> readLines(const QString &path);

/// Writes UTF-8, each line ended by a line feed, through `writeBytes`.
[[nodiscard]] bool writeLines(const QString &path, const QStringList &lines);

} // namespace gm
