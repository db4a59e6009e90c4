/*
 * Keeps each campaign as a folder below the data root, with text files that list the campaigns and
 * the entries of each kind. Creation makes folders and files through a `FileTransaction`, writes
 * the list last and commits only then; an earlier failure returns with the transaction
 * uncommitted. Deletion runs the other way, from the list to the files. `openCampaign` sets the
 * name from which the entry paths are built, so it comes before any work on entries. A name that
 * fails its check gives an empty path, which `pathIn` passes on to the paths built from it.
 */
#include "store/campaign_store.h"

#include "platform/file_system.h"
#include "platform/file_transaction.h"
#include "platform/text_file.h"
#include "store/names.h"

#include <QDir>

#include <algorithm>

namespace gm {
namespace {

const QString suffix = QStringLiteral(".data");

/// Empty when `folder` is, so that an unsafe name anywhere in a path leaves no path at all.
QString pathIn(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? QString() : folder + '/' + name;
}

QString entryListFile(const QString &campaignFolder, EntryKind kind)
{
    // For the campaign folder "/d/Camp" and `NPCKind` this is "/d/Camp/NPC.data", beside the entry
    // folder "/d/Camp/NPC".
    return pathIn(campaignFolder, kindInfo(kind)->folder + suffix);
}

std::optional<QStringList> readList(const QString &path)
{
    // A missing list counts as empty, so a campaign that lacks one still opens. Nothing is
    // returned only when `readLines` fails on a list that is there.
    return path.isEmpty() || isMissing(path) ? QStringList() : readLines(path);
}

/// Appends a name to a list on disk and, with that done, in memory.
Creation listName(FileTransaction &files, const QString &path, QStringList &list,
                  const QString &name)
{
    // The list is the last write that can fail. Committing before it could leave files that no
    // list names.
    if (!writeLines(path, list + QStringList{name}))
        return Creation::Failed;
    files.commit();
    list << name;
    return Creation::Created;
}

/// Takes a name off a list, then removes its file and its folder; either path may be empty.
Deletion unlistName(const QString &path, QStringList &list, const QString &name,
                    const QString &file, const QString &folder)
{
    QStringList remaining = list;
    // Works on a copy, so a failed write leaves the list in memory as it was. A name that is not
    // listed fails here, before anything is written or removed.
    if (!remaining.removeOne(name) || !writeLines(path, remaining))
        return Deletion::Failed;
    list = remaining;
    // A list edited by hand can hold a name twice; the other line still needs the files.
    if (list.contains(name))
        return Deletion::Deleted;
    // Both removals are tried before their results are joined, so a folder that stays does not
    // keep the file from being removed.
    const bool folderGone = folder.isEmpty() || removeFolder(folder);
    const bool fileGone = file.isEmpty() || removeFile(file);
    return folderGone && fileGone ? Deletion::Deleted : Deletion::FilesRemain;
}

} // namespace

CampaignStore::CampaignStore(const QString &dataRoot)
    : m_dataRoot(dataRoot)
    , m_directorio(pathIn(dataRoot, campaignListName))
{
}

bool CampaignStore::loadCampaigns()
{
    if (isMissing(m_directorio) && !(QDir().mkpath(m_dataRoot) && writeLines(m_directorio, {})))
        return false;
    const std::optional<QStringList> names = readLines(m_directorio);
    // While this is false, `createCampaign` refuses to write. Otherwise the empty list in memory
    // plus one name would replace a list that merely could not be read.
    m_campaignsLoaded = names.has_value();
    m_listaCampannas = names.value_or(QStringList());
    return m_campaignsLoaded;
}

Creation CampaignStore::createCampaign(const QString &name)
{
    if (!isCampaignName(name))
        return Creation::InvalidName;
    if (m_listaCampannas.contains(name))
        return Creation::Duplicate;

    // A folder that is already there is taken as it is, and only what it lacks is added.
    const QString folder = campaignFolder(name);
    FileTransaction files;
    const auto makeFolder = [&](const KindInfo &info) {
        return files.makeFolder(pathIn(folder, info.folder));
    };
    const auto makeList = [&](const KindInfo &info) {
        const QString path = entryListFile(folder, info.kind);
        // A list that is already there keeps its lines. One that is not missing but that `exists`
        // does not find makes the creation fail.
        return isMissing(path) ? files.writeLines(path, {}) : QFileInfo::exists(path);
    };
    // The order matters: the loaded flag is tested before anything is made on disk, then come the
    // campaign folder, the kind folders in it and the lists. The first failure stops the rest.
    if (!m_campaignsLoaded || !files.makeFolder(folder)
        || !std::ranges::all_of(allKinds(), makeFolder)
        || !std::ranges::all_of(allKinds(), makeList))
        return Creation::Failed;
    return listName(files, m_directorio, m_listaCampannas, name);
}

bool CampaignStore::openCampaign(const QString &name)
{
    // Collected apart from the members, so that a failure at a later kind leaves the open campaign
    // and its lists untouched.
    EntryLists lists;
    for (const KindInfo &info : allKinds()) {
        const std::optional<QStringList> names =
            readList(entryListFile(campaignFolder(name), info.kind));
        if (!names)
            return false;
        lists.*info.list = *names;
    }
    m_nombreCampanna = name;
    m_lists = lists;
    return true;
}

Deletion CampaignStore::deleteOpenCampaign()
{
    // A campaign has no file of its own, only a folder, hence the empty file path.
    return unlistName(m_directorio, m_listaCampannas, m_nombreCampanna, {},
                      campaignFolder(m_nombreCampanna));
}

Creation CampaignStore::createEntry(EntryKind kind, const QString &name, const QStringList &lines,
                                    const QList<CreatureFile> &creatures)
{
    if (!isEntryName(name))
        return Creation::InvalidName;
    if (entries(kind).contains(name))
        return Creation::Duplicate;
    // Tested before the transaction starts, since the new encounter would otherwise write over the
    // other one's path.
    if (kind == EncounterKind && collidesWithAnEncounter(name))
        return Creation::Failed;

    FileTransaction files;
    // Each step needs the one before: the kind's folder holds the encounter's folder and the
    // entry's file. The name is listed only after all of them.
    if (!makeKindFolder(files, kind)
        || (kind == EncounterKind && !writeCreatures(files, name, creatures))
        || !files.writeLines(entryFile(kind, name), lines))
        return Creation::Failed;
    return listName(files, entryListFile(campaignFolder(m_nombreCampanna), kind),
                    m_lists.*kindInfo(kind)->list, name);
}

Deletion CampaignStore::deleteEntry(EntryKind kind, const QString &name)
{
    // A listed name such as "../x" gives empty paths here, so its line goes and no file is
    // touched.
    return unlistName(entryListFile(campaignFolder(m_nombreCampanna), kind),
                      m_lists.*kindInfo(kind)->list, name, entryFile(kind, name),
                      kind == EncounterKind ? encounterFolder(name) : QString());
}

bool CampaignStore::addCreature(const QString &encounter, const CreatureFile &creature,
                                const QStringList &roster)
{
    FileTransaction files;
    // The encounter is already listed, so its roster takes the place of the list: it is written
    // last, and the sheet is committed only once the roster names it.
    if (!writeCreatures(files, encounter, {creature})
        || !writeLines(entryFile(EncounterKind, encounter), roster))
        return false;
    files.commit();
    return true;
}

QString CampaignStore::entryFile(EntryKind kind, const QString &name) const
{
    return isEntryName(name) ? pathIn(kindFolder(kind), name + suffix) : QString();
}

QString CampaignStore::creatureSheet(const QString &encounter, const QString &creature) const
{
    // The check is looser than the one for entries because the suffix is added: a creature called
    // ".." gets the file "...data", which is an ordinary name. The encounter's name must still
    // pass the stricter check.
    return isCreatureName(creature) ? pathIn(encounterFolder(encounter), creature + suffix)
                                    : QString();
}

bool CampaignStore::writeOpenEntry(const QStringList &lines) const
{
    return openEntryHasFile() && writeLines(m_directorioFicha, lines);
}

QString CampaignStore::campaignFolder(const QString &name) const
{
    // Before any campaign is open the name is empty and fails the check, so the paths of kinds,
    // entries and encounters are empty too.
    return isCampaignName(name) ? pathIn(m_dataRoot, name) : QString();
}

QString CampaignStore::kindFolder(EntryKind kind) const
{
    return pathIn(campaignFolder(m_nombreCampanna), kindInfo(kind)->folder);
}

QString CampaignStore::encounterFolder(const QString &name) const
{
    return isEntryName(name) ? pathIn(kindFolder(EncounterKind), name) : QString();
}

/// The folder of the encounter "A.data" and the roster of "A" would be one path.
bool CampaignStore::collidesWithAnEncounter(const QString &name) const
{
    return std::ranges::any_of(entries(EncounterKind), [&](const QString &other) {
        // Tests both directions: a new "A" against an existing "A.data", and a new "A.data"
        // against an existing "A".
        return other == name + suffix || name == other + suffix;
    });
}

bool CampaignStore::makeKindFolder(FileTransaction &files, EntryKind kind) const
{
    const QString campaign = campaignFolder(m_nombreCampanna);
    // The campaign folder is made again if needed, since a campaign whose lists are missing opens
    // as an empty one.
    return !campaign.isEmpty() && files.makeFolder(campaign) && files.makeFolder(kindFolder(kind));
}

bool CampaignStore::writeCreatures(FileTransaction &files, const QString &encounter,
                                   const QList<CreatureFile> &creatures) const
{
    const QString folder = encounterFolder(encounter);
    // With no creatures `all_of` is true, so a new encounter still gets its empty folder. One
    // creature name that cannot be a path fails the whole call.
    return !folder.isEmpty() && files.makeFolder(folder)
        && std::ranges::all_of(creatures, [&](const CreatureFile &creature) {
               const QString path = creatureSheet(encounter, creature.name);
               return !path.isEmpty() && files.writeLines(path, creature.lines);
           });
}

std::optional<QStringList> readEntry(const QString &path, const QStringList &blank)
{
    return path.isEmpty() ? blank : readLines(path);
}

} // namespace gm
