/*
 * Drives the app by taps through its screens and calls the visitor at each stop, so that different
 * tests can look at the same places. The tour starts once with no data and once with the sample
 * campaign, then runs four parts, each of which begins and ends at the campaign's menu. The taps
 * form one path: each relies on the screen the one before it left open.
 */
#include "layout/tour.h"

#include "layout/sample_campaign.h"

namespace gm::test {
namespace {

using Visit = std::function<void(const QString &)>;

/// Taps a control, visits where it leads, and comes back.
void peek(AppRig &rig, const Visit &visit, const QString &control, const QString &name)
{
    // Fits only places that a single Escape closes again; the caller then goes on from where it
    // was.
    rig.tap(control);
    visit(name);
    rig.press(Qt::Key_Escape);
}

void backToMenu(AppRig &rig)
{
    // The limit of six presses keeps a screen that will not close from holding the test forever.
    for (int presses = 0; presses < 6 && rig.top() != "canvasMenu"; ++presses)
        rig.press(Qt::Key_Escape);
}

void tourTexts(AppRig &rig, const Visit &visit)
{
    // The first entry spells out its type so that the bare lists after it can take the same one.
    for (const auto &[section, entry, name] : {std::tuple{"Events", "The relay goes dark", "event"},
                                               {"Locations", "Tarsus Station", "location"},
                                               {"Player help", "Fighting in zero gravity", "help"},
                                               {"My Rules", "Last stand", "rule"}}) {
        rig.tap(section);
        peek(rig, visit, entry, name);
        backToMenu(rig);
    }
    rig.tap("Notes");
    rig.tap(veryLongName());
    rig.tap(rig.panel("canvasNotes").shownTextItems().first());
    visit("note");
    peek(rig, visit, "Edit Text", "note-editor");
    backToMenu(rig);
}

void tourSheets(AppRig &rig, const Visit &visit)
{
    rig.tap("Players");
    visit("players");
    peek(rig, visit, "New player", "new-player");
    peek(rig, visit, "Import", "import");
    rig.tap("Kessa Vorn");
    visit("character");
    peek(rig, visit, "Roll DEX", "check");
    rig.tap("Next page");
    visit("attacks");
    // Scripts a 20 for the roll that follows, so that the critical hit does not depend on luck.
    rig.random.script({20});
    peek(rig, visit, "Roll attack 1", "critical-hit");
    rig.tap("Next page");
    visit("spells");
    peek(rig, visit, "Show all of Effect", "whole-value");
    rig.tap("Previous page");
    // Unlocked on the attacks page, then visited in the order attacks, spells, character, which is
    // why two steps back follow the spells.
    rig.tap("Unlock");
    rig.fill("Range", "far");
    visit("attacks-unlocked");
    rig.tap("Next page");
    visit("spells-unlocked");
    rig.tap("Previous page");
    rig.tap("Previous page");
    visit("character-unlocked");
    backToMenu(rig);

    rig.tap("Drones");
    rig.tap("Sprocket");
    visit("drone");
    peek(rig, visit, "Next page", "drone-attacks");
    backToMenu(rig);

    rig.tap("Starships");
    rig.tap("Second Chance");
    visit("starship");
    rig.tap("Next page");
    visit("starship-systems");
    rig.tap("Next page");
    visit("starship-combat");
    rig.tap("Roll weapon 3");
    rig.takeMessage();
    rig.tap("Unlock");
    visit("starship-combat-unlocked");
    backToMenu(rig);
}

void tourDice(AppRig &rig, const Visit &visit)
{
    rig.tap("Dice");
    rig.fill("d6", "3");
    rig.fill("d20", "1");
    visit("dice");
    rig.tap("Roll");
    rig.takeMessage();
    peek(rig, visit, "History", "history");
    // With the 3 and the 1 filled in above, this makes 3 + 1 + 996 = 1000 dice.
    rig.fill("d100", "996");
    peek(rig, visit, "Roll", "thousand-dice");
    peek(rig, visit, "History", "history-long");
    backToMenu(rig);
}

void tourEncounters(AppRig &rig, const Visit &visit)
{
    rig.tap("Encounters");
    rig.tap("Ambush at dock 9");
    visit("roster");
    peek(rig, visit, "New creature", "new-creature");
    backToMenu(rig);

    rig.tap("Encounter calculator");
    rig.tap("Add player");
    rig.tap("Add player");
    rig.tap("Padlock, open");
    rig.tap("PW");
    rig.fill("Players", "5");
    rig.fill("Party level", "7");
    rig.fill("Max. enemies*", "6");
    rig.choose("Difficulty", "Challenging");
    visit("calculator");
    peek(rig, visit, "Planet", "planets");
    // Set before the calculation, so that its random choice is the same in every run.
    rig.random.script({6});
    rig.tap("Calculate");
    visit("results");
    peek(rig, visit, "Save as encounter", "save-group");
    peek(rig, visit, "Save and leave", "save-cards");
    backToMenu(rig);
}

// Searches depth first, in the order of the children, and returns the first visible flickable. A
// hidden item ends its branch, so a flickable on a hidden page is not found. One nested inside
// another is not reached either, since the outer one is returned first.
QQuickItem *firstFlickable(QQuickItem *item)
{
    if (!item->isVisible() || item->inherits("QQuickFlickable"))
        return item->isVisible() ? item : nullptr;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = firstFlickable(child))
            return found;
    }
    return nullptr;
}

} // namespace

// GoogleTest allows only letters, digits and underscores in such names, hence the "x". The index
// in the parameter is not used, so a caller may pass any.
std::string windowName(const testing::TestParamInfo<QSize> &window)
{
    return std::to_string(window.param.width()) + 'x' + std::to_string(window.param.height());
}

void tour(AppRig &rig, QSize window, const Visit &visit)
{
    rig.start(window);
    visit("first-start");
    peek(rig, visit, "New campaign", "new-campaign");

    writeSampleCampaign(rig.data);
    // Started again after the files are written, so that the app meets them from its first screen
    // on.
    rig.start(window);
    visit("campaigns");
    rig.tap("One-shots");
    peek(rig, visit, "Player help", "empty-section");
    peek(rig, visit, "History", "history-empty");
    // Escape closes the question without an answer, and the tour goes on.
    peek(rig, visit, "Delete campaign", "delete-campaign");
    rig.tap("Back");
    rig.tap("The Ashen Relay");
    visit("menu");
    // A new part must also return to the menu at its end, as the next one taps a menu entry first.
    for (const auto part : {tourTexts, tourSheets, tourDice, tourEncounters})
        part(rig, visit);
}

QQuickItem *scrollingArea(const AppRig &rig)
{
    return firstFlickable(rig.item(rig.top()));
}

} // namespace gm::test
