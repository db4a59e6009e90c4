/*
 * Reads the database, parses it into rows, then groups and writes them. Each failure returns its
 * exit status at once, so a missing file or a faulty record ends the run before the output is
 * written.
 */
#include "converters/files.h"
#include "converters/monster_record.h"
#include "converters/report.h"
#include "platform/data_root.h"
#include "platform/text_file.h"

#include <cstdlib>

namespace gm {
namespace {

/// The first step: from the creature database to plain rows, grouped by challenge rating.
int generadorEnemigos(const QString &input, const QString &output)
{
    logLine("Abrimos archivo");
    const std::optional<QStringList> lines = readLines(input);
    if (!lines)
        return failToRead(input);
    const auto parsed = parseMonsterRecords(*lines);
    if (const auto *fault = std::get_if<RecordFault>(&parsed))
        return failAtLine(input, fault->line, fault->problem);
    // The fault is ruled out above, so the variant holds the rows and the pointer is not null. The
    // reference points into `parsed`.
    const auto &lista = *std::get_if<QList<ConverterRow>>(&parsed);

    logLine("Escribimos Archivo");
    if (!writeLines(output, rowsToLines(groupByChallengeRating(lista))))
        return failToWrite(output);
    logLine("Terminamos");
    return EXIT_SUCCESS;
}

} // namespace
} // namespace gm

int main()
{
    using namespace gm;
    nameApplication();
    return generadorEnemigos(dataRoot() + databaseFile, dataRoot() + rowsFile);
}
