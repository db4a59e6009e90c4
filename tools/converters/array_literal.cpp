/*
 * Builds the text of a jagged string array: each row becomes its own inner literal, and the outer
 * literal states the row count and joins them.
 */
#include "converters/array_literal.h"

namespace gm {
namespace {

QString rowLiteral(const ConverterRow &row)
{
    QStringList quoted;
    for (const QString &element : row)
        quoted << '"' + element + '"';
    // Commas fall only between elements, unlike the outer list, where each row ends in one.
    return "new string[" + QString::number(converterColumns) + "] {" + quoted.join(',') + '}';
}

} // namespace

QString arrayLiteral(const QList<ConverterRow> &rows)
{
    QString text = "new string[" + QString::number(rows.size()) + "][] {";
    for (const ConverterRow &row : rows)
        text += rowLiteral(row) + ",\n";
    return text + '}';
}

} // namespace gm
