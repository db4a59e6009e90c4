/*
 * Operates the dice screen through its captions, with a scripted random source behind it, and
 * checks the messages, the draws and the history text. roll() sets the script before it taps,
 * because the tap makes the draws, and then takes the message. history() closes the history again,
 * so a test goes on from the screen it was on. The typed counts and the history outlive the
 * screens that show them, and several tests build on that.
 */
#include "support/app_rig.h"

#include <QClipboard>
#include <QGuiApplication>

namespace gm::test {
namespace {

const QString customCount = "How many, and faces, dice";
const QString customFaces = "How many, and faces, faces";

class Rolling : public AppTest
{
protected:
    void SetUp() override
    {
        startInCampaign();
        tap("Dice");
    }

    QString roll(const QString &button, const QList<qint64> &shown = {})
    {
        // Set anew for each roll, even when empty, so that faces scripted for an earlier roll
        // cannot leak into this one.
        random.script(shown);
        tap(button);
        return takeMessage();
    }

    QString history()
    {
        tap("History");
        const QString text = panel("canvasDiceHistorial").text(0);
        tap("Close");
        return text;
    }
};

TEST_F(Rolling, EachFieldCountsTheDieOfItsCaption)
{
    // The counts run from 1 to 10 and the two free rows get 30 and 31 faces, so a field tied to
    // the wrong die changes the list. The upper end of a range is excluded: a d6 draws from {1,
    // 7}.
    QList<ScriptedRandom::Range> expected;
    int count = 0;
    for (const int faces : {2, 4, 6, 8, 12, 20, 50, 100}) {
        fill("d" + QString::number(faces), QString::number(++count));
        expected << QList<ScriptedRandom::Range>(count, {1, faces + 1});
    }
    for (const int die : {0, 1}) {
        const int faces = 30 + die;
        fill(customCount, QString::number(++count), die);
        fill(customFaces, QString::number(faces), die);
        expected << QList<ScriptedRandom::Range>(count, {1, faces + 1});
    }
    roll("Roll");
    EXPECT_EQ(random.draws(), expected);
}

TEST_F(Rolling, TheCountsAndTheHistoryOutlastTheirScreens)
{
    // Empty fields count as zero dice, which is a valid roll and is recorded.
    EXPECT_EQ(roll("Roll"), "0 = ");
    fill("d20", "1");
    fill("d6", " 2 ");
    EXPECT_EQ(history(), "0 = \n\n");
    tap("Close");
    EXPECT_EQ(shown(), QStringList{"canvasMenu"});

    tap("Dice");
    // Uses the counts typed before the screen was closed, with the spaces around the 2 ignored.
    // The d6 dice come first although the d20 was filled in first.
    EXPECT_EQ(roll("Roll", {3, 4, 8}), "15 = 3 + 4 + 8");
    tap("Close");
    EXPECT_EQ(history(), "0 = \n\n15 = 3 + 4 + 8\n\n");
}

TEST_F(Rolling, AFieldWithNoIntegerMarksItselfAndEndsTheRollInSilence)
{
    fill("d6", "2");
    // The last text is one more than a 32-bit int can hold. A lone space is refused, unlike an
    // empty field. The valid d6 would cause two draws if rolling began before the other fields
    // were checked.
    for (const QString text : {"2.5", "two", " ", "2147483648"}) {
        SCOPED_TRACE(text.toStdString());
        fill(customFaces, text, 1);
        EXPECT_FALSE(control(customFaces, 1)->property("acceptableInput").toBool());
        EXPECT_EQ(roll("Roll"), "<no message>");
        EXPECT_EQ(random.draws().size(), 0);
    }
    EXPECT_TRUE(control("d6")->property("acceptableInput").toBool());
    EXPECT_EQ(history(), "");
}

TEST_F(Rolling, TheMarkFollowsATextPastedWithALineBreak)
{
    tap("d6");
    const auto colour = [this] { return control("d6")->property("color"); };
    // Read after the tap, so that gaining the focus cannot pass for a change of the mark.
    const QVariant unmarked = colour();
    for (const auto &[text, isMarked] : {std::pair{"2d6\n", true}, {"2\n", false}}) {
        QGuiApplication::clipboard()->setText(text);
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(colour() != unmarked, isMarked) << text;
    }
}

TEST_F(Rolling, ARollThatCannotBeMadeSaysSoAndIsNotRecorded)
{
    // 1001 is one die over the limit. The last roll is refused only after its draws, as 2147483647
    // + 1 no longer fits 32 bits.
    const struct
    {
        QString count, faces;
        QList<qint64> shown;
    } cases[] = {
        {"1001", "6", {}},
        {"2147483647", "6", {}},
        {"1", "-6", {}},
        {"2", "2147483647", {2147483647, 1}},
    };
    for (const auto &dice : cases) {
        fill(customCount, dice.count);
        fill(customFaces, dice.faces);
        EXPECT_EQ(roll("Roll", dice.shown), "Insert valid dice");
    }
    EXPECT_EQ(history(), "");
}

TEST_F(Rolling, EverySheetReachesTheDiceAndOneHistoryWhereOnlyStarshipRollsLackAnEmptyLine)
{
    tap("Close");
    // The page is the number of "Next page" taps that lead to the button, and the entry is what
    // its roll adds to the history.
    const struct
    {
        QString tile, newButton, view;
        int page;
        QString button, entry;
    } rolls[] = {
        {"Players", "New player", "canvasFicha", 0, "Roll DEX", "Pip: Dexterity: 7 = 0 + 7\n\n"},
        {"NPCs", "New NPC", "canvasFicha", 1, "Roll attack 1", "Pip: : 7 = 0 + 7\n0 = \n\n"},
        {"Drones", "New drone", "canvasDrone", 0, "Roll Fort", "Pip: Fort: 7 = 0 + 7\n\n"},
        {"Starships", "New starship", "canvasStarship", 2, "Roll gunnery",
         "Gunnery Check: 7 = 0 + 7\n"},
    };
    QString expected;
    for (const auto &sheet : rolls) {
        tap(sheet.tile);
        name(sheet.newButton, "Pip");
        tap("Dice");
        roll("Roll");
        tap("Close");
        EXPECT_EQ(shown(), QStringList{sheet.view});

        for (int page = 0; page < sheet.page; ++page)
            tap("Next page");
        roll(sheet.button, {7});
        expected += "0 = \n\n" + sheet.entry;
        EXPECT_EQ(history(), expected);
        // The starship stays open for the weapon roll after the loop.
        if (sheet.view == "canvasStarship")
            break;
        // One step for each page turned, then two more to the menu that holds the next tile.
        for (int page = 0; page < sheet.page + 2; ++page)
            tap("Back");
    }
    roll("Roll weapon 1");
    EXPECT_EQ(history(), expected + ": 0 = () * 1\n");
}

TEST_F(Rolling, TheHistoryOpensAtItsNewestRollWhereverItWasLeft)
{
    QQuickItem *screen = item("canvasDiceHistorial");
    // The round with no new rolls follows one that left the page at its top, so opening alone has
    // to move it to the end.
    for (const int newRolls : {100, 0, 30}) {
        SCOPED_TRACE(newRolls);
        for (int i = 0; i < newRolls; ++i)
            gameManager().annadirHistorialDados("4 = 4\n");
        tap("History");
        QQuickItem *text = Panel(screen).shownTextItems().first();
        const qreal end = text->mapToItem(screen, {0, text->height()}).y();
        EXPECT_GT(text->height(), 2 * screen->height());
        EXPECT_GT(end, screen->height() / 2);
        EXPECT_LE(qRound(end), screen->height());

        QQuickItem *page = text;
        // Ends only at a flickable, so the text must have one among its parents.
        while (!page->inherits("QQuickFlickable"))
            page = page->parentItem();
        page->setProperty("contentY", 0);
        tap("Close");
    }
}

} // namespace
} // namespace gm::test
