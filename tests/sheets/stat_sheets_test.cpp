/*
 * Covers what the character and drone sheets have in common: eleven identity lines, six scores,
 * five further numbers, two long texts and then attacks of eight lines each. Tests type into the
 * fields or write the file themselves, and check the stored lines, the modifiers and the messages
 * of the rolls. reopen() restarts the application in between, so that later checks rest on the
 * file. A separate fixture, fixed to the player sheet, checks the spells that follow the attacks.
 */
#include "sheet_test.h"

namespace gm::test {
namespace {

const QStringList abilities{"STR", "DEX", "CON", "INT", "WIS", "CHA"};
constexpr int strengthLine = 11;
constexpr int firstAttackLine = 24;

/// The character and the drone, whose first two pages are alike.
class StatSheet : public SheetTest
{
protected:
    // Both members are derived from the sheet that the base class has already set, and the attack
    // count reads isDrone, so this order of declaration must stay.
    const bool isDrone = sheet.folder == "Drone";
    const int attackCount = isDrone ? 4 : 8;

    QStringList modifiers() const
    {
        const Panel page = panel(sheet.pages[0]);
        QStringList labels;
        // Positions among the page's texts, four apart, in the order from STR to CHA.
        for (const int text : {36, 40, 44, 48, 52, 56})
            labels << page.text(text);
        return labels;
    }

    QStringList linesWithScores(const QStringList &scores) const
    {
        QStringList lines = sheet.blankLines();
        // Fewer than six scores leave the remaining ones empty; more would run into the lines
        // after CHA.
        std::ranges::copy(scores, lines.begin() + strengthLine);
        return lines;
    }

    void startOnANewUnlockedSheet()
    {
        startWith();
        name(sheet.newButton, "Pip");
        tap("Unlock");
    }

    /// Saves, quits and opens the sheet again, so that all it shows comes from its file.
    void reopen()
    {
        saveAndLeave();
        start();
        tap("Saga");
        tap(sheet.tile);
        tap("Pip");
    }
};

INSTANTIATE_TEST_SUITE_P(Sheets, StatSheet, testing::Values(playerSheet, droneSheet),
                         SheetTest::folderName);

TEST_P(StatSheet, EachFieldOfTheFirstPageHasItsOwnLineAndItsOwnRoll)
{
    const QStringList identity = isDrone
        ? QStringList{"Name",  "Level",        "Chassis",    "Owner",      "Size",  "Skills",
                      "Speed", "Fly or climb", "Hit points", "Initiative", "Senses"}
        : QStringList{"Name",  "Level or CR", "Class",      "Theme",      "Size",  "Race or type",
                      "Speed", "Stamina",     "Hit points", "Initiative", "Source"};
    const QStringList longTexts = isDrone ? QStringList{"Mods and features", "Notes"}
                                          : QStringList{"Description", "Gear and notes"};
    // The captions follow the order of the file and pair up with the values by index, 22 of each.
    const QStringList captions =
        identity + abilities + QStringList{"Fort", "Ref", "Will", "Energy", "Kinetic"};
    const QStringList values =
        identity + QStringList{"8", "14", "16", "18", "20", "22", "-7", "8", "9", "31", "32"};

    startOnANewUnlockedSheet();
    for (int i = 0; i < captions.size(); ++i)
        fill(captions[i], values[i]);
    edit("Edit " + longTexts[0], "first\ntext");
    // A tilde typed into a long text is stored as it is and so comes back as a line break, unlike
    // one in an ordinary field.
    edit("Edit " + longTexts[1], "second~text");
    reopen();

    const QStringList stored = values + QStringList{"first~text", "second~text"};
    // For a player 24 lines are filled and 152 - 24 = 128 stay empty.
    EXPECT_EQ(data.lines(file("Pip")), stored + QStringList(sheet.lineCount - firstAttackLine));
    for (int i = 0; i < captions.size(); ++i)
        EXPECT_EQ(control(captions[i])->property("text").toString(), values[i]);
    EXPECT_EQ(panel(sheet.pages[0]).text(74), "first\ntext");
    tap("Edit " + longTexts[1]);
    EXPECT_EQ(panel(top()).input(0), "second\ntext");
    tap("Done");

    const std::pair<QString, QString> rolls[] = {
        {"STR", "Strong: 9 = -1 + 10"},       {"DEX", "Dexterity: 12 = 2 + 10"},
        {"CON", "Constitution: 13 = 3 + 10"}, {"INT", "Intelligence: 14 = 4 + 10"},
        {"WIS", "Wisdom: 15 = 5 + 10"},       {"CHA", "Charisma: 16 = 6 + 10"},
        {"Fort", "Fort: 3 = -7 + 10"},        {"Ref", "Ref: 18 = 8 + 10"},
        {"Will", "Will: 19 = 9 + 10"},
    };
    for (const auto &[caption, text] : rolls) {
        // The message starts with the entry's name, Pip, although the field called Name holds
        // something else. A score of 8 gives STR its -1, so 10 makes 9.
        EXPECT_EQ(roll("Roll " + caption, {10}), "Pip: " + text);
        expectDice({20});
    }
}

TEST_P(StatSheet, EachFieldOfEachAttackHasItsOwnLineAndItsOwnRoll)
{
    const QStringList captions{"Damage type", "Bonus",          "Damage, dice",   "Damage, faces",
                               "Range",       "Critical, dice", "Critical, faces"};
    startOnANewUnlockedSheet();
    tap("Next page");
    QStringList expected = sheet.blankLines();
    for (int n = 1; n <= attackCount; ++n) {
        // For n = 3 the lines are Axe 3, Fire 3, 3, 2, 13, 33, 1 and 43. The differing faces let
        // expectDice() tell which attack was rolled.
        const QStringList values = QString("Axe %1,Fire %1,%1,2,1%1,3%1,1,4%1").arg(n).split(',');
        fill(QString("Attack %1").arg(n), values[0]);
        for (int i = 0; i < captions.size(); ++i)
            fill(captions[i], values[i + 1], n - 1);
        std::ranges::copy(values, expected.begin() + firstAttackLine + 8 * (n - 1));
    }
    reopen();
    EXPECT_EQ(data.lines(file("Pip")), expected);

    tap("Next page");
    for (int n = 1; n <= attackCount; ++n) {
        // For n = 3 the check is 23 = 3 + 20. The 20 brings the critical line, whose total 16 is
        // the damage 7 plus the 9 it prints.
        EXPECT_EQ(roll(QString("Roll attack %1").arg(n), {20, 3, 4, 9}),
                  QString("Pip: Axe %1: 2%1 = %1 + 20\n7 = 3 + 4\n16 = 9").arg(n));
        expectDice({20, 10 + n, 10 + n, 40 + n});
    }
}

TEST_P(StatSheet, ModifiersFollowTheirScoresTypedLoadedOrReset)
{
    startWith({{"Big", linesWithScores({"30", "1", "31", "", " 12 ", "9"})},
               {"Odd", linesWithScores({"strong", "14"})}});
    tap("Big");
    // 31 lies outside the range of scores and an empty one counts as none, so both give 0; the
    // blanks around 12 are ignored.
    EXPECT_EQ(modifiers(), QStringList({"10", "-5", "0", "0", "1", "-1"}));
    leave();

    // A score that is no integer must not inherit the bonus of the sheet before.
    tap("Odd");
    EXPECT_EQ(modifiers(), QStringList({"?", "2", "0", "0", "0", "0"}));
    EXPECT_FALSE(control("STR")->property("acceptableInput").toBool());
    EXPECT_EQ(roll("Roll STR", {}), "<no message>");
    leave();

    name(sheet.newButton, "New");
    EXPECT_EQ(modifiers(), QStringList(6, "0"));
    tap("Unlock");
    for (int i = 0; i < abilities.size(); ++i)
        fill(abilities[i], QString::number(12 + 2 * i));
    // The x lands in CHA, the last field filled. Its modifier stays at the 6 of the score 22,
    // while a loaded score that is no integer shows a question mark.
    press(Qt::Key_X);
    EXPECT_EQ(control("CHA")->property("text").toString(), "22x");
    EXPECT_EQ(modifiers(), QStringList({"1", "2", "3", "4", "5", "6"}));
    fill("STR", "");
    EXPECT_EQ(roll("Roll STR", {17}), "New: Strong: 17 = 0 + 17");
}

TEST_P(StatSheet, ARollIsSilentOnAFieldWithNoIntegerAndRefusedWhenItCannotBeMade)
{
    startOnANewUnlockedSheet();
    fill("DEX", "1");
    press(Qt::Key_X);
    EXPECT_EQ(roll("Roll DEX", {}), "<no message>");
    fill("Fort", "1.5");
    EXPECT_EQ(roll("Roll Fort", {}), "<no message>");
    // A saving throw draws its die before it reads its bonus; an attack reads first.
    expectDice({20});
    fill("Fort", "2147483647");
    EXPECT_EQ(roll("Roll Fort", {1}), "Insert valid dice");

    tap("Next page");
    // Range must be an integer too, although the text of a roll does not show it. Each field is
    // emptied afterwards, so the next pass tests one bad field at a time.
    for (const QString caption :
         {"Bonus", "Damage, dice", "Damage, faces", "Range", "Critical, dice", "Critical, faces"}) {
        SCOPED_TRACE(caption.toStdString());
        fill(caption, "x");
        EXPECT_FALSE(control(caption)->property("acceptableInput").toBool());
        EXPECT_EQ(roll("Roll attack 1", {}), "<no message>");
        expectDice({});
        fill(caption, "");
    }
    // One die over the limit of a thousand: the field is a proper integer, so the roll is refused
    // with a message.
    fill("Damage, dice", "1001");
    EXPECT_EQ(roll("Roll attack 1", {}), "Insert valid dice");

    tap("History");
    // Not one of the rolls above was made, so the history is empty.
    EXPECT_EQ(panel("canvasDiceHistorial").text(0), "");
}

class Spells : public SheetTest
{
protected:
    Spells()
        : SheetTest(playerSheet)
    {
    }
};

TEST_F(Spells, EachFieldShowsItsOwnLineAfterTheAttacks)
{
    startWith({{"Pip", sheet.numberedLines()}});
    tap("Pip");
    goToLastPage();
    // Eight attacks of eight lines end at index 88, and numberedLines() counts from 1, so the
    // first spell field shows 89. Sixteen spells of four lines end at 152, the length of the file.
    int line = firstAttackLine + 8 * 8;
    for (int spell = 0; spell < 16; ++spell) {
        for (const QQuickItem *field :
             {control(QString("Spell %1").arg(spell + 1)), control("Level", spell),
              control("Per day", spell), control("Effect", spell)}) {
            // Stops before the pointer is used if a field was not found.
            ASSERT_TRUE(field);
            EXPECT_EQ(field->property("text").toString(), QString::number(++line));
        }
    }
}

} // namespace
} // namespace gm::test
