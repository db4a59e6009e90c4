#include "platform/file_transaction.h"

#include "platform/file_system.h"
#include "platform/text_file.h"

#include <QDir>

namespace gm {

FileTransaction::~FileTransaction()
{
    // A step that cannot be undone leaves only a file that no list names, so the rest go on.
    for (; !m_undo.empty(); m_undo.pop_back())
        m_undo.back()();
}

bool FileTransaction::makeFolder(const QString &path)
{
    if (QFileInfo(path).isDir())
        return true;
    if (!QDir().mkdir(path))
        return false;
    m_undo.emplace_back([path] { return QDir().rmdir(path); });
    return true;
}

bool FileTransaction::writeLines(const QString &path, const QStringList &lines)
{
    const std::optional<QByteArray> replaced = readBytes(path);
    if ((!replaced && !isMissing(path)) || !gm::writeLines(path, lines))
        return false;
    m_undo.emplace_back(
        [path, replaced] { return replaced ? writeBytes(path, *replaced) : removeFile(path); });
    return true;
}

} // namespace gm
