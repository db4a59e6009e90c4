#pragma once

#include <QStringList>

#include <array>

namespace gm {

inline constexpr int converterColumns = 14;

/// One creature. Its columns are the catalogue's, except that climate comes before planet.
using ConverterRow = std::array<QString, converterColumns>;

/// The rows of challenge rating 1/3 to 20, weakest first, equals in their order. Drops all others.
QList<ConverterRow> groupByChallengeRating(const QList<ConverterRow> &rows);

/// One line for each element, with nothing between rows.
QStringList rowsToLines(const QList<ConverterRow> &rows);

/// The reverse of `rowsToLines`. A last row that is cut short is filled with empty texts.
QList<ConverterRow> rowsFromLines(const QStringList &lines);

} // namespace gm
