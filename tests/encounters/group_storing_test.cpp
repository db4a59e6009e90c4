/*
 * Stores a group of nine creatures through the app's screens, once as a group and once as cards,
 * and compares the campaign's files before and after. Each test runs for both rows of the table,
 * which hold what differs between the two paths. SetUp writes a campaign that already has an
 * encounter "ambush"; the new one is called "Ambush", so case alone keeps them apart. Snapshots of
 * the data folder show that storing, refusing, failing and deleting touch nothing else.
 */
#include "calculator_test.h"
#include "support/file_size_limit.h"

namespace gm::test {
namespace {

struct Path
{
    std::string testName;
    QString button;
    // True where storing reports success and keeps the results open, false where it goes straight
    // to the index.
    bool staysOnResults;
    /// What comes between a repeated name and its number.
    QString separator;
    int lineCount;
    /// The sheet's filled fields by caption.
    std::map<QString, QString> fields;
};

// The line counts are those of a sheet made from a group (11 + 137) and from a card (11 + 138).
// The two fill different lines, so the same creature shows under other captions.
const Path paths[] = {
    {"Group",
     "Save as encounter",
     true,
     " ",
     148,
     {{"Name", "Tiny Elemental"},
      {"Level or CR", "1/3"},
      {"Size", "tiny"},
      {"Race or type", "outsider"},
      {"Source", "AA 46"}}},
    {"Cards",
     "Save and leave",
     false,
     "",
     149,
     {{"Name", "Tiny Elemental"},
      {"Level or CR", "1/3"},
      {"Theme", "tiny"},
      {"Size", "outsider"},
      {"Race or type", "AA - 46"}}},
};

class StoringPath : public CalculatorTest, public testing::WithParamInterface<Path>
{
protected:
    const Path &path = GetParam();

    void SetUp() override
    {
        data.write("Saga/Players.data", "Bob\n");
        data.write("Saga/Players/Bob.data", "Bob\n");
        data.write("Saga/Encounters.data", "ambush\n");
        data.write("Saga/Encounters/ambush.data", "Guard\n");
        data.write("Saga/Encounters/ambush/Guard.data", "Guard\n");
        startInCampaign();
        openWithAParty();
    }

    // The first creature has no number: 1 gives "Tiny Elemental", 3 gives "Tiny Elemental 3" or
    // "Tiny Elemental3".
    QString elemental(int number) const
    {
        return "Tiny Elemental" + (number > 1 ? path.separator + QString::number(number) : "");
    }

    /// From a successful storing to the Encounters index.
    void goToIndex()
    {
        if (path.staysOnResults) {
            EXPECT_EQ(takeMessage(), "Successfully added");
            EXPECT_EQ(shown(), QStringList({"canvasEncounter", "canvasResultadosEncuentros"}));
            tap("Close");
            tap("Back");
            tap("Encounters");
        }
        EXPECT_EQ(shown(), QStringList{"canvasIndice"});
    }
};

INSTANTIATE_TEST_SUITE_P(Encounters, StoringPath, testing::ValuesIn(paths),
                         [](const auto &info) { return info.param.testName; });

TEST_P(StoringPath, AGroupIsStoredPlayedAndDeletedLeavingTheRestOfTheCampaignAlone)
{
    const auto before = data.snapshot();
    // Nothing of an earlier group may be stored along.
    random.script({1});
    tap("Calculate");
    tap("Close");
    drawNineElementals();
    name(path.button, "Ambush");
    goToIndex();
    EXPECT_EQ(rows("gridIndice"), QStringList({"ambush", "Ambush"}));
    EXPECT_EQ(data.read("Saga/Encounters.data"), "ambush\nAmbush\n");

    QStringList roster;
    const auto file = [&](int number) {
        return "Saga/Encounters/Ambush/" + elemental(number) + ".data";
    };
    for (int number = 1; number <= 9; ++number) {
        roster << elemental(number);
        EXPECT_EQ(data.lines(file(number)).size(), path.lineCount);
    }
    EXPECT_EQ(data.lines("Saga/Encounters/Ambush.data"), roster);

    tap("Ambush");
    tap(elemental(3));
    for (const auto &[caption, value] : path.fields)
        EXPECT_EQ(control(caption)->property("text").toString(), value);
    // Taken after storing, so that the sheet edited next is the one file allowed to differ. Its
    // new content is put in before the comparison.
    auto edited = data.snapshot();
    tap("Unlock");
    fill("Will", "4");
    random.script({11});
    tap("Roll Will");
    EXPECT_EQ(takeMessage(), elemental(3) + ": Will: 15 = 4 + 11");
    tap("Save");
    // Saving from the sheet screen writes 152 lines, more than the 148 or 149 of the generated
    // sheet.
    EXPECT_EQ(data.lines(file(3)).size(), 152);
    EXPECT_EQ(data.lines(file(3)).value(19), "4");
    edited[file(3)] = data.read(file(3));
    EXPECT_EQ(data.snapshot(), edited);

    tap("Back");
    EXPECT_EQ(shown(), QStringList{"canvasIndiceEncuentros"});
    EXPECT_EQ(rows("gridIndiceEncuentros"), roster);
    // Deleting has to take away the roster, its folder and its line in the index, and nothing of
    // "ambush".
    holdDelete();
    EXPECT_EQ(data.snapshot(), before);
    tap("Back");
    EXPECT_EQ(shown(), QStringList{"canvasMenu"});
}

TEST_P(StoringPath, ARefusedNameChangesNothingAndTheDialogOpensEmptyNextTime)
{
    drawNineElementals();
    const auto before = data.snapshot();
    // The last name is not in the index, but its folder would need the path where the roster file
    // of "ambush" lies, so it fails in the writing.
    const std::pair<QString, QString> refusals[] = {
        {"", "Insert a valid name"},
        {".", "Insert a valid name"},
        {"..", "Insert a valid name"},
        {"../Players", "Insert a valid name"},
        {QString("a") + QChar::Null, "Insert a valid name"},
        {"ambush", "A file with that name already exists"},
        {"ambush.data", "Could not save"},
    };
    tap(path.button);
    for (const auto &[encounter, message] : refusals) {
        type(encounter);
        tap("Save");
        EXPECT_EQ(takeMessage(), message) << encounter.toStdString();
        EXPECT_EQ(panel(top()).input(0), encounter);
    }
    tap("Cancel");
    EXPECT_EQ(top(), "canvasResultadosEncuentros");
    EXPECT_EQ(data.snapshot(), before);

    tap(path.button);
    EXPECT_EQ(panel(top()).input(0), "");
}

TEST_P(StoringPath, AStoringThatFailsAtAnyStepLeavesNoEncounterAndCanBeTriedAgain)
{
    drawNineElementals();
    tap(path.button);
    type("Ambush");
    // The limit covers the tap alone. The snapshot is taken in here because a blocking folder put
    // in place beforehand is part of the state to be kept.
    const auto expectFailure = [this](rlim_t largestFile) {
        const auto before = data.snapshot();
        {
            const FileSizeLimit limit(largestFile);
            tap("Save");
        }
        EXPECT_EQ(takeMessage(), "Could not save");
        EXPECT_EQ(data.snapshot(), before);
    };
    // The list would fit, but no sheet does.
    expectFailure(100);
    // A folder standing where a file should go makes that one write fail, while the size limit is
    // now too high to matter.
    for (const QString blocked : {"Saga/Encounters/Ambush.data", "Saga/Encounters.data"}) {
        if (data.has(blocked))
            data.remove(blocked);
        data.makeFolder(blocked);
        expectFailure(100'000);
        data.remove(blocked);
    }

    // Encounters.data went with the last blocking folder, so the row "ambush" has to come from
    // what the app still holds.
    tap("Save");
    goToIndex();
    EXPECT_EQ(rows("gridIndice"), QStringList({"ambush", "Ambush"}));
}

TEST_P(StoringPath, ASheetLeftInAnUnlistedFolderIsReplacedByTheGroupAndPassedOverByTheCards)
{
    const QString leftOver = "Saga/Encounters/Ambush/Tiny Elemental.data";
    data.write(leftOver, "old\n");
    drawNineElementals();
    name(path.button, "Ambush");
    const bool isGroupPath = path.staysOnResults;
    // The group path overwrites the leftover sheet. The card path treats files on disk as taken,
    // keeps it and starts at "Tiny Elemental2".
    EXPECT_EQ(data.lines(leftOver).first(), isGroupPath ? "Tiny Elemental" : "old");
    EXPECT_EQ(data.lines("Saga/Encounters/Ambush.data").value(0), elemental(isGroupPath ? 1 : 2));
}

} // namespace
} // namespace gm::test
