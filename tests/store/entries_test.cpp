/*
 * Taps through the real application for each of ten kinds of entry, and compares what it shows
 * with the bytes it leaves in a temporary data folder. EveryKind runs the same two tests on each
 * row of a table, with names and paths taken from that row. Entries holds the single cases:
 * refused names, failed saves and deletions, and a name listed twice. Where nothing else may
 * change, a snapshot of the whole folder is taken first and compared at the end.
 */
#include "support/app_rig.h"
#include "support/file_size_limit.h"

namespace gm::test {
namespace {

// `folder` names both the folder of the entries and, with ".data" added, the list beside it.
// `rowPrefix` and an index from 0 give a row's object name, such as "Player1".
struct Kind
{
    QString tile, title, newButton, dialogTitle, folder, rowPrefix, view;
};

const Kind kinds[] = {
    {"Players", "Players", "New player", "New Player", "Players", "Player", "canvasFicha"},
    {"NPCs", "NPCs", "New NPC", "New NPC", "NPC", "NPC", "canvasFicha"},
    {"Encounters", "Encounters", "New encounter", "New Encounter", "Encounters", "Encuentros",
     "canvasIndiceEncuentros"},
    {"Events", "Events", "New event", "New Event", "Events", "Events", "canvasEvent"},
    {"Locations", "Locations", "New location", "New Location", "Locations", "Locations",
     "canvasLocation"},
    {"Player help", "Help for the players", "New help text", "New Help", "Help", "Help",
     "canvasHelp"},
    {"My Rules", "My Rules", "New rule", "New Rule", "Rules", "Rules", "canvasRules"},
    {"Notes", "Notes", "New note", "New Note", "Notes", "Notes", "canvasNotes"},
    {"Drones", "Drone", "New drone", "New Drone", "Drone", "Drone", "canvasDrone"},
    {"Starships", "Starship", "New starship", "New Starship", "Starship", "Starship",
     "canvasStarship"},
};

class EveryKind : public AppTest, public testing::WithParamInterface<Kind>
{
protected:
    // Must stay above `list`: members are initialised in the order they are declared, and `list`
    // reads `kind`.
    const Kind &kind = GetParam();
    const QString list = "Saga/" + kind.folder + ".data";

    // Starts and ends on the list of entries. A new entry opens at once, with its name as the
    // first text of its view.
    void create(const QString &entry)
    {
        name(kind.newButton, entry);
        EXPECT_EQ(shown(), QStringList{kind.view});
        EXPECT_EQ(panel(kind.view).text(0), entry);
        tap("Back");
    }
};

// GoogleTest wants unique test names of letters and digits, which the folders are and a tile such
// as "Player help" is not.
INSTANTIATE_TEST_SUITE_P(Entries, EveryKind, testing::ValuesIn(kinds),
                         [](const auto &info) { return info.param.folder.toStdString(); });

TEST_P(EveryKind, IsCreatedListedOpenedAndDeletedLeavingTheRestAlone)
{
    startInCampaign();
    tap(kind.tile);
    EXPECT_EQ(panel("canvasIndice").text(0), kind.title);
    EXPECT_EQ(control("Import") != nullptr, kind.folder == "Players");
    create("b");
    // The dialog is closed by now, but its item can still be found and its title read.
    EXPECT_EQ(panel("canvasCrearGenerico").text(0), kind.dialogTitle);
    const auto withOne = data.snapshot();

    // Differs from "b" in case and in a trailing blank. Both must survive, in the list as in the
    // file name.
    create("B ");
    EXPECT_EQ(data.read(list), "b\nB \n");
    EXPECT_TRUE(data.has("Saga/" + kind.folder + "/B .data"));
    EXPECT_EQ(item("contenedorIndice")->height(), 230);

    // The refusal leaves the dialog open under the message, so it has to be cancelled.
    name(kind.newButton, "b");
    EXPECT_EQ(takeMessage(),
              QString("A file with that name already exists")
                  + (kind.folder == "Players" ? "." : ""));
    tap("Cancel");

    // Rows count from 0 in the order of the list, so this is "B ".
    tap(item(kind.rowPrefix + "1"));
    EXPECT_EQ(shown(), QStringList{kind.view});
    EXPECT_FALSE(item(kind.rowPrefix + "0"));
    holdDelete();
    EXPECT_EQ(shown(), QStringList{"canvasIndice"});
    EXPECT_EQ(rows("gridIndice"), QStringList{"b"});
    EXPECT_EQ(data.snapshot(), withOne);
}

TEST_P(EveryKind, AListedNameThatIsNoSafePathOpensBlankAndOnlyLosesItsLine)
{
    data.write("Campanna.data", "Saga\n");
    data.write(list, "../Secret\n..\n\n");
    // From the folder of the kind, "../Secret" would lead to this file. It has 200 lines so that a
    // view would show the word whichever lines it reads.
    data.write("Saga/Secret.data", QByteArray("secret\n").repeated(200));
    data.write("Saga/Secret/file", "secret\n");
    data.write("Saga/" + kind.folder + "/other.data", "kept\n");
    start();
    // Taken after the start, so that only what the taps below change can make a difference.
    auto expected = data.snapshot();
    tap("Saga");
    tap(kind.tile);
    // Each deletion takes the first line away, so the next name moves up to row 0. Each name is
    // also opened and left with Back first, which must not write a file either.
    for (int row = 0; row < 3; ++row) {
        tap(item(kind.rowPrefix + "0"));
        EXPECT_EQ(top(), kind.view);
        EXPECT_FALSE(panel(kind.view).shownTexts().contains("secret"));
        tap("Back");
        tap(item(kind.rowPrefix + "0"));
        holdDelete();
    }
    expected[list] = "";
    EXPECT_EQ(data.snapshot(), expected);
}

using Entries = AppTest;

TEST_F(Entries, ARefusedOrFailedCreationHarmsNothing)
{
    startInCampaign();
    tap("Encounters");
    // Neither "A.data" nor "B" is in the list later on, but each differs from one of these two
    // only by the extension, and saving it must fail.
    for (const QString encounter : {"A", "B.data"}) {
        name("New encounter", encounter);
        tap("Back");
    }
    const auto before = data.snapshot();
    // The 300 letters pass as a name and fail only on saving: file systems commonly stop at 255
    // bytes.
    const std::pair<QString, QString> refusals[] = {
        {"", "Insert a valid name"},     {"..", "Insert a valid name"},
        {"../x", "Insert a valid name"}, {QString(300, 'x'), "Could not save"},
        {"A.data", "Could not save"},    {"B", "Could not save"},
    };
    tap("New encounter");
    for (const auto &[encounter, message] : refusals) {
        type(encounter);
        tap("Create");
        EXPECT_EQ(takeMessage(), message) << encounter.toStdString();
    }
    type("The list will not fit");
    {
        // The list holds "A" and "B.data" with their line feeds, 9 bytes, so 10 leave no room for
        // another name.
        const FileSizeLimit fullDisk(10);
        tap("Create");
    }
    EXPECT_EQ(takeMessage(), "Could not save");
    tap("Cancel");
    tap("Back");
    tap("Encounters");
    EXPECT_EQ(rows("gridIndice"), QStringList({"A", "B.data"}));
    EXPECT_EQ(data.snapshot(), before);
}

// Asks the store directly, because a line break cannot be typed into the name field. In a list
// with one name to a line it would make two entries out of one.
TEST_F(Entries, TheStoreRefusesALineBreakThatNoFieldWouldLetThrough)
{
    CampaignStore store(data.root());
    ASSERT_TRUE(store.loadCampaigns() && store.openCampaign("Saga"));
    for (const QString broken : {"a\nb", "a\rb"}) {
        EXPECT_EQ(store.createCampaign(broken), Creation::InvalidName);
        EXPECT_EQ(store.createEntry(NoteKind, broken, {}), Creation::InvalidName);
    }
}

TEST_F(Entries, ADeletionTellsWhatFailedAndIgnoresWhatIsAlreadyGone)
{
    startInCampaign();
    tap("Notes");
    for (const QString note : {"Stays", "Stuck", "Gone"}) {
        name("New note", note);
        tap("Back");
    }

    tap("Stuck");
    {
        // The shortened list, "Stays" and "Gone", needs 11 bytes and cannot be written. The
        // entry's file must then still be there, and its view stay open.
        const FileSizeLimit fullDisk(1);
        holdDelete();
    }
    EXPECT_EQ(takeMessage(), "Could not delete");
    EXPECT_EQ(shown(), QStringList{"canvasNotes"});
    EXPECT_TRUE(data.has("Saga/Notes/Stuck.data"));

    // Now the list can be written, but the file cannot be removed.
    data.remove("Saga/Notes/Stuck.data");
    // A folder with something in it takes the place of the file, so that removing it as a file
    // fails. The line is gone from the list all the same, and the view closes.
    data.write("Saga/Notes/Stuck.data/inside", "");
    holdDelete();
    EXPECT_EQ(takeMessage(), "Could not delete");
    EXPECT_EQ(rows("gridIndice"), QStringList({"Stays", "Gone"}));

    tap("Gone");
    // With the folder gone there is no file left to delete, which counts as success.
    data.remove("Saga/Notes");
    holdDelete();
    EXPECT_EQ(shown(), QStringList{"canvasIndice"});
    EXPECT_EQ(data.read("Saga/Notes.data"), "Stays\n");
}

// Both rows stand for the same file. The first deletion takes one line and must leave the file to
// the other row; the second takes the file too.
TEST_F(Entries, ANameListedTwiceKeepsItsFileUntilItsLastLineGoes)
{
    data.write("Saga/Notes.data", "Twice\nTwice\n");
    data.write("Saga/Notes/Twice.data", "text\n");
    startInCampaign();
    tap("Notes");
    for (const bool remains : {true, false}) {
        tap("Twice");
        holdDelete();
        EXPECT_EQ(data.has("Saga/Notes/Twice.data"), remains);
    }
}

} // namespace
} // namespace gm::test
