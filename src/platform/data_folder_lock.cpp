#include "platform/data_folder_lock.h"

#include <QDir>
#include <QFileInfo>

namespace gm {
namespace {

/// Long enough for a copy started at the same moment to finish taking its lock.
constexpr std::chrono::milliseconds patience{100};

/// The same by whichever link the folder is reached.
QString lockPath(const QString &dataRoot)
{
    const bool exists = QDir().mkpath(dataRoot);
    return (exists ? QFileInfo(dataRoot).canonicalFilePath() : dataRoot) + ".lock";
}

bool mayReplace(const QFileInfo &file)
{
    return file.isFile() && file.isWritable() && QFileInfo(file.path()).isWritable();
}

} // namespace

DataFolderLock::DataFolderLock(const QString &dataRoot)
    : m_lock(lockPath(dataRoot))
{
    // What a killed copy left can look alive: it may be empty, or name a process that has got the
    // same number since. Only a lock that is really held refuses to be removed.
    const bool isOurs =
        m_lock.tryLock(patience) || (m_lock.removeStaleLockFile() && m_lock.tryLock());
    m_isHeldElsewhere = !isOurs && m_lock.error() == QLockFile::LockFailedError
        && mayReplace(QFileInfo(m_lock.fileName()));
}

} // namespace gm
