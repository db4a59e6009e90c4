#pragma once

#include <QString>

namespace gm {

/// True only when nothing is at `path`. What cannot be looked at does not count as missing.
bool isMissing(const QString &path);

/// Removes a file. One that is already gone is no failure.
[[nodiscard]] bool removeFile(const QString &path);

/// Removes a folder with all it holds; of a link, only the link. Where there is no folder, there
/// is nothing to do.
[[nodiscard]] bool removeFolder(const QString &path);

} // namespace gm
