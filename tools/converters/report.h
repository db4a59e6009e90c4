#pragma once

#include <QString>

namespace gm {

/// Straight to standard error, so that no logging rule of the machine can hide or redirect it.
void logLine(const QString &line);

/// Each says what went wrong with the file at `path`, and returns the exit status for it.
[[nodiscard]] int failToRead(const QString &path);
[[nodiscard]] int failToWrite(const QString &path);
[[nodiscard]] int failAtLine(const QString &path, qsizetype line, const QString &problem);

} // namespace gm
