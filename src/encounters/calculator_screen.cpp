/*
 * Runs the encounter calculator's screen. loadCatalogue() fills the buckets and drop-downs once,
 * and open() resets the form. calculate() then turns the inputs into a challenge, filters the
 * buckets, draws a group within the budget and passes it to the results screen, or shows a message
 * when it cannot.
 */
#include "encounters/calculator_screen.h"

#include "encounters/group_generator.h"
#include "ui/rectangle.h"

namespace gm {
namespace {

// Positions of the inputs on the screen; the last name is the number of them that calculate()
// reads.
enum Input { playersField, partyLevelField, maxEnemiesField, numberCount };

constexpr int difficultyDropdown = 0;
/// The `filterColumns` follow the difficulty, in their order.
constexpr int firstFilterDropdown = 1;
/// Option 0 of every drop-down: no difficulty, or no filter.
constexpr int nothingChosen = 0;

constexpr float playerRowPitch = 120;

} // namespace

CalculatorScreen::CalculatorScreen(const Scene &scene, ResultsScreen &results, RandomSource &random,
                                   ShowMessage showMessage)
    : m_results(results)
    , m_random(random)
    , m_showMessage(std::move(showMessage))
    , m_screen(scene.item("canvasEncounter"))
    , m_menu(scene.item("canvasMenu"))
    , m_playerRows(scene.item("contenedorEncounter"), scene.item("contenedorEncounter"))
    , m_playerRowTemplate(scene.rowTemplate("jugadorLevel"))
{
}

// Must run before calculate(), which has no creatures to draw from until the buckets are filled.
void CalculatorScreen::loadCatalogue()
{
    m_listaEnemies = makeBuckets(enemyCatalogue());
    int dropdown = firstFilterDropdown;
    for (const FilterColumn &column : filterColumns)
        m_screen.setOptions(dropdown++, filterOptions(enemyCatalogue(), column));
}

void CalculatorScreen::open()
{
    m_menu.hide();
    m_screen.clearInputs();
    // This includes the difficulty, so calculate() refuses until one is chosen again.
    for (int dropdown = 0; dropdown < m_screen.dropdownCount(); ++dropdown)
        m_screen.select(dropdown, nothingChosen);
    m_screen.call("scrollToTop");
    m_screen.show();
}

void CalculatorScreen::close()
{
    m_menu.show();
    hide();
}

void CalculatorScreen::addPlayerRow()
{
    // Rows go downwards with falling y: the first at -180, the next at -300, then -420. The
    // container grows by the same 120 for each.
    setLocalY(*m_playerRows.append(m_playerRowTemplate).item(), m_iniPlayerLevel);
    m_iniPlayerLevel -= playerRowPitch;
    m_playerRows.setHeight(m_playerRows.height() + playerRowPitch);
    // The new row's field is one more input to empty at the next opening.
    m_screen = Panel(m_screen.item());
}

void CalculatorScreen::calculate()
{
    const int difficulty = m_screen.selectedIndex(difficultyDropdown);
    if (difficulty == nothingChosen) {
        m_showMessage("Select a difficulty");
        return;
    }
    const std::optional<QList<int>> numbers = m_screen.numbersOrReveal(playersField, numberCount);
    if (!numbers)
        return;
    const bool hasMaximum = !m_screen.input(maxEnemiesField).isEmpty();
    // An empty field means one enemy, whereas a number below 1 is refused.
    const int maximum = hasMaximum ? numbers->at(maxEnemiesField) : 1;
    if (maximum < 1) {
        m_showMessage("Insert a valid number of enemies");
        return;
    }

    const Challenge challenge =
        challengeFor(numbers->at(playersField), numbers->at(partyLevelField), difficulty);
    // Filtering returns a new set of buckets, so m_listaEnemies stays complete for the next
    // calculation.
    const Buckets buckets = filter().filteredBuckets(m_listaEnemies);
    if (const auto group = drawGroup(buckets, challenge.budget, maximum, m_random))
        m_results.show(challenge, *group);
    else
        m_showMessage("No creatures match these filters");
}

CreatureFilter CalculatorScreen::filter() const
{
    CreatureFilter filter;
    // The toggle's position is also the position in `sourceCodes`, so the two orders must agree.
    for (int sourceToggle = 0; sourceToggle < std::ssize(filter.sources); ++sourceToggle)
        filter.sources[sourceToggle] = m_screen.isToggleOn(sourceToggle);
    for (int i = 0; i < std::ssize(filter.values); ++i) {
        // Option 0 leaves the value unset; otherwise a text such as "Any Size" would be compared
        // with the creatures' own sizes and match none.
        if (m_screen.selectedIndex(firstFilterDropdown + i) != nothingChosen)
            filter.values[i] = m_screen.selectedText(firstFilterDropdown + i);
    }
    return filter;
}

} // namespace gm
