/*
 * Sorts rows into rating order and turns them into a flat list of lines and back. Both directions
 * rely on the fixed row width, since the list carries no row marks.
 */
#include "converters/converter_row.h"

#include <algorithm>

namespace gm {
namespace {

constexpr int crColumn = 1;

constexpr std::array crLadder{"1/3", "1/2", "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",
                              "10",  "11",  "12", "13", "14", "15", "16", "17", "18", "19", "20"};

} // namespace

QList<ConverterRow> groupByChallengeRating(const QList<ConverterRow> &rows)
{
    QList<ConverterRow> grouped;
    for (const char *cr : crLadder) {
        // One pass per rating keeps equal rows in input order. The match is on exact text, so
        // "1/2" is kept and "0.5" is dropped.
        std::ranges::copy_if(rows, std::back_inserter(grouped),
                             [cr](const ConverterRow &row) { return row[crColumn] == cr; });
    }
    return grouped;
}

QStringList rowsToLines(const QList<ConverterRow> &rows)
{
    QStringList lines;
    for (const ConverterRow &row : rows)
        std::ranges::copy(row, std::back_inserter(lines));
    return lines;
}

QList<ConverterRow> rowsFromLines(const QStringList &lines)
{
    QList<ConverterRow> rows;
    // With 30 lines, rows start at 0, 14 and 28, and the last gets two texts.
    for (qsizetype first = 0; first < lines.size(); first += converterColumns)
        std::ranges::copy(lines.mid(first, converterColumns), rows.emplace_back().begin());
    return rows;
}

} // namespace gm
