/*
 * Builds all features and ties them together, partly by passing one to another and partly by
 * callbacks. A sheet, for instance, does not know the rolls that depend on it, but calls a
 * function that renews their modifiers or totals.
 */
#include "app/features.h"

namespace gm {

// The callbacks capture `this` and look members up only when called, so none may be called before
// the members it uses are built. That is how `character` can reopen `roster`, although `roster` is
// built later and from `character`. The map at the end gives each kind the view that opens its new
// entries: players and NPCs share the character sheet, and a further kind needs a line of its own.
Features::Features(QQuickItem *sceneRoot, const Services &services)
    : scene(sceneRoot)
    , messageBox(scene)
    , showMessage([this](const QString &text) { messageBox.show(text); })
    , store(services.dataRoot)
    , campaigns(scene, store, showMessage)
    , sectionIndex(scene, store)
    , context{scene, store, sectionIndex, showMessage}
    , events(context, EventKind)
    , locations(context, LocationKind)
    , help(context, HelpKind)
    , rules(context, RuleKind)
    , notes(context, NoteKind)
    , rollHistory(scene, showMessage)
    , dice(scene, services.random, rollHistory)
    , characterRolls(scene, characterKind(), sheetState, services.random, rollHistory)
    , droneRolls(scene, droneKind(), sheetState, services.random, rollHistory)
    , starshipCombat(scene, services.random, rollHistory)
    , character(
          context, sheetState, [this] { characterRolls.renewModifiers(); },
          [this] { roster.reopen(); })
    , drone(context, sheetState, droneKind(), [this] { droneRolls.renewModifiers(); })
    , starship(context, sheetState, starshipKind(), [this] { starshipCombat.renewTotals(); })
    , roster(context, character)
    , results(scene)
    , calculator(scene, results, services.random, showMessage)
    , groupStoring(context, calculator, results)
    , importDialog(context, character, services.messagingClient, services.dataRoot)
    , creation(context,
               {{PlayerKind, &character},
                {NPCKind, &character},
                {EncounterKind, &roster},
                {EventKind, &events},
                {LocationKind, &locations},
                {HelpKind, &help},
                {RuleKind, &rules},
                {NoteKind, &notes},
                {DroneKind, &drone},
                {StarshipKind, &starship}})
{
}

} // namespace gm
