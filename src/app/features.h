/*
 * Holds the screens and their shared state side by side, as plain members around one scene, one
 * store and one message function. Members are built in the order they are declared and destroyed
 * in reverse, so each must stand below those that its constructor uses.
 */
#pragma once

#include "app/message_box.h"
#include "app/services.h"
#include "dice/dice_screen.h"
#include "encounters/group_storing.h"
#include "encounters/roster.h"
#include "import/import_dialog.h"
#include "sheets/starship_combat.h"
#include "sheets/stat_rolls.h"
#include "store/campaign_screens.h"
#include "store/entry_creation.h"
#include "store/text_entry_view.h"

namespace gm {

/// Every feature with its state, wired to the loaded scene and to one another.
struct Features
{
    // Callbacks keep the address of this object, which a copy or a move would leave pointing at
    // the old one.
    Q_DISABLE_COPY_MOVE(Features)

    Features(QQuickItem *sceneRoot, const Services &services);

    Scene scene;
    MessageBox messageBox;
    ShowMessage showMessage;

    CampaignStore store;
    CampaignScreens campaigns;
    SectionIndex sectionIndex;
    EntryContext context;
    TextEntryView events, locations, help, rules, notes;

    RollHistory rollHistory;
    DiceScreen dice;

    // One state for the three sheets and for both sets of stat rolls, so it stands above them all.
    SheetState sheetState;
    StatRolls characterRolls, droneRolls;
    StarshipCombat starshipCombat;
    CharacterSheet character;
    SheetView drone, starship;

    Roster roster;
    ResultsScreen results;
    CalculatorScreen calculator;
    GroupStoring groupStoring;

    ImportDialog importDialog;

    EntryCreation creation;
};

} // namespace gm
