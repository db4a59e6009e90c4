/*
 * Drives the running application through each kind of sheet and compares the data files with what
 * the screen shows. A test writes entries with startWith(), opens one by tapping its name, edits
 * it, leaves it and reads the file back through data. The sheet under test is the fixture's
 * parameter, so expectations that differ between kinds come from its fields, above all
 * hasSaveButton, which decides whether Save or leaving stores the edits. The last test takes no
 * parameter and checks which kinds share a lock.
 */
#include "sheet_test.h"
#include "support/file_size_limit.h"

#include <QClipboard>
#include <QGuiApplication>

namespace gm::test {
namespace {

class EverySheet : public SheetTest
{
protected:
    /// The button that edits the first of the sheet's texts.
    QString firstEditButton() const
    {
        QStringList names;
        for (QQuickItem *button : controls())
            names << accessibleName(button);
        // The button's name differs between sheets, so it is looked up; with no match value(0)
        // gives an empty string.
        return names.filter("Edit ").value(0);
    }

    /// The field of the file's last line.
    QQuickItem *lastField() const
    {
        const Panel page = panel(sheet.pages.last());
        return page.inputItem(page.inputCount() - 1);
    }

    void expectEveryFieldEditable(bool editable) const
    {
        const Panel frame = panel(sheet.frame);
        // Each line outside the dialog texts has one input, so the player sheet needs 152 - 2 =
        // 150. A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_EQ(frame.inputCount(), sheet.lineCount - sheet.textCount);
        for (int input = 0; input < frame.inputCount(); ++input)
            EXPECT_NE(frame.inputItem(input)->property("readOnly").toBool(), editable) << input;
        // The button names the change on offer, so an editable sheet shows Lock.
        EXPECT_TRUE(control(editable ? "Lock" : "Unlock"));
    }
};

INSTANTIATE_TEST_SUITE_P(Sheets, EverySheet,
                         testing::Values(playerSheet, npcSheet, droneSheet, starshipSheet),
                         SheetTest::folderName);

TEST_P(EverySheet, ANewOneIsBlankOnDiskAndOnScreenWhateverWasViewedLast)
{
    // Numbers fill every line of Old, so a field not cleared for New would betray itself in New's
    // file.
    startWith({{"Old", sheet.numberedLines()}});
    tap("Old");
    saveAndLeave();

    name(sheet.newButton, "New");
    EXPECT_EQ(data.lines(file("New")), sheet.blankLines());
    // With the file gone, the next comparison can be met only by what the screen holds, not by
    // what creation wrote.
    data.remove(file("New"));
    saveAndLeave();
    EXPECT_EQ(data.lines(file("New")), sheet.blankLines());
    EXPECT_EQ(data.lines(file("Old")), sheet.numberedLines());
}

TEST_P(EverySheet, PagesOneByOneAndStoresOnlyBySaveOrWithoutThatButtonByLeaving)
{
    startWith({{"Pip", sheet.blankLines()}});
    tap("Pip");
    edit(firstEditButton(), "two\nlines");
    for (const QString &page : sheet.pages.mid(1)) {
        tap("Next page");
        EXPECT_EQ(shownPages(), QStringList{page});
    }
    EXPECT_FALSE(control("Next page"));
    for (qsizetype page = sheet.pages.size() - 2; page >= 0; --page) {
        tap(page == 0 ? "Back" : "Previous page");
        EXPECT_EQ(shownPages(), QStringList{sheet.pages[page]});
    }
    EXPECT_EQ(data.lines(file("Pip")), sheet.blankLines());

    tap("Back");
    EXPECT_EQ(shown(), QStringList{"canvasIndice"});
    EXPECT_EQ(rows("gridIndice"), QStringList{"Pip"});
    // Without a Save button, leaving stores the text with its line break as a tilde; with one,
    // leaving drops the edit and the dots remain.
    EXPECT_EQ(data.lines(file("Pip"))[sheet.firstTextLine],
              sheet.hasSaveButton ? "..." : "two~lines");
}

TEST_P(EverySheet, OpensAtTheTopOfItsFirstPageEvenAfterADeletionFromTheLast)
{
    startWith({{"A", sheet.blankLines()}, {"B", sheet.blankLines()}, {"C", sheet.blankLines()}});
    QQuickItem *firstPage = item(sheet.pages.first());
    tap("A");
    // Taken from the freshly opened page, so the test does not assume that the top is 0.
    const qreal topY = firstPage->property("contentY").toReal();
    const auto scrollPageAndDelete = [&] {
        firstPage->setProperty("contentY", topY + 200);
        goToLastPage();
        holdDelete();
    };
    const auto expectTopOfFirstPage = [&] {
        EXPECT_EQ(shownPages(), QStringList{sheet.pages[0]});
        EXPECT_EQ(firstPage->property("contentY").toReal(), topY);
        tap("Next page");
        EXPECT_EQ(shownPages(), QStringList{sheet.pages[1]});
        tap("Previous page");
    };
    scrollPageAndDelete();
    tap("B");
    expectTopOfFirstPage();
    scrollPageAndDelete();
    name(sheet.newButton, "D");
    expectTopOfFirstPage();
    EXPECT_EQ(data.lines("Saga/" + sheet.folder + ".data"), QStringList({"C", "D"}));
}

TEST_P(EverySheet, StartsLockedAndKeepsItsLockFromOneEntryToTheNext)
{
    startWith({{"Old", sheet.blankLines()}});
    tap("Old");
    expectEveryFieldEditable(false);
    tap("Unlock");
    expectEveryFieldEditable(true);
    leave();

    name(sheet.newButton, "New");
    // New must open unlocked because Old was left unlocked: the lock outlives the entry.
    expectEveryFieldEditable(true);
    leave();
    tap("Old");
    tap("Lock");
    expectEveryFieldEditable(false);
}

TEST_P(EverySheet, AFileMustReachItsLastTextAndMayEndAnywhereAfterIt)
{
    const QStringList full = sheet.numberedLines();
    // A file is accepted from this length on: 22 + 2 = 24 lines for a player, 0 + 27 = 27 for a
    // starship.
    const int enough = sheet.firstTextLine + sheet.textCount;
    startWith({{"Long", full + QStringList{"extra"}},
               {"Short", full.first(enough)},
               {"Too short", QStringList(enough - 1, "cut")},
               {"Missing", full}});
    data.remove(file("Missing"));
    // Opened first so that the frame holds known content, which the refused files below must leave
    // alone.
    tap("Long");
    leave();

    for (const QString entry : {"Too short", "Missing"}) {
        tap(entry);
        EXPECT_EQ(shown(), QStringList{"canvasIndice"});
        EXPECT_EQ(panel(sheet.frame).text(0), "Long");
        EXPECT_NE(panel(sheet.frame).input(0), "cut");
    }
    for (const QString entry : {"Long", "Short"}) {
        tap(entry);
        saveAndLeave();
    }
    // Saving brings both files to the full length: the extra line of Long is dropped, and Short is
    // padded with empty lines, 152 - 24 = 128 of them for a player.
    EXPECT_EQ(data.lines(file("Long")), full);
    EXPECT_EQ(data.lines(file("Short")),
              full.first(enough) + QStringList(sheet.lineCount - enough));
}

TEST_P(EverySheet, APastedLineBreakBecomesABlankAndShiftsNoLine)
{
    startWith({{"Pip", sheet.blankLines()}});
    tap("Pip");
    tap("Unlock");
    goToLastPage();
    // Covers the three kinds of line break; \r\n must count as one, or two blanks would stand
    // between b and c.
    QGuiApplication::clipboard()->setText("a\nb\r\nc\rd");
    tap(lastField());
    press(Qt::Key_V, Qt::ControlModifier);
    saveAndLeave();

    QStringList expected = sheet.blankLines();
    expected.last() = "a b c d";
    EXPECT_EQ(data.lines(file("Pip")), expected);
}

TEST_P(EverySheet, KeepsAVeryLongLineAndAFieldsTildesWhole)
{
    QStringList lines = sheet.blankLines();
    lines.last() = " ~ <b>ñ & " + QString(40'000, 'x');
    startWith({{"Pip", lines}});
    tap("Pip");
    data.remove(file("Pip"));
    saveAndLeave();
    // Comparing inside EXPECT_TRUE keeps a failure from printing both lists with their 40,000
    // characters.
    EXPECT_TRUE(data.lines(file("Pip")) == lines);
}

TEST_P(EverySheet, AFailedSaveSaysSoAndKeepsTheSheetItsEditsAndTheOldFile)
{
    startWith({{"Pip", sheet.blankLines()}});
    tap("Pip");
    edit(firstEditButton(), "kept");
    {
        // The limit lasts until the end of this block, so the save further down can succeed.
        const FileSizeLimit fullDisk(10);
        tap(sheet.hasSaveButton ? "Save" : "Back");
    }
    EXPECT_EQ(takeMessage(), "Could not save");
    EXPECT_EQ(shown(), QStringList{sheet.frame});
    EXPECT_TRUE(item(sheet.frame)->property("unsaved").toBool());
    EXPECT_EQ(data.lines(file("Pip")), sheet.blankLines());

    saveAndLeave();
    EXPECT_EQ(data.lines(file("Pip"))[sheet.firstTextLine], "kept");
}

using SheetLocks = AppTest;

TEST_F(SheetLocks, PlayersAndNpcsShareOneAndTheOthersHaveTheirOwn)
{
    // The order matters: the NPC sheet comes last and must already offer Lock, since the player
    // sheet was unlocked, while drones and starships still start with Unlock.
    const std::pair<const Sheet &, QString> presses[] = {
        {playerSheet, "Unlock"},
        {droneSheet, "Unlock"},
        {starshipSheet, "Unlock"},
        {npcSheet, "Lock"},
    };
    startInCampaign();
    for (const auto &[sheet, button] : presses) {
        tap(sheet.tile);
        name(sheet.newButton, "Pip");
        tap(button);
        EXPECT_FALSE(control(button)) << sheet.tile.toStdString();
        tap("Back");
        tap("Back");
    }
}

} // namespace
} // namespace gm::test
