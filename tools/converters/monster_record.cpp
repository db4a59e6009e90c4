/*
 * Cuts the database's lines into records of fixed length and strips each line down to its bare
 * value. Position alone decides which column a line fills; the keys are removed but not checked.
 * The first record that is incomplete or has too short a name line ends the parse with a fault
 * instead of rows.
 */
#include "converters/monster_record.h"

#include <optional>

namespace gm {
namespace {

constexpr int recordCount = 262;
/// A line for each column, and one that closes the record and holds nothing.
constexpr int linesPerRecord = converterColumns + 1;
constexpr int nameColumn = 0;
constexpr int nameIndent = 2;

QString listRule(QString value)
{
    return value.remove(' ').remove('"');
}

// Removes every comma, inside the text as well as at the end.
QString commaRule(QString value)
{
    return listRule(value.remove(','));
}

// Takes off the closing bracket and its comma but keeps the commas between entries: `"a", "b"],`
// becomes `a,b`.
QString bracketedListRule(QString value)
{
    return listRule(value.remove("],"));
}

struct KeyedLine
{
    const char *keyText;
    QString (*rule)(QString);
};

/// The lines after the name, in their order.
constexpr std::array<KeyedLine, converterColumns - 1> keyedLines{{
    {R"("cr": )", commaRule},
    {R"("combatType": )", commaRule},
    {R"("description": )", commaRule},
    {R"("alignment":)", commaRule},
    {R"("size": )", commaRule},
    {R"("type": )", commaRule},
    {R"("subtype": [)", bracketedListRule},
    {R"("environment": )", commaRule},
    {R"("climate": )", commaRule},
    {R"("planet": )", commaRule},
    {R"("organization": [)", bracketedListRule},
    {R"("source": )", commaRule},
    {R"("page": )", listRule},
}};

/// Nothing when the name line is too short to hold its indentation.
std::optional<ConverterRow> converterRow(QStringList monsterRecord)
{
    const QString nameLine = monsterRecord.takeFirst().remove(":{");
    if (nameLine.size() < nameIndent)
        return std::nullopt;

    ConverterRow row;
    int column = nameColumn;
    // The indentation is cut by length because removing all spaces would also join the words of a
    // name.
    row[column] = nameLine.sliced(nameIndent).remove('"');
    // The key goes first, as its text contains the quotes and space that the rule strips. A line
    // `"cr": "1/2",` ends as `1/2`.
    for (const auto &[keyText, rule] : keyedLines)
        row[++column] = rule(monsterRecord.takeFirst().remove(keyText));
    return row;
}

} // namespace

std::variant<QList<ConverterRow>, RecordFault> parseMonsterRecords(const QStringList &lines)
{
    QList<ConverterRow> rows;
    while (rows.size() < recordCount) {
        const qsizetype first = rows.size() * linesPerRecord;
        // Leaves out the closing line, so the last record may end without it.
        const QStringList monsterRecord = lines.mid(first, converterColumns);
        if (monsterRecord.size() < converterColumns) {
            return RecordFault{
                lines.size() + 1,
                QString("the file ends after %1 of %2 records").arg(rows.size()).arg(recordCount)};
        }
        const std::optional<ConverterRow> row = converterRow(monsterRecord);
        if (!row)
            return RecordFault{first + 1, "the name line is too short"};
        rows << *row;
    }
    return rows;
}

} // namespace gm
