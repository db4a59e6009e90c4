/*
 * Holds one table row per kind of entry, from which the store takes folders and lists and the
 * screens take titles and row templates. `allKinds` serves work on a whole campaign, `kindInfo`
 * the lookup of one section.
 */
#include "store/entry_kind.h"

namespace gm {
namespace {

using L = EntryLists;

// clang-format off
constexpr KindInfo kinds[] = {
    {PlayerKind,    "Players",    &L::listaPlayer,     "Players",              "New Player",    "botonPlayer",     "Player"},
    {NPCKind,       "NPC",        &L::listaNPC,        "NPCs",                 "New NPC",       "botonNPC",        "NPC"},
    {EncounterKind, "Encounters", &L::listaEncuentros, "Encounters",           "New Encounter", "botonEncuentros", "Encuentros"},
    {EventKind,     "Events",     &L::listaEvents,     "Events",               "New Event",     "botonEvents",     "Events"},
    {LocationKind,  "Locations",  &L::listaLocations,  "Locations",            "New Location",  "botonLocations",  "Locations"},
    {RuleKind,      "Rules",      &L::listaRules,      "My Rules",             "New Rule",      "botonRules",      "Rules"},
    {HelpKind,      "Help",       &L::listaHelp,       "Help for the players", "New Help",      "botonHelp",       "Help"},
    {NoteKind,      "Notes",      &L::listaNotes,      "Notes",                "New Note",      "botonNotes",      "Notes"},
    {DroneKind,     "Drone",      &L::listaDrone,      "Drone",                "New Drone",     "botonDrone",      "Drone"},
    {StarshipKind,  "Starship",   &L::listaStarship,   "Starship",             "New Starship",  "botonStarship",   "Starship"},
};
// clang-format on

} // namespace

// The table lives as long as the program, so the span and the pointers from `kindInfo` stay valid.
std::span<const KindInfo> allKinds()
{
    return kinds;
}

const KindInfo *kindInfo(int section)
{
    // Searched by number because the rows do not follow the enum: `HelpKind` is 6, but the sixth
    // row is Rules. Indexing with `section - 1` would swap the two.
    for (const KindInfo &info : kinds) {
        if (info.kind == section)
            return &info;
    }
    return nullptr;
}

} // namespace gm
