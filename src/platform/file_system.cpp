#include "platform/file_system.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace gm {
namespace {

using FileType = std::filesystem::file_type;

/// `none` when the path cannot be looked at, which QFileInfo does not tell from "not there".
FileType typeOf(const QString &path)
{
    std::error_code error;
    const auto status =
        std::filesystem::symlink_status(QFileInfo(path).filesystemFilePath(), error);
    return error == std::errc::filename_too_long ? FileType::not_found : status.type();
}

} // namespace

bool isMissing(const QString &path)
{
    return typeOf(path) == FileType::not_found;
}

bool removeFile(const QString &path)
{
    return QFile::remove(path) || isMissing(path);
}

bool removeFolder(const QString &path)
{
    const FileType type = typeOf(path);
    if (type == FileType::symlink)
        return removeFile(path);
    // removeRecursively() takes a folder that it could not look at for one that is gone.
    if (type == FileType::directory)
        return QDir(path).removeRecursively() && isMissing(path);
    return type != FileType::none;
}

} // namespace gm
