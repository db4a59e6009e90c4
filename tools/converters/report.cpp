/*
 * Writes the converters' messages to standard error. The failure functions choose the wording and
 * pass it to one helper, which logs it after the place and supplies the exit status.
 */
#include "converters/report.h"

#include "platform/file_system.h"

#include <QTextStream>

#include <cstdlib>

namespace gm {
namespace {

int fail(const QString &place, const QString &problem)
{
    logLine(place + ": " + problem);
    return EXIT_FAILURE;
}

} // namespace

void logLine(const QString &line)
{
    QTextStream(stderr) << line << '\n';
}

int failToRead(const QString &path)
{
    return fail(path, isMissing(path) ? "the file is missing" : "the file cannot be read");
}

int failToWrite(const QString &path)
{
    return fail(path, "the file cannot be written");
}

int failAtLine(const QString &path, qsizetype line, const QString &problem)
{
    // Gives the form `path:16: problem`.
    return fail(path + ':' + QString::number(line), problem);
}

} // namespace gm
