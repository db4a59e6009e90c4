#pragma once

#include "store/entry_kind.h"
#include "store/outcomes.h"

#include <optional>

namespace gm {

class FileTransaction;

/// One creature of an encounter: its name in the roster and the lines of its sheet.
struct CreatureFile
{
    QString name;
    QStringList lines;
};

/// The campaigns on disk, and the lists of the open one.
///
/// A listed name always has its files: they are written before the list and removed after it. A
/// list changes in memory only once it has changed on disk. A name read from a list may be
/// anything; where it cannot be a safe path its paths are empty, and only its line is ever touched.
class CampaignStore
{
public:
    explicit CampaignStore(const QString &dataRoot);

    /// Reads the campaign list, creating it when missing. After a failure it is never rewritten.
    [[nodiscard]] bool loadCampaigns();
    const QStringList &listaCampannas() const { return m_listaCampannas; }
    [[nodiscard]] Creation createCampaign(const QString &name);
    /// Fails, changing nothing, when one of the campaign's lists exists but cannot be read.
    [[nodiscard]] bool openCampaign(const QString &name);
    [[nodiscard]] Deletion deleteOpenCampaign();

    const QStringList &entries(EntryKind kind) const { return m_lists.*kindInfo(kind)->list; }
    /// `creatures` are the sheets that go into a new encounter's folder.
    [[nodiscard]] Creation createEntry(EntryKind kind, const QString &name,
                                       const QStringList &lines,
                                       const QList<CreatureFile> &creatures = {});
    [[nodiscard]] Deletion deleteEntry(EntryKind kind, const QString &name);
    /// Writes the creature's sheet, then `roster`, which names it, as the encounter's file.
    [[nodiscard]] bool addCreature(const QString &encounter, const CreatureFile &creature,
                                   const QStringList &roster);

    QString entryFile(EntryKind kind, const QString &name) const;
    QString creatureSheet(const QString &encounter, const QString &creature) const;

    /// Names the file of the entry that is in view; empty for one that can have no file.
    void setOpenEntry(const QString &path) { m_directorioFicha = path; }
    bool openEntryHasFile() const { return !m_directorioFicha.isEmpty(); }
    [[nodiscard]] bool writeOpenEntry(const QStringList &lines) const;

private:
    QString campaignFolder(const QString &name) const;
    QString kindFolder(EntryKind kind) const;
    QString encounterFolder(const QString &name) const;
    bool collidesWithAnEncounter(const QString &name) const;
    bool makeKindFolder(FileTransaction &files, EntryKind kind) const;
    bool writeCreatures(FileTransaction &files, const QString &encounter,
                        const QList<CreatureFile> &creatures) const;

    QString m_dataRoot;
    QString m_directorio;
    bool m_campaignsLoaded = false;
    QStringList m_listaCampannas;
    QString m_nombreCampanna;
    EntryLists m_lists;
    QString m_directorioFicha;
};

/// The lines of an entry's file, or `blank` for an entry that can have no file: that one must
/// still open, since its delete button is in its view. Nothing when the file cannot be read.
std::optional<QStringList> readEntry(const QString &path, const QStringList &blank = {});

} // namespace gm
