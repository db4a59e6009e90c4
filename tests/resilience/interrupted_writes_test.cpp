/*
 * Breaks each kind of write at one file operation after another and checks that the disk then
 * holds the old state or the new one. The parent process brings the app to the point just before
 * the write and stays there, while forked children do the writing, so every attempt starts from
 * the same scene. Only the disk is shared: it carries the result back to the parent and has to be
 * restored before the next child. The snapshots `before` and `after`, the latter from a run
 * without a fault, are what all later checks compare with.
 */
#include "resilience/file_fault.h"
#include "resilience/listed_files.h"
#include "support/app_rig.h"

#include <sys/wait.h>
#include <unistd.h>

namespace gm::test {
namespace {

using Snapshot = DataFolder::Snapshot;

/// A handler that writes or deletes, and the way to it from the start screen.
struct Write
{
    // Also the name of the test case, so it may hold only letters, digits and underscores.
    std::string name;
    /// Null for the first start, which writes without being asked.
    void (GameManager::*handler)();
    /// The controls to tap. What follows a "=" is typed, and "a > b" chooses b from a drop-down.
    QStringList way;

    // The name decides which failure message is expected, so a row that deletes has to start with
    // "Delete", and no other row may.
    bool isDeletion() const { return name.starts_with("Delete"); }
    QString failureMessage() const
    {
        if (!handler)
            return "Could not read the campaigns";
        return isDeletion() ? "Could not delete" : "Could not save";
    }
};

void PrintTo(const Write &write, std::ostream *out)
{
    *out << write.name;
}

using G = GameManager;

// clang-format off
const QStringList drawnGroup = {"Saga", "Encounter calculator", "Players", "=4", "Party level", "=6",
                                "Max. enemies*", "=3", "Difficulty > Hard", "Calculate"};

// "Saga", "Old", "Ogre" and "Unlisted" are names that prepare() puts on the disk. "Unlisted" is
// there without being on a list, so creating it meets files that already exist.
const Write writes[] = {
    {"FirstStart",           nullptr,                   {}},
    {"CreateCampaign",       &G::crearCampanna,         {"New campaign", "=New"}},
    {"TakeOverFolder",       &G::crearCampanna,         {"New campaign", "=Unlisted"}},
    {"DeleteCampaign",       &G::eliminarCampanna,      {"Saga", "Delete campaign"}},

    {"CreatePlayer",         &G::crearGenerico,         {"Saga", "Players", "New player", "=New"}},
    {"CreateNpc",            &G::crearGenerico,         {"Saga", "NPCs", "New NPC", "=New"}},
    {"CreateEncounter",      &G::crearGenerico,         {"Saga", "Encounters", "New encounter", "=New"}},
    {"CreateEvent",          &G::crearGenerico,         {"Saga", "Events", "New event", "=New"}},
    {"CreateLocation",       &G::crearGenerico,         {"Saga", "Locations", "New location", "=New"}},
    {"CreateHelp",           &G::crearGenerico,         {"Saga", "Player help", "New help text", "=New"}},
    {"CreateRule",           &G::crearGenerico,         {"Saga", "My Rules", "New rule", "=New"}},
    {"CreateNote",           &G::crearGenerico,         {"Saga", "Notes", "New note", "=New"}},
    {"CreateDrone",          &G::crearGenerico,         {"Saga", "Drones", "New drone", "=New"}},
    {"CreateStarship",       &G::crearGenerico,         {"Saga", "Starships", "New starship", "=New"}},
    {"CreateOverFile",       &G::crearGenerico,         {"Saga", "Notes", "New note", "=Unlisted"}},

    {"DeletePlayer",         &G::eliminarPlayer,        {"Saga", "Players", "Old"}},
    {"DeleteNpc",            &G::eliminarPlayer,        {"Saga", "NPCs", "Old"}},
    {"DeleteEncounter",      &G::eliminarEncounter,     {"Saga", "Encounters", "Old"}},
    {"DeleteEvent",          &G::eliminarEvent,         {"Saga", "Events", "Old"}},
    {"DeleteLocation",       &G::eliminarLocation,      {"Saga", "Locations", "Old"}},
    {"DeleteHelp",           &G::eliminarHelp,          {"Saga", "Player help", "Old"}},
    {"DeleteRule",           &G::eliminarRule,          {"Saga", "My Rules", "Old"}},
    {"DeleteNote",           &G::eliminarNote,          {"Saga", "Notes", "Old"}},
    {"DeleteDrone",          &G::eliminarDrone,         {"Saga", "Drones", "Old"}},
    {"DeleteStarship",       &G::eliminarStarship,      {"Saga", "Starships", "Old"}},

    // The old files have more lines than are ever written, so every save changes its file.
    {"SaveEvent",            &G::guardarEvent,          {"Saga", "Events", "Old"}},
    {"LeaveEvent",           &G::cerrarEvent,           {"Saga", "Events", "Old"}},
    {"EditEvent",            &G::cerrarEditarEvento,    {"Saga", "Events", "Old", "Edit When", "=new"}},
    {"SaveLocation",         &G::guardarLocation,       {"Saga", "Locations", "Old"}},
    {"LeaveLocation",        &G::cerrarLocation,        {"Saga", "Locations", "Old"}},
    {"EditLocation",         &G::cerrarEditarLocation,  {"Saga", "Locations", "Old", "Edit Secrets", "=new"}},
    {"SaveHelp",             &G::guardarHelp,           {"Saga", "Player help", "Old"}},
    {"LeaveHelp",            &G::cerrarHelp,            {"Saga", "Player help", "Old"}},
    {"EditHelp",             &G::cerrarEditarHelp,      {"Saga", "Player help", "Old", "Edit Topic", "=new"}},
    {"SaveRule",             &G::guardarRule,           {"Saga", "My Rules", "Old"}},
    {"LeaveRule",            &G::cerrarRule,            {"Saga", "My Rules", "Old"}},
    {"EditRule",             &G::cerrarEditarRule,      {"Saga", "My Rules", "Old", "Edit Example", "=new"}},
    {"SaveNote",             &G::guardarNotes,          {"Saga", "Notes", "Old"}},
    {"LeaveNote",            &G::cerrarNotes,           {"Saga", "Notes", "Old"}},
    {"EditNote",             &G::cerrarEditarNotes,     {"Saga", "Notes", "Old", "Edit Text", "=new"}},
    {"SavePlayer",           &G::guardarFicha,          {"Saga", "Players", "Old", "Unlock", "Name", "=new"}},
    {"SaveNpc",              &G::guardarFicha,          {"Saga", "NPCs", "Old"}},
    {"SaveCreature",         &G::guardarFicha,          {"Saga", "Encounters", "Old", "Ogre"}},
    {"SaveDrone",            &G::guardarFichaDrone,     {"Saga", "Drones", "Old"}},
    {"LeaveDrone",           &G::cambioDroneAtras,      {"Saga", "Drones", "Old", "Unlock", "Name", "=new"}},
    {"SaveStarship",         &G::guardarFichaStarship,  {"Saga", "Starships", "Old"}},
    {"LeaveStarship",        &G::cambioStarshipAtras,   {"Saga", "Starships", "Old"}},

    {"AddCreature",          &G::crearEnemigoEncuentro, {"Saga", "Encounters", "Old", "New creature", "=New"}},
    {"StoreGroup",           &G::annadirEncuentro,      drawnGroup + QStringList{"Save as encounter", "=New"}},
    {"StoreCards",           &G::annadirEncuentroEC,    drawnGroup + QStringList{"Save and leave", "=New"}},
};
// clang-format on

/// Each attempt runs in a copy of the process, made when the scene is ready for the handler.
class InterruptedWrite : public AppTest, public testing::WithParamInterface<Write>
{
protected:
    /// How an attempt ended. As exit codes they keep clear of the sanitizers' own.
    enum Outcome { Undisturbed = 10, Survived, Wrong, Killed };

    // Brings the disk and the scene to the point where act() is all that is left to do. The files
    // are written before start(), so that the app finds them when it starts.
    void prepare()
    {
        // The scene has to exist before act() can pass its root to start(). The list is removed
        // afterwards, so that act() finds none, as on a first start.
        if (!write.handler) {
            start();
            data.remove("Campanna.data");
            return;
        }
        const QByteArray oldText = QByteArray("old\n").repeated(200);
        data.write("Campanna.data", "Saga\n");
        for (const KindInfo &info : allKinds()) {
            const QString section = QString("Saga/") + info.folder;
            data.write(section + ".data", "Old\n");
            // The file of an encounter is itself a list, naming its creatures, so it needs a name
            // whose sheet exists, which is written below.
            data.write(section + "/Old.data", info.kind == EncounterKind ? "Ogre\n" : oldText);
        }
        data.write("Saga/Encounters/Old/Ogre.data", oldText);
        data.write("Saga/Notes/Unlisted.data", oldText);
        data.write("Unlisted/Notes.data", "Old\n");
        data.write("Unlisted/Notes/Old.data", oldText);

        start();
        for (const QString &step : write.way) {
            // The "=" is looked for first, so typed text may itself contain " > ".
            if (step.startsWith('='))
                type(step.mid(1));
            else if (const QStringList choice = step.split(" > "); choice.size() == 2)
                choose(choice[0], choice[1]);
            else
                tap(step);
        }
    }

    void act()
    {
        if (write.handler)
            (gameManager().*write.handler)();
        else
            gameManager().start(item(sceneRootName));
    }

    /// Puts the disk back as it was before, then runs `attempt` in a child process.
    Outcome inChild(const std::function<Outcome()> &attempt)
    {
        // The paths come sorted, so a folder is made again before the files in it. A path in the
        // differences may be missing now, or gone along with its folder, which is why has() is
        // asked each time. A changed file is removed and then written anew.
        for (const QString &path : differences(data.snapshot(), before)) {
            if (data.has(path))
                data.remove(path);
            if (before.contains(path))
                path.endsWith('/') ? data.makeFolder(path) : data.write(path, before.at(path));
        }
        // Output still in the buffer would be copied into the child and printed twice.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            // A child that hangs is ended by SIGALRM, which counts as Wrong below because it is
            // not SIGKILL.
            alarm(120);
            const Outcome outcome = attempt();
            std::fflush(stdout);
            // Failures recorded in the child stay in its memory, so the exit code has to report
            // them. _exit() skips the destructors and exit handlers, which would otherwise clean
            // up things the parent still uses; it flushes nothing either, hence the fflush()
            // before it.
            _exit(HasFailure() ? Wrong : outcome);
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status))
            return WTERMSIG(status) == SIGKILL ? Killed : Wrong;
        const int code = WEXITSTATUS(status);
        // Any other code, such as that of a sanitizer or of an early exit, becomes Wrong.
        return code == Undisturbed || code == Survived ? Outcome(code) : Wrong;
    }

    // Runs in the child. With Kills it returns only if the fault was never reached, so the checks
    // after the block concern an operation that failed. They hold the app to what it told the
    // user.
    Outcome actWithFault(int operation, FileFault::Effect effect, const Panel &messageBox)
    {
        // Taken before the write, to tell later whether the app has moved on.
        const QString screen = shown().first();
        {
            // The fault ends with this block, so neither the snapshot nor the second try below is
            // counted or disturbed.
            const FileFault fault(data.root(), operation, effect);
            act();
            if (!fault.hasStruck())
                return Undisturbed;
        }
        const Snapshot disk = data.snapshot();
        // With no message, or a different one, the user must take the write for done, so the disk
        // has to match the undisturbed run completely, leftovers included.
        if (top() != "canvasMensaje" || messageBox.text(0) != write.failureMessage()) {
            EXPECT_EQ(differences(disk, after), QStringList()) << "reported as a success";
        } else if (write.isDeletion() && listedFiles(disk) == listedFiles(after)) {
            // The entry is off its list but some of its files could not be deleted. The message is
            // right, yet the screen must not go on offering the entry.
            EXPECT_NE(shown().first(), screen) << "still shows what is off its list";
        } else if (write.handler) { // A first start may make its list and then fail to read it.
            // In the remaining cases a reported failure must have changed nothing, on the disk or
            // on the screen, so that simply trying again gives the full result.
            EXPECT_EQ(differences(disk, before), QStringList()) << "reported as a failure";
            EXPECT_EQ(shown().first(), screen);
            act();
            EXPECT_EQ(differences(data.snapshot(), after), QStringList()) << "on a second try";
        }
        return Survived;
    }

    // Runs in the parent, on what a failed or killed child left behind. What the lists lead to
    // must be wholly old or wholly new, never a mixture. Files off the lists are judged one by one
    // below.
    void expectOldOrNew(const Snapshot &disk) const
    {
        const Snapshot listed = listedFiles(disk);
        EXPECT_TRUE(listed == listedFiles(before) || listed == listedFiles(after))
            << "unlike before: "
            << differences(listed, listedFiles(before)).join(", ").toStdString()
            << "; unlike after: "
            << differences(listed, listedFiles(after)).join(", ").toStdString();
        const QStringList notNew = differences(disk, after);
        for (const QString &path : differences(disk, before)) {
            // A path known to neither snapshot, such as a temporary file, may stay behind. One
            // that was there before may differ from its old bytes only by having the new ones:
            // half of the new text would differ from both and fail.
            const bool isLeftover = !before.contains(path) && !after.contains(path);
            EXPECT_TRUE(isLeftover || !notNew.contains(path)) << path.toStdString();
        }
    }

    /// Reads the folder as the next start would.
    void expectEveryListedNameToOpen() const
    {
        // A new store has nothing in memory from the scene, so it sees just what is on the disk.
        CampaignStore store(data.root());
        ASSERT_TRUE(store.loadCampaigns());
        for (const QString &campaign : store.listaCampannas()) {
            ASSERT_TRUE(store.openCampaign(campaign));
            for (const KindInfo &info : allKinds()) {
                for (const QString &entry : store.entries(info.kind))
                    ASSERT_TRUE(readEntry(store.entryFile(info.kind, entry)));
            }
            for (const QString &encounter : store.entries(EncounterKind)) {
                // The loop above has already opened this file, so the roster can be dereferenced.
                const auto roster = readEntry(store.entryFile(EncounterKind, encounter));
                for (const QString &creature : *roster)
                    ASSERT_TRUE(readEntry(store.creatureSheet(encounter, creature)));
            }
        }
    }

    const Write &write = GetParam();
    Snapshot before, after;
};

INSTANTIATE_TEST_SUITE_P(Resilience, InterruptedWrite, testing::ValuesIn(writes),
                         [](const auto &info) { return info.param.name; });

TEST_P(InterruptedWrite, LeavesTheOldOrTheNewWhereverItFailsOrIsKilled)
{
    prepare();
    // Taken only now, because starting the app and tapping through it may write files too.
    before = data.snapshot();
    // The trial run without a fault. Its child changes the real folder, so the parent can read the
    // result from there.
    ASSERT_EQ(inChild([this] { return act(), Undisturbed; }), Undisturbed);
    after = data.snapshot();
    // If the write changed nothing, old and new would be the same and the checks below would prove
    // little.
    ASSERT_NE(after, before);
    const Panel messageBox = panel("canvasMensaje");

    for (const auto effect : {FileFault::Fails, FileFault::Kills}) {
        int operation = 1;
        // The number of operations is not known beforehand; the first attempt that ends
        // undisturbed shows it. With 9 operations, attempts 1 to 9 are struck and the tenth leaves
        // the loop.
        for (;; ++operation) {
            SCOPED_TRACE(testing::Message() << (effect == FileFault::Kills ? "killed" : "failed")
                                            << " at operation " << operation);
            const Outcome outcome =
                inChild([&] { return actWithFault(operation, effect, messageBox); });
            if (outcome == Undisturbed)
                break;
            ASSERT_EQ(outcome, effect == FileFault::Kills ? Killed : Survived);
            expectOldOrNew(data.snapshot());
            expectEveryListedNameToOpen();
            // A failed ASSERT in a helper returns only from that helper, so the test has to stop
            // here itself.
            ASSERT_FALSE(HasFailure());
        }
        // The last attempt ran to its end with a fault that never struck, so it must give the same
        // result as the trial run.
        EXPECT_EQ(data.snapshot(), after);
        // Passing takes at least 4 struck operations. With fewer, the loop would end early and the
        // test would pass without having tried much.
        EXPECT_GT(operation, 4) << "Qt no longer calls the functions that FileFault defines";
        RecordProperty("operations", operation - 1);
    }
}

} // namespace
} // namespace gm::test
