#include "platform/file_system.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace gm {

bool isMissing(const QString &path)
{
    // QFileInfo::exists() cannot tell "not there" from "could not look".
    std::error_code error;
    const auto status =
        std::filesystem::symlink_status(QFileInfo(path).filesystemFilePath(), error);
    return status.type() == std::filesystem::file_type::not_found
        || error == std::errc::filename_too_long;
}

bool removeFile(const QString &path)
{
    return QFile::remove(path) || isMissing(path);
}

bool removeFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return removeFile(path);
    if (info.isDir())
        return QDir(path).removeRecursively();
    return info.exists() || isMissing(path);
}

} // namespace gm
