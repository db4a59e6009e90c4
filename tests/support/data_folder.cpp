/*
 * Gives the tests their own way to the files, through plain Qt file calls, so that a fault in the
 * application's reading or writing cannot hide itself. `snapshot` walks the whole folder and uses
 * `read` for each file, and two snapshots compare with ==.
 */
#include "support/data_folder.h"

#include <QDirIterator>

namespace gm::test {

bool DataFolder::has(const QString &relative) const
{
    return QFileInfo::exists(path(relative));
}

QByteArray DataFolder::read(const QString &relative) const
{
    QFile file(path(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "<missing>";
}

QStringList DataFolder::lines(const QString &relative) const
{
    // "a\nb\n" splits into "a", "b" and an empty end, which is dropped. An empty file gives no
    // lines.
    QStringList lines = QString::fromUtf8(read(relative)).split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void DataFolder::write(const QString &relative, const QByteArray &bytes) const
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path(relative)).path()));
    QFile file(path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void DataFolder::makeFolder(const QString &relative) const
{
    ASSERT_TRUE(QDir().mkpath(path(relative)));
}

void DataFolder::remove(const QString &relative) const
{
    // Needed because `removeRecursively` also succeeds on a folder that does not exist.
    ASSERT_TRUE(has(relative));
    ASSERT_TRUE(QFile::remove(path(relative)) || QDir(path(relative)).removeRecursively());
}

DataFolder::Snapshot DataFolder::snapshot() const
{
    Snapshot snapshot;
    // Hidden entries count too, such as a file named just ".data".
    QDirIterator walk(root(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString relative = walk.next().mid(root().size() + 1);
        // The slash lets an empty folder show up as a difference.
        if (walk.fileInfo().isDir())
            snapshot[relative + '/'] = {};
        else
            snapshot[relative] = read(relative);
    }
    return snapshot;
}

} // namespace gm::test
