/*
 * Works on an encounter's roster through the app's screens: adding creatures, opening their sheets
 * and meeting names or files that are bad or missing. A roster is a text file with one name per
 * line, and the sheets lie in a folder named after the encounter. openRoster() writes such a
 * campaign and goes to the encounter; the tests then compare files and screens.
 */
#include "store/names.h"
#include "support/app_rig.h"
#include "support/file_size_limit.h"

namespace gm::test {
namespace {

const QString rosterFile = "Saga/Encounters/Ambush.data";
// Both sheets have 152 lines. The blank one is 22 empty lines, two of dots and 128 empty ones, 158
// bytes in all.
const QByteArray fullSheet = QByteArray("14\n").repeated(152);
const QByteArray blankSheet = QByteArray(22, '\n') + "...\n...\n" + QByteArray(128, '\n');

QString sheetFile(const QString &creature)
{
    return "Saga/Encounters/Ambush/" + creature + ".data";
}

class Rosters : public AppTest
{
protected:
    /// Opens "Ambush" with this roster. Of its creatures only "Guard" has a sheet.
    void openRoster(const QByteArray &roster)
    {
        data.write("Saga/Players.data", "Bob\n");
        data.write("Saga/Players/Bob.data", fullSheet);
        data.write("Saga/Encounters.data", "Ambush\nLost\n");
        data.write(rosterFile, roster);
        data.write(sheetFile("Guard"), fullSheet);
        startInCampaign();
        tap("Encounters");
        tap("Ambush");
    }

    QStringList creatures() const { return rows("gridIndiceEncuentros"); }
};

TEST_F(Rosters, ACreatureAddedByHandStartsBlankUnderItsOwnNameAndIsListedLast)
{
    openRoster("Guard\n");
    tap("Guard");
    EXPECT_FALSE(control("Hold to delete"));
    tap("Back");

    // A creature's name may be empty or "..", since the added ".data" makes it a plain file name.
    // "guard" must not fall together with "Guard".
    for (const QString creature : {"guard", "", ".."}) {
        name("New creature", creature);
        EXPECT_EQ(shown(), QStringList{"canvasFicha"});
        EXPECT_FALSE(item("Enemy0"));
        EXPECT_EQ(panel("canvasFicha").text(0), creature);
        EXPECT_EQ(data.read(sheetFile(creature)), blankSheet);
        random.script({5});
        tap("Roll STR");
        EXPECT_EQ(takeMessage(), creature + ": Strong: 5 = 0 + 5");
        tap("Save");
        EXPECT_EQ(data.read(sheetFile(creature)), blankSheet);
        tap("Back");
    }
    EXPECT_EQ(data.read(rosterFile), "Guard\nguard\n\n..\n");
    EXPECT_EQ(data.read(sheetFile("Guard")), fullSheet);
    EXPECT_EQ(creatures(), QStringList({"Guard", "guard", "", ".."}));

    // The row with the empty name offers no text to tap, so it is found by its position, counted
    // from 0.
    tap(item("Enemy2"));
    EXPECT_EQ(shown(), QStringList{"canvasFicha"});
}

TEST_F(Rosters, ANewEncounterTakesNothingFromTheRosterOpenedBefore)
{
    openRoster("Guard\n");
    tap("Back");
    name("New encounter", "Chase");
    EXPECT_EQ(creatures(), QStringList());
    // The same name in another encounter gets a blank sheet of its own.
    name("New creature", "Guard");
    tap("Back");
    EXPECT_EQ(panel("canvasIndiceEncuentros").text(0), "Chase");
    EXPECT_EQ(data.read("Saga/Encounters/Chase.data"), "Guard\n");
    EXPECT_EQ(data.read("Saga/Encounters/Chase/Guard.data"), blankSheet);
    EXPECT_EQ(data.read(sheetFile("Guard")), fullSheet);
}

TEST_F(Rosters, ARefusedOrFailedCreatureHarmsNothingAndItsNameIsOfferedAgain)
{
    openRoster("Guard\n");
    const auto before = data.snapshot();
    // A duplicate is refused without a message. Three hundred letters pass the name check but are
    // more than a file name can hold.
    const std::pair<QString, QString> refusals[] = {
        {"../../Players/Bob", "Insert a valid name"},
        {QString("Guard.data") + QChar::Null, "Insert a valid name"},
        {"Guard", "<no message>"},
        {QString(300, 'x'), "Could not save"},
    };
    tap("New creature");
    for (const auto &[creature, message] : refusals) {
        fill("Name", creature);
        tap("Create");
        EXPECT_EQ(takeMessage(), message) << creature.toStdString();
        EXPECT_EQ(top(), "canvasAnnadirEnemigo");
    }
    // No field lets these through.
    EXPECT_FALSE(isCreatureName("a\nb") || isCreatureName("a\rb"));

    // The sheet fits, but then the roster does not.
    const QString longName(200, 'y');
    type(longName);
    {
        // At 158 bytes the sheet just fits, while the roster needs 207 for "Guard", 200 letters
        // and two line ends. The sheet already written has to be removed again.
        const FileSizeLimit limit(blankSheet.size());
        tap("Create");
    }
    EXPECT_EQ(takeMessage(), "Could not save");
    tap("Cancel");
    EXPECT_EQ(creatures(), QStringList{"Guard"});
    EXPECT_EQ(data.snapshot(), before);

    // Nothing is typed here: the dialog still offers the long name after the failure and Cancel.
    tap("New creature");
    tap("Create");
    EXPECT_EQ(data.lines(rosterFile), QStringList({"Guard", longName}));
}

TEST_F(Rosters, ALineThatLeadsOutOfTheEncounterReadsAndWritesNothing)
{
    openRoster("../../Players/Bob\n");
    const auto before = data.snapshot();
    tap(item("Enemy0"));
    // From the encounter's folder the line leads to an existing sheet that holds "14" throughout,
    // so an empty field shows that it was not read.
    EXPECT_EQ(panel("canvasFicha1").input(0), "");
    tap("Save");
    EXPECT_EQ(takeMessage(), "Could not save");
    EXPECT_EQ(data.snapshot(), before);
}

TEST_F(Rosters, WhatHasNoFileDoesNotOpenAndAVanishedRosterLeadsBackToTheIndex)
{
    openRoster("Missing\nGuard\n");
    tap("Missing");
    EXPECT_EQ(shown(), QStringList{"canvasIndiceEncuentros"});
    EXPECT_EQ(creatures(), QStringList({"Missing", "Guard"}));

    tap("Guard");
    data.remove(rosterFile);
    // With the roster gone, the sheet leads back to the index, where "Lost" can be tapped; having
    // no file, it does not open.
    tap("Back");
    tap("Lost");
    EXPECT_EQ(shown(), QStringList{"canvasIndice"});
    EXPECT_EQ(rows("gridIndice"), QStringList({"Ambush", "Lost"}));
}

TEST_F(Rosters, ALongRosterScrollsToItsLastRow)
{
    // Of the 151 rows the last alone has a sheet, so an opened sheet proves that the tap reached
    // it.
    openRoster(QByteArray("Extra\n").repeated(150) + "Guard\n");
    tap("Guard");
    EXPECT_EQ(shown(), QStringList{"canvasFicha"});
    EXPECT_EQ(panel("canvasFicha").text(0), "Guard");
}

} // namespace
} // namespace gm::test
