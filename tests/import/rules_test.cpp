/*
 * Checks the import's rules as plain functions, without an application: chunks to bytes, numbers
 * to names, and the sent lines to the lines of a player's file. The line tests start from the same
 * sample character that the screen tests send.
 */
#include "import/chunks.h"
#include "import/line_map.h"
#include "import/name_tables.h"
#include "import/sent_character.h"
#include "sheets/character_layout.h"
#include "support/printers.h"

namespace gm::test {
namespace {

using namespace character;

TEST(Chunks, GiveTheirDataWithOnlyTheLeadingFieldsRemoved)
{
    // Chunks are joined in the order of the list, not of their index: index 11 before 1 still
    // gives "ab".
    const std::pair<QStringList, QByteArray> cases[] = {
        {{"AAAxf|0|97#98#", "AAAyf|1|99"}, "abc"},
        {{"AAA f|0| 7#+8 #0#255"}, QByteArray("\7\10\0\xFF", 4)},
        {{"AAA f|97#98"}, "ab"},
        {{"AAA f|0|", "AAA f||97"}, "a"},
        {{"AAA 1|11|97#", "AAA 1|1|98#"}, "ab"},
    };
    for (const auto &[chunks, bytes] : cases)
        EXPECT_EQ(chunkBytes(chunks, chunkFileName(chunks).value.value()).value, bytes);
}

TEST(Chunks, AValueThatIsNoByteFails)
{
    for (const QString data : {"#", "#1", "1##", "1##2", "256", "-1", "1.0", "0x1", " ", "1#0|2"})
        EXPECT_FALSE(chunkBytes({"AAA f|0|" + data}, "f").value) << qPrintable(data);
    EXPECT_FALSE(chunkBytes({"AAA f|0|1", "AAA other|1|2"}, "f").value);
}

TEST(NameTables, EndWhereTheyShould)
{
    EXPECT_EQ(clasePersonaje(0) + razaPersonaje(0) + themePersonaje(0), "------");
    EXPECT_EQ(clasePersonaje(10), "Witchwarper");
    EXPECT_EQ(razaPersonaje(78), "Reptoid ");
    EXPECT_EQ(razaPersonaje(111), "Wrikreechee");
    EXPECT_EQ(themePersonaje(40), "Xenoarchaeologist ");
    EXPECT_EQ(clasePersonaje(-1) + clasePersonaje(11) + razaPersonaje(112) + themePersonaje(41),
              "");
}

TEST(LineMap, FillsAWholeFileAndIgnoresLinesBeyondTheAttacks)
{
    ASSERT_EQ(importedLines().size(), lineCount);
    EXPECT_EQ(mapCharacter(sentLines()).value, importedLines());
    EXPECT_EQ(mapCharacter(sentLines() << "one too many").value, importedLines());
}

TEST(LineMap, AFileThatEndsAfterTheScoresGivesBareModifiers)
{
    const QStringList lines = mapCharacter(sentLines().first(36)).value.value();
    // The scores 14, 16 and 7 give 2, 3 and -2, as halves are rounded down, and both 13s are 10
    // plus the 3 from 16.
    EXPECT_EQ(lines.mid(fortField, 5), (QStringList{"2", "3", "-2", "13", "13"}));
    EXPECT_EQ(lines.mid(firstAttackLine), QStringList(attackLineCount + spellLineCount));
}

TEST(LineMap, SumsWrapAndAScoreOutOfRangeAddsNothing)
{
    const auto sent = sentLines({{29, "40"}, {37, "2147483647"}, {38, "1"}, {25, "no number"}});
    EXPECT_EQ(mapCharacter(sent).value.value()[fortField], "-2147483648");
}

TEST(LineMap, NamesTheLineThatIsNoNumber)
{
    const std::pair<int, QString> cases[] = {
        {1, ""},     {2, "Ysoki"}, {3, "2147483648"}, {27, ""},
        {29, "1.5"}, {33, "x"},    {38, " "},         {140, "x"},
    };
    for (const auto &[line, text] : cases) {
        const Outcome<QStringList> outcome = mapCharacter(sentLines({{line, text}}));
        EXPECT_FALSE(outcome.value);
        EXPECT_EQ(outcome.failure, QString("line %1 is no integer").arg(line));
    }
    for (int length = 0; length <= 33; ++length)
        EXPECT_FALSE(mapCharacter(sentLines().first(length)).value) << length;
}

} // namespace
} // namespace gm::test
