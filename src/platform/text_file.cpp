#include "platform/text_file.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace gm {
namespace {

/// File systems allow 255 bytes, and replacing a file takes a sibling whose name is 7 longer. A
/// name between the two could be created but never saved again.
constexpr qsizetype longestFileName = 255 - 7;

QString decode(const QByteArray &bytes)
{
    const auto encoding = QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8);
    // Stateless, so that a sequence cut off by the end of the file shows as U+FFFD.
    return QStringDecoder(encoding, QStringConverter::Flag::Stateless)(bytes);
}

/// The new file takes the old one's permissions, and gets none at all when those could not be read.
bool staysReadable(QSaveFile &file)
{
    return file.permissions().testFlag(QFile::ReadOwner)
        || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

/// False when the disk did not take what was written. A file system that cannot sync is trusted.
bool reachesTheDisk(QSaveFile &file)
{
#ifdef Q_OS_UNIX
    return file.flush() && (fsync(file.handle()) == 0 || errno == EINVAL || errno == ENOTSUP);
#else
    return file.flush();
#endif
}

} // namespace

std::optional<QByteArray> readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    if (QFile::encodeName(QFileInfo(path).fileName()).size() > longestFileName)
        return false;
    QSaveFile file(path);
    // commit() overlooks a failure of its own flush and sync, and would put a cut file in place.
    return file.open(QIODevice::WriteOnly) && staysReadable(file)
        && file.write(bytes) == bytes.size() && reachesTheDisk(file) && file.commit();
}

std::optional<QStringList> readLines(const QString &path)
{
    const std::optional<QByteArray> bytes = readBytes(path);
    if (!bytes)
        return std::nullopt;
    QStringList lines = decode(*bytes).replace("\r\n", "\n").replace('\r', '\n').split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool writeLines(const QString &path, const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + '\n';
    // A reader drops one leading mark; a first line that begins with one must keep its own.
    if (text.startsWith(QChar::ByteOrderMark))
        text.prepend(QChar::ByteOrderMark);
    return writeBytes(path, text.toUtf8());
}

} // namespace gm
