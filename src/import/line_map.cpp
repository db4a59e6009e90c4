/*
 * Builds a character's file from the numbered lines of a sent one. Three tables say which input
 * takes a line unchanged, which takes a name looked up by number, and which takes a computed sum.
 * mapCharacter works through them in turn, then adds the descriptions and attacks. A number that
 * cannot be read ends the mapping with a failure, so no half-filled character gets out.
 */
#include "import/line_map.h"

#include "import/name_tables.h"
#include "platform/numbers.h"
#include "sheets/character_layout.h"
#include "sheets/modificador.h"
#include "store/entry_view.h"
#include "store/tilde_line.h"

namespace gm {
namespace {

using namespace character;

// Line numbers are list positions, counted from 0, here and in the failure messages.
constexpr int dexterityLine = 27;
constexpr int constitutionLine = 29;
constexpr int wisdomLine = 33;
constexpr int firstDescriptionLine = 15;
constexpr int secondDescriptionLine = 16;
constexpr int firstSentAttackLine = 147;
constexpr int baseArmour = 10;

/// An input that takes a line as it is.
constexpr struct
{
    // `field` is a position in the result and `line` one in the sent file. The two numberings are
    // independent.
    Input field;
    int line;
} copies[] = {
    {levelField, 4},
    {sheetNameField, 7},
    {sizeField, 8},
    {speedField, 9},
    {initiativeField, 18},
    {staminaField, 20},
    {hitPointsField, 23},
    {strengthField, 25},
    {dexterityField, dexterityLine},
    {constitutionField, constitutionLine},
    {intelligenceField, 31},
    {wisdomField, wisdomLine},
    {charismaField, 35},
};

/// An input that takes the name for a line's number.
constexpr struct
{
    Input field;
    int line;
    QString (*nameOf)(int);
} names[] = {
    {classField, 1, clasePersonaje},
    {raceField, 2, razaPersonaje},
    {themeField, 3, themePersonaje},
};

/// An input that takes a base, two lines and an ability's modifier, added up.
constexpr struct
{
    Input field;
    // With base 10, summands 3 and 1 and a modifier of 2, the input becomes 16.
    int base;
    int summandLines[2];
    int scoreLine;
} sums[] = {
    {fortField, 0, {37, 38}, constitutionLine},
    {refField, 0, {39, 40}, dexterityLine},
    {willField, 0, {41, 42}, wisdomLine},
    {energyArmourField, baseArmour, {137, 138}, dexterityLine},
    {kineticArmourField, baseArmour, {139, 140}, dexterityLine},
};

Outcome<QStringList> noInteger(const QStringList &sent, int line)
{
    const QString failure =
        line < sent.size() ? "line %1 is no integer" : "the file ends before line %1";
    return {.failure = failure.arg(line)};
}

} // namespace

Outcome<QStringList> mapCharacter(const QStringList &sent)
{
    // Entries that nothing below fills stay empty, so the result has its full length from the
    // start.
    QStringList lines(lineCount);
    // value() gives an empty text for a line past the end, so a short file does not fail here.
    for (const auto &[field, line] : copies)
        lines[field] = sent.value(line);

    for (const auto &[field, line, nameOf] : names) {
        // A missing line counts as 0, which the name tables show as "--". A line that is present
        // but no integer fails.
        const std::optional<int> index = parseInteger(sent.value(line, "0"));
        if (!index)
            return noInteger(sent, line);
        lines[field] = nameOf(*index);
    }

    for (const auto &[field, base, summandLines, scoreLine] : sums) {
        // 64 bits hold the base, two ints and the modifier without overflow, so the narrowing at
        // the end is the only place where the value can wrap.
        qint64 sum = base;
        for (const int line : summandLines) {
            const std::optional<int> summand = parseNumberField(sent.value(line));
            if (!summand)
                return noInteger(sent, line);
            sum += *summand;
        }
        const std::optional<int> score = parseInteger(sent.value(scoreLine));
        if (!score)
            return noInteger(sent, scoreLine);
        // Wrapped to 32 bits, which is all that the sheet's rolls can read.
        lines[field] = QString::number(qint32(sum + modificador(*score)));
    }

    lines[longText1Line] = encodeTildeLine(sent.value(firstDescriptionLine) + '\n'
                                           + sent.value(secondDescriptionLine));
    lines[longText2Line] = blankText;
    for (int input = 0; input < attackLineCount; ++input)
        lines[firstAttackLine + input] = sent.value(firstSentAttackLine + input);
    return {lines};
}

} // namespace gm
