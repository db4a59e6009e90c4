/*
 * Works the encounter calculator through its captions and compares the summary and the creature
 * cards with the party, the filters and the scripted draws. The fixture opens the calculator with
 * a party of 4 at level 4, for a budget of 1200, and the tests change single fields from there.
 * "Calculate" leads to the results and "Close" back to the calculator, so the two have to
 * alternate. The results can still be read after closing, which the refusal test uses to show that
 * the last group survives.
 */
#include "calculator_test.h"

#include "encounters/experience.h"

namespace gm::test {
namespace {

const QStringList books{"AA",  "AA2", "AA3", "AA4", "PW",  "DS",
                        "AIT", "SS",  "DF",  "AS",  "TTC", "TDA"};

class Calculator : public CalculatorTest
{
protected:
    void SetUp() override
    {
        startInCampaign();
        openWithAParty();
    }

    bool isOn(const QString &book) const { return control(book)->property("checked").toBool(); }
};

TEST_F(Calculator, ShowsTheBudgetAndOneCardPerCreature)
{
    drawNineElementals();
    EXPECT_EQ(shown(), QStringList({"canvasEncounter", "canvasResultadosEncuentros"}));
    // Nine creatures of CR 1/3 at 135 each make 1215, slightly more than the budget.
    EXPECT_EQ(summary(), QStringList({"APL: 4", "CR: 4", "XP: 1200", "Total XP:1215"}));
    EXPECT_EQ(cardNames(), QStringList(9, "Tiny Elemental"));
    EXPECT_EQ(panel("Encuentro8").shownTexts().first(5),
              QStringList({"Tiny Elemental", "CR: 1/3", "Size tiny", "Type:\noutsider",
                           "Book: \nAA - 46"}));
    // Cards are 310 high and numbered from 0, so the ninth, Encuentro8, begins at 2480.
    EXPECT_EQ(item("contenedorEnemigos")->height(), 9 * 310);
    EXPECT_EQ(item("Encuentro8")->y(), 8 * 310);

    tap("Close");
    EXPECT_EQ(shown(), QStringList{"canvasEncounter"});
}

TEST_F(Calculator, EachDifficultyMovesTheRatingAndEmptyFieldsMeanNoPartyAndOneEnemy)
{
    for (const QString field : {"Players", "Party level", "Max. enemies*"})
        fill(field, "");
    // Without a party the APL is 0, so the rating shows the difficulty's own offset, from -1 for
    // Easy to 3 for Epic.
    int cr = -1;
    for (const QString difficulty : {"Easy", "Average", "Challenging", "Hard", "Epic"}) {
        choose("Difficulty", difficulty);
        random.script({1});
        tap("Calculate");
        EXPECT_EQ(summary().first(2), QStringList({"APL: 0", "CR: " + QString::number(cr++)}));
        EXPECT_EQ(cardNames().size(), 1);
        tap("Close");
    }

    // Epic is still chosen after the loop: six players raise level 17 to 18, and 18 + 3 gives 21.
    // The total is the value of the one CR 25 card.
    fill("Players", "6");
    fill("Party level", "17");
    tap("Calculate");
    EXPECT_EQ(summary(), QStringList({"APL: 18", "CR: 21", "XP: 409600", "Total XP:1638400"}));
    EXPECT_EQ(cardLabels(1), QStringList{"CR: 25"});
}

TEST_F(Calculator, TheCardsAreAlwaysThoseOfTheTotalHoweverTheGroupWasDrawn)
{
    for (int pattern = 9; pattern >= 0; --pattern) {
        random.script({pattern});
        // Odd patterns start from the calculator and even ones redraw on the open results, which
        // are then closed for the next odd one.
        tap(pattern % 2 ? "Calculate" : "Draw again");
        int sum = 0;
        for (const QString &rating : cardLabels(1))
            sum += experiencString(rating.mid(4).toUtf8());
        EXPECT_EQ(summary().last(), "Total XP:" + QString::number(sum)) << pattern;
        if (pattern % 2 == 0)
            tap("Close");
    }
    EXPECT_EQ(cardLabels(1), QStringList{"CR: 4"});
}

TEST_F(Calculator, ARefusedCalculationSaysWhyAndLeavesTheLastGroupWhole)
{
    drawNineElementals();
    const QStringList lastSummary = summary();
    tap("Close");
    // Besides the message, checks that the calculator stays in front and that the previous summary
    // and cards are unchanged.
    const auto expectRefusal = [&](const QString &message) {
        tap("Calculate");
        EXPECT_EQ(takeMessage(), message);
        EXPECT_EQ(shown(), QStringList{"canvasEncounter"});
        EXPECT_EQ(summary(), lastSummary);
        EXPECT_EQ(cardNames(), QStringList(9, "Tiny Elemental"));
    };
    for (const QString field : {"Players", "Party level", "Max. enemies*"}) {
        fill(field, "many");
        expectRefusal("<no message>");
        fill(field, "9");
    }
    // The books start switched on, so this turns them off. The faults pile up from here, and the
    // messages reveal the order of the checks: difficulty first, then the number of enemies, then
    // the search for creatures.
    for (const QString &book : books)
        tap(book);
    expectRefusal("No creatures match these filters");
    for (const QString maximum : {"0", "-3"}) {
        fill("Max. enemies*", maximum);
        expectRefusal("Insert a valid number of enemies");
    }
    choose("Difficulty", "Choose a difficulty");
    expectRefusal("Select a difficulty");

    // Saves the group that survived the refusals; its file has one line per creature.
    gameManager().abrirAnnadirEcuentro();
    type("Last");
    press(Qt::Key_Return);
    EXPECT_EQ(data.lines("Saga/Encounters/Last.data").size(), 9);
}

TEST_F(Calculator, EachBookAndEachFilterNarrowsTheDrawByItsOwnCaption)
{
    // A party of 4 at level 4 finds creatures in most books; the other levels cover the rest.
    const auto drawAtSomeLevel = [this] {
        for (int level = 4; level <= 20; ++level) {
            fill("Party level", QString::number(level));
            tap("Calculate");
            const bool isDrawn = top() == "canvasResultadosEncuentros";
            // Tapped whether or not a group was drawn, so that the next level starts from the
            // calculator.
            tap("Close");
            if (isDrawn)
                return true;
        }
        return false;
    };
    for (const QString &book : books)
        tap(book);
    for (const QString &book : books) {
        tap(book);
        ASSERT_TRUE(drawAtSomeLevel()) << book.toStdString();
        // The line break and the dash enclose the code, so that AA does not match AA2. If
        // filtering removes nothing, the cards are all from this book.
        EXPECT_EQ(cardLabels(4).filter('\n' + book + " - "), cardLabels(4));
        tap(book);
    }

    tap("AA2");
    // Level -5 gives a rating that is off the table and thus a budget of 0.
    fill("Party level", "-5");
    choose("Size", "small");
    choose("Creature type", "vermin");
    choose("Environment", "deserts");
    choose("Planet", "Akiton");
    random.script({0});
    tap("Calculate");
    EXPECT_EQ(cardNames(), QStringList{"Khefak"});
    tap("Close");
    choose("Planet", "Eox");
    tap("Calculate");
    EXPECT_EQ(takeMessage(), "No creatures match these filters");
}

TEST_F(Calculator, OpensAgainWithEmptyFieldsAndNothingChosenButTheSameBooks)
{
    choose("Size", "large");
    choose("Planet", "Eox");
    // Books start switched on, so this turns PW off, the one choice that has to last.
    tap("PW");
    tap("Add player");
    fill("Player level", "3");
    tap("Back");
    EXPECT_EQ(shown(), QStringList{"canvasMenu"});

    tap("Encounter calculator");
    EXPECT_EQ(shown(), QStringList{"canvasEncounter"});
    for (const QString field : {"Players", "Party level", "Max. enemies*", "Player level"})
        EXPECT_EQ(control(field)->property("text").toString(), "");
    for (const QString dropdown : {"Difficulty", "Size", "Creature type", "Environment", "Planet"})
        EXPECT_EQ(control(dropdown)->property("currentIndex").toInt(), 0);
    for (const QString &book : books)
        EXPECT_EQ(isOn(book), book != "PW") << book.toStdString();
}

TEST_F(Calculator, PlayerRowsStackUpForGoodAndEachPadlockFlipsAlone)
{
    QQuickItem *container = item("contenedorEncounter");
    const qreal emptyHeight = container->height();
    tap("Add player");
    tap("Add player");
    tap("Back");
    tap("Encounter calculator");
    tap("Add player");

    QList<qreal> centres;
    // The centres are 120 apart whatever the height of a row, and three rows make the container
    // 360 taller. The third was added after reopening, so the first two must have stayed.
    for (const QQuickItem *row : container->childItems().last(3))
        centres << row->y() + row->height() / 2;
    EXPECT_EQ(centres, QList<qreal>({180, 300, 420}));
    EXPECT_EQ(container->height(), emptyHeight + 360);

    // Both are looked up before the tap, since the caption changes with the state and the
    // numbering of the open ones with it.
    QQuickItem *other = control("Padlock, open", 0);
    QQuickItem *padlock = control("Padlock, open", 2);
    const QVariant openPicture = other->property("glyph");
    tap(padlock);
    EXPECT_EQ(control("Padlock, closed"), padlock);
    EXPECT_NE(padlock->property("glyph"), openPicture);
    EXPECT_EQ(other->property("glyph"), openPicture);
    tap(padlock);
    EXPECT_FALSE(control("Padlock, closed"));
    EXPECT_EQ(padlock->property("glyph"), openPicture);
}

} // namespace
} // namespace gm::test
