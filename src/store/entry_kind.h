#pragma once

#include <QStringList>

#include <span>

namespace gm {

/// The sections of a campaign. The scene's buttons pass these numbers; 0 is no section.
enum EntryKind {
    PlayerKind = 1,
    NPCKind,
    EncounterKind,
    EventKind,
    LocationKind,
    HelpKind,
    RuleKind,
    NoteKind,
    DroneKind,
    StarshipKind,
};

/// The entry names of one campaign, each list in creation order.
struct EntryLists
{
    QStringList listaPlayer, listaNPC, listaEncuentros, listaEvents, listaLocations, listaRules,
        listaHelp, listaNotes, listaDrone, listaStarship;
};

/// Everything that differs from one kind of entry to the next.
struct KindInfo
{
    EntryKind kind;
    /// The folder of the entry files. With ".data" behind it, the list file.
    const char *folder;
    QStringList EntryLists::*list;
    const char *indexTitle;
    const char *dialogTitle;
    const char *rowTemplate;
    const char *rowNamePrefix;
};

std::span<const KindInfo> allKinds();

/// Null for a number that is no kind.
const KindInfo *kindInfo(int section);

} // namespace gm
