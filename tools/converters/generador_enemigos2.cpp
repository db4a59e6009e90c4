#include "converters/array_literal.h"
#include "converters/files.h"
#include "converters/report.h"
#include "platform/data_root.h"
#include "platform/text_file.h"

#include <cstdlib>

namespace gm {
namespace {

/// The second step: from the plain rows, as they stand by now, to one array literal.
int generadorEnemigos2(const QString &input, const QString &output)
{
    logLine("Abrimos archivo");
    const std::optional<QStringList> lines = readLines(input);
    if (!lines)
        return failToRead(input);
    const QList<ConverterRow> lista = rowsFromLines(*lines);

    if (!writeLines(output, {arrayLiteral(lista)}))
        return failToWrite(output);
    logLine("Fin");
    return EXIT_SUCCESS;
}

} // namespace
} // namespace gm

int main()
{
    using namespace gm;
    nameApplication();
    return generadorEnemigos2(dataRoot() + rowsFile, dataRoot() + arrayLiteralFile);
}
