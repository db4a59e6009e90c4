#pragma once

#include "support/printers.h"

#include <QTemporaryDir>

#include <map>

namespace gm::test {

/// A temporary data folder, read and written without the code under test.
class DataFolder
{
public:
    /// Every file's bytes by relative path; a folder has a path ending in "/" and no bytes.
    using Snapshot = std::map<QString, QByteArray>;

    QString root() const { return m_folder.path(); }
    QString path(const QString &relative) const { return m_folder.filePath(relative); }

    bool has(const QString &relative) const;
    /// "<missing>" for a file that cannot be read.
    QByteArray read(const QString &relative) const;
    /// The file split at its line feeds.
    QStringList lines(const QString &relative) const;
    /// Makes the folders on the way.
    void write(const QString &relative, const QByteArray &bytes) const;
    void makeFolder(const QString &relative) const;
    void remove(const QString &relative) const;
    Snapshot snapshot() const;

private:
    QTemporaryDir m_folder;
};

} // namespace gm::test
