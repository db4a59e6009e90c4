/*
 * Checks that each text, bonus and weapon field of a starship reaches its own line of the file and
 * its own total or roll. The file is laid out as 27 texts, 13 bonuses and six weapons of four
 * lines, which makes 64. Most tests fill the combat page, call reopen() so that the values must
 * come back from disk, and then compare the file, the totals and the messages of the rolls.
 */
#include "sheet_test.h"

namespace gm::test {
namespace {

constexpr int firstBonusLine = 27;
constexpr int firstWeaponLine = firstBonusLine + 13;

class Starship : public SheetTest
{
protected:
    Starship()
        : SheetTest(starshipSheet)
    {
    }

    /// Armour class, target lock and gunnery.
    QStringList totals() const
    {
        const Panel page = panel("canvasStarshipAtaque");
        // Positions among the page's texts, so a text added before them on the page shifts these
        // numbers.
        return {page.text(14), page.text(30), page.text(58)};
    }

    void startOnANewUnlockedCombatPage()
    {
        startWith();
        name("New starship", "Comet");
        tap("Unlock");
        goToLastPage();
    }

    /// Leaves, quits and opens the sheet again, so that all it shows comes from its file.
    void reopen()
    {
        leave();
        start();
        tap("Saga");
        tap("Starships");
        tap("Comet");
    }
};

TEST_F(Starship, EachEditButtonReachesItsOwnValueAndLineWhileLocked)
{
    startWith();
    name("New starship", "Comet");
    QStringList stored;
    // The first page has 13 texts and the second 14, together the 27 lines at the start of the
    // file.
    for (const int valueCount : {13, 14}) {
        QStringList buttons;
        for (QQuickItem *button : controls())
            buttons << accessibleName(button);
        buttons = buttons.filter("Edit ");
        ASSERT_EQ(buttons.size(), valueCount);
        for (const QString &button : std::as_const(buttons)) {
            // Each text contains its own button's name, so two buttons that reached the same value
            // would be noticed.
            edit(button, button + "\nnext");
            stored << button + "~next";
        }
        tap("Next page");
    }
    reopen();
    // The bonuses and weapons stay empty: 27 + 13 + 24 = 64 lines.
    EXPECT_EQ(data.lines(file("Comet")), stored + QStringList(13 + 6 * 4));

    const Panel first = panel("canvasStarshipBasico");
    const Panel second = panel("canvasStarshipBasico2");
    stored.replaceInStrings("~", "\n");
    // The values are the last texts on the page, after 26 = 2 * 13 others; the second page has 28
    // = 2 * 14 before them.
    EXPECT_EQ(first.shownTexts().mid(26), stored.first(13));
    tap("Next page");
    EXPECT_EQ(second.shownTexts().mid(28), stored.mid(13));
}

TEST_F(Starship, EachBonusHasItsOwnLineAndCountsInItsOwnTotal)
{
    // In the order of the file. The number picks among fields with the same caption, so the second
    // Pilot belongs to the target lock.
    const std::pair<QString, int> fields[] = {
        {"Pilot", 0},   {"Armour", 0},   {"Size", 0},  {"Other", 0},  {"Pilot", 1},
        {"Jammer", 0},  {"Size", 1},     {"Other", 1}, {"Attack", 0}, {"Dexterity", 0},
        {"Captain", 0}, {"Computer", 0}, {"Range", 0},
    };
    startOnANewUnlockedCombatPage();
    // Armour class and target lock start from 10, gunnery from 0.
    QList<int> sums{10, 10, 0};
    QStringList expected = sheet.blankLines();
    for (int i = 0; i < std::ssize(fields); ++i) {
        // Powers of two make each sum tell which bonuses are in it: 1 + 2 + 4 + 8 + 10 = 25 for
        // the armour class.
        const int bonus = 1 << i;
        expected[firstBonusLine + i] = QString::number(bonus);
        fill(fields[i].first, QString::number(bonus), fields[i].second);
        // Four bonuses go to each of the first two totals and the last five to gunnery; without
        // the cap, i = 12 would give a fourth total.
        const int total = std::min(i / 4, 2);
        sums[total] += bonus;
        EXPECT_EQ(totals()[total], QString::number(sums[total])) << i;
    }
    reopen();
    EXPECT_EQ(data.lines(file("Comet")), expected);

    goToLastPage();
    EXPECT_EQ(totals(), QStringList({"25", "250", "7936"}));
    EXPECT_EQ(roll("Roll gunnery", {12}), "Gunnery Check: 7948 = 7936 + 12");
    expectDice({20});
}

TEST_F(Starship, EachFieldOfEachWeaponHasItsOwnLineAndItsOwnRoll)
{
    startOnANewUnlockedCombatPage();
    QStringList expected = sheet.blankLines();
    for (int n = 1; n <= 6; ++n) {
        // For n = 3 this gives Laser 3, 2 dice, 13 faces and 3 times, so that no two weapons are
        // alike.
        const QStringList values = QString("Laser %1,2,1%1,%1").arg(n).split(',');
        fill(QString("Weapon %1").arg(n), values[0]);
        fill("Dice", values[1], n - 1);
        fill("Faces", values[2], n - 1);
        fill("Times", values[3], n - 1);
        std::ranges::copy(values, expected.begin() + firstWeaponLine + 4 * (n - 1));
    }
    reopen();
    EXPECT_EQ(data.lines(file("Comet")), expected);

    goToLastPage();
    for (int n = 1; n <= 6; ++n) {
        // Uses replace() because arg() would read %10 as the marker numbered 10. For n = 3 the
        // text becomes "Laser 3: 30 = (3 + 7) * 3".
        EXPECT_EQ(roll(QString("Roll weapon %1").arg(n), {3, 7}),
                  QString("Laser %1: %10 = (3 + 7) * %1").replace("%1", QString::number(n)));
        expectDice({10 + n, 10 + n});
    }
}

TEST_F(Starship, NoTotalIsLeftOverFromTheShipBefore)
{
    QStringList odd = sheet.blankLines();
    odd[firstBonusLine + 8] = "good";
    startWith({{"Big", sheet.numberedLines()}, {"Odd", odd}});
    tap("Big");
    // The numbered lines hold 28 to 40 here: 10 + 28 + 29 + 30 + 31 = 128, 10 + 32 + 33 + 34 + 35
    // = 144, and 36 to 40 add up to 190.
    EXPECT_EQ(totals(), QStringList({"128", "144", "190"}));
    leave();

    tap("Odd");
    goToLastPage();
    EXPECT_EQ(totals(), QStringList({"10", "10", "?"}));
    EXPECT_EQ(roll("Roll gunnery", {}), "<no message>");
    leave();

    name("New starship", "New");
    EXPECT_EQ(totals(), QStringList({"10", "10", "0"}));
}

TEST_F(Starship, NoIntegerStopsOnlyItsOwnTotalAndRollAndAnImpossibleRollIsRefused)
{
    startOnANewUnlockedCombatPage();
    fill("Pilot", "-2");
    // The key goes to the field just filled; the armour class keeps 10 - 2 = 8, and gunnery can
    // still be rolled.
    press(Qt::Key_X);
    fill("Attack", "7");
    EXPECT_EQ(totals(), QStringList({"8", "10", "7"}));
    EXPECT_EQ(roll("Roll gunnery", {2}), "Gunnery Check: 9 = 7 + 2");
    for (const QString caption : {"Dexterity", "Range"}) {
        fill(caption, "-");
        EXPECT_EQ(roll("Roll gunnery", {}), "<no message>") << caption.toStdString();
        // An empty bonus counts as 0, so clearing the field makes gunnery rollable again for the
        // next caption.
        fill(caption, "");
    }
    fill("Pilot", "");
    EXPECT_EQ(totals(), QStringList({"10", "10", "7"}));
    // With the 7 of Attack the sum leaves the 32-bit range, which is answered with a message
    // instead of silence.
    fill("Captain", "2147483647");
    EXPECT_EQ(roll("Roll gunnery", {1}), "Insert valid dice");

    for (const QString caption : {"Dice", "Faces", "Times"}) {
        fill(caption, "x");
        EXPECT_EQ(roll("Roll weapon 1", {}), "<no message>") << caption.toStdString();
        expectDice({});
        fill(caption, "1");
    }
    fill("Faces", "-1");
    EXPECT_EQ(roll("Roll weapon 1", {}), "Insert valid dice");

    tap("History");
    // Neither the silent rolls nor the refused ones are recorded; the one that succeeded is the
    // whole history.
    EXPECT_EQ(panel("canvasDiceHistorial").text(0), "Gunnery Check: 9 = 7 + 2\n");
}

} // namespace
} // namespace gm::test
