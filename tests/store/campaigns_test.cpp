/*
 * Checks how campaigns are created, listed, opened and deleted, and what happens to the data
 * folder when a step fails. The usual pattern is to prepare files, start the application, take a
 * snapshot, act through the screen and compare the snapshot again, which also catches files that
 * nobody expected to change. Failures are provoked with a file size limit or with a folder
 * standing where a file should be. The files must be written before start(), since the campaign
 * list is read at start-up.
 */
#include "support/app_rig.h"
#include "support/file_size_limit.h"

#include <QQuickWindow>
#include <QSignalSpy>

namespace gm::test {
namespace {

class Campaigns : public AppTest
{
protected:
    void deleteOpenCampaign()
    {
        // The first tap opens the question, the second one confirms it.
        tap("Delete campaign");
        tap("Delete");
    }
};

TEST_F(Campaigns, ANewOneIsTenFoldersTenEmptyListsAndALine)
{
    start();
    EXPECT_EQ(shown(), QStringList{"canvasInicio"});
    EXPECT_EQ(item("contenedorCampannas")->height(), 0);
    // Taken after the start, so the comparison below shows just what creating the campaign adds.
    auto expected = data.snapshot();
    EXPECT_EQ(expected.at("Campanna.data"), "");

    name("New campaign", "Saga");
    expected["Campanna.data"] = "Saga\n";
    expected["Saga/"] = "";
    for (const QString kind : {"Players", "NPC", "Encounters", "Events", "Locations", "Rules",
                               "Help", "Notes", "Drone", "Starship"})
        expected["Saga/" + kind + "/"] = expected["Saga/" + kind + ".data"] = "";
    EXPECT_EQ(data.snapshot(), expected);
    EXPECT_EQ(shown(), QStringList{"canvasMenu"});
    EXPECT_EQ(panel("canvasMenu").text(0), "Saga");
}

TEST_F(Campaigns, AwkwardNamesShowAsTypedOpenAndSurviveARestart)
{
    // The names try markup, outer blanks, characters beyond ASCII, length, a difference in case
    // alone and a marker of QString::arg(). The pair saga and Saga needs a file system that tells
    // case apart.
    const QStringList names{"R&D <b>x", " Ñandú 🚀 ", QString(200, 'w'), "saga", "Saga", "%1\\"};
    start();
    for (const QString &campaign : names) {
        name("New campaign", campaign);
        tap("Notes");
        name("New note", campaign);
        // Three screens lie between the open note and the start: the note, its index and the
        // campaign menu.
        for (int screen = 0; screen < 3; ++screen)
            tap("Back");
    }
    start();
    EXPECT_EQ(rows("gridInicio"), names);
    EXPECT_EQ(item("contenedorCampannas")->height(), 115 * names.size());
    for (const QString &campaign : names) {
        tap(campaign);
        tap("Notes");
        tap(campaign);
        EXPECT_EQ(top(), "canvasNotes");
        EXPECT_EQ(panel("canvasNotes").text(0), campaign);
        // Escape has to lead back through the same three screens as the Back button.
        for (int screen = 0; screen < 3; ++screen)
            press(Qt::Key_Escape);
    }
}

TEST_F(Campaigns, ALongListDrawsTheRowsInViewAndNotThoseFarAway)
{
    data.write("Campanna.data", QByteArray("Saga\n").repeated(100));
    start();
    const QList<QQuickItem *> list = item("gridInicio")->childItems();
    ASSERT_EQ(list.size(), 100);
    // The first row comes last on purpose: the list then rests at its top, and row 99 is far away
    // for the final check.
    for (QQuickItem *target : {list[50], list[99], list[0]}) {
        scrollIntoView(target);
        for (const QQuickItem *row : list) {
            const qreal top = row->mapToScene({0, 0}).y();
            if (top > 0 && top < window().height()) {
                EXPECT_EQ(row->opacity(), 1) << row->objectName().toStdString();
            }
        }
    }
    EXPECT_EQ(list[99]->opacity(), 0);
}

TEST_F(Campaigns, ARefusedNameChangesNothingAndStaysInItsDialog)
{
    startInCampaign();
    tap("Back");
    const auto before = data.snapshot();
    // The name of 300 letters passes the check of names and fails when it is stored, since common
    // file systems allow 255 bytes; hence the other message.
    const std::pair<QString, QString> refusals[] = {
        {"", "Insert a valid name"},
        {".", "Insert a valid name"},
        {"..", "Insert a valid name"},
        {"a/b", "Insert a valid name"},
        {QString("a") + QChar(0) + "b", "Insert a valid name"},
        {"Temp", "Insert a valid name"},
        {"Campanna.data", "Insert a valid name"},
        {"Saga", "Don't add a campaign with the same name"},
        {QString(300, 'x'), "Could not save"},
    };
    tap("New campaign");
    for (const auto &[campaign, message] : refusals) {
        type(campaign);
        tap("Create");
        EXPECT_EQ(takeMessage(), message) << campaign.toStdString();
        EXPECT_EQ(top(), "canvasCrearCampanna");
        // The refused name must still be in the field, and the next type() has to replace it.
        EXPECT_EQ(panel("canvasCrearCampanna").input(0), campaign);
    }
    tap("Cancel");
    EXPECT_EQ(rows("gridInicio"), QStringList{"Saga"});
    EXPECT_EQ(data.snapshot(), before);
}

TEST_F(Campaigns, DeletingOneRemovesItsFolderAndRenumbersTheOthers)
{
    // Starts with a byte order mark, uses \r\n and lacks the last line break; the list is
    // rewritten without the mark and with plain \n. The escape \xBF ends at the O, but a name
    // beginning with a hexadecimal digit would be swallowed by it.
    data.write("Campanna.data", "\xEF\xBB\xBFOne\r\nTwo\r\nGone\r\nThree");
    data.write("Two/Notes/n.data", "x\n");
    start();
    tap("Two");
    tap("Delete campaign");
    tap("Cancel");
    EXPECT_TRUE(data.has("Two"));
    deleteOpenCampaign();
    EXPECT_FALSE(data.has("Two"));

    // Gone has no folder on disk, and its line must still be removable.
    tap("Gone");
    deleteOpenCampaign();
    EXPECT_EQ(shown(), QStringList{"canvasInicio"});
    EXPECT_EQ(data.read("Campanna.data"), "One\nThree\n");
    // Rows are named by position: Three moves from Cam3 to Cam1, and Cam2 no longer exists.
    EXPECT_EQ(panel("Cam1").text(0), "Three");
    EXPECT_FALSE(item("Cam2"));
}

TEST_F(Campaigns, AFailedDeletionKeepsTheCampaign)
{
    data.write("Campanna.data", "Another\nSaga\n");
    data.write("Saga/Notes/n.data", "x\n");
    start();
    tap("Saga");
    const auto before = data.snapshot();
    {
        // The shortened list cannot be written under this limit. The snapshot then shows that the
        // folder is kept as well, so a campaign never stays listed without its notes.
        const FileSizeLimit fullDisk(1);
        deleteOpenCampaign();
    }
    EXPECT_EQ(takeMessage(), "Could not delete");
    EXPECT_EQ(shown(), QStringList{"canvasMenu"});
    EXPECT_EQ(data.snapshot(), before);
}

TEST_F(Campaigns, AListedNameThatIsNoSafePathOnlyEverLosesItsLine)
{
    // The first five names are an empty one, the data folder itself, two names that the
    // application refuses for new campaigns, and a path into Saga. Deleting by such a path could
    // take the notes of Saga along.
    data.write("Campanna.data", "\n.\nTemp\nCampanna.data\nSaga/Notes\nSaga\n");
    data.write("Saga/Notes/n.data", "x\n");
    data.write("Temp/Notes.data", "never read\n");
    data.write("Notes.data", "never read\n");
    start();
    auto expected = data.snapshot();
    // Rows are taken by position because the first name is empty. Each pass removes one line; the
    // check for a failure ends the loop if a deletion does not work.
    while (rows("gridInicio").size() > 1 && !HasFailure()) {
        tap(item("Cam0"));
        tap("Notes");
        EXPECT_EQ(rows("gridIndice"), QStringList());
        name("New note", "n");
        EXPECT_EQ(takeMessage(), "Could not save");
        tap("Cancel");
        tap("Back");
        deleteOpenCampaign();
    }
    expected["Campanna.data"] = "Saga\n";
    EXPECT_EQ(data.snapshot(), expected);
}

TEST_F(Campaigns, AMissingListIsEmptyAndTheOthersLoad)
{
    data.write("Campanna.data", "Saga\n");
    data.write("Saga/Starship.data", "Kestrel\n");
    start();
    tap("Saga");
    tap("Starships");
    name("New starship", "Heron");
    // The starship list alone exists, and the new name is added after the one already there.
    EXPECT_EQ(data.read("Saga/Starship.data"), "Kestrel\nHeron\n");
}

TEST_F(Campaigns, OneWithAnUnreadableListStaysClosed)
{
    data.write("Campanna.data", "Saga\n");
    // A folder in the place of the list cannot be read as a file, which differs from a list that
    // is missing.
    data.makeFolder("Saga/Notes.data");
    start();
    tap("Saga");
    EXPECT_EQ(takeMessage(), "Could not open the campaign");
    EXPECT_EQ(shown(), QStringList{"canvasInicio"});
    EXPECT_EQ(rows("gridInicio"), QStringList{"Saga"});
}

TEST_F(Campaigns, AnUnreadableCampaignListIsNeverRewritten)
{
    data.makeFolder("Campanna.data");
    start();
    EXPECT_EQ(takeMessage(), "Could not read the campaigns");
    EXPECT_EQ(panel("canvasEncounter").selectedText(1), "Any Size") << "start-up went on";

    // It becomes readable again, with campaigns that the application has never seen.
    data.remove("Campanna.data");
    data.write("Campanna.data", "Precious\n");
    const auto before = data.snapshot();
    name("New campaign", "Saga");
    EXPECT_EQ(takeMessage(), "Could not save");
    // Saving would replace Precious with a list that never included it, so the new campaign is
    // refused and leaves no folder behind.
    EXPECT_EQ(data.snapshot(), before);
}

TEST_F(Campaigns, AFolderThatIsNotListedIsTakenAsItIs)
{
    data.write("Saga/Notes.data", "Kept\n");
    startInCampaign();
    tap("Notes");
    EXPECT_EQ(rows("gridIndice"), QStringList{"Kept"});
    // The list that was there is kept, and the missing one is added as an empty file.
    EXPECT_EQ(data.read("Saga/Players.data"), "");
}

TEST_F(Campaigns, TheQuitButtonAsksToQuit)
{
    start();
    // The spy has to exist before the tap, because it records only signals sent after its
    // creation.
    const QSignalSpy quits(&gameManager(), &GameManager::quitRequested);
    tap("Quit");
    EXPECT_EQ(quits.count(), 1);
}

} // namespace
} // namespace gm::test
