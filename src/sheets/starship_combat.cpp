/*
 * Adds up the bonuses on the starship's attack page and rolls its gunnery check and weapons. A
 * table ties each total's text to its run of inputs and its base. The gunnery check reads the
 * inputs again instead of the shown total, so a total left standing from earlier bonuses does not
 * enter the roll.
 */
#include "sheets/starship_combat.h"

#include "sheets/sheet_rolls.h"

#include <numeric>

namespace gm {
namespace {

// A run of neighbouring inputs: {4, 4} covers 4 to 7 and {8, 5} covers 8 to 12.
struct Inputs
{
    int first;
    int count;
};

constexpr Inputs starshipDefenceBonuses1{0, 4};
constexpr Inputs starshipDefenceBonuses2{4, 4};
constexpr Inputs gunneryBonuses{8, 5};

/// A text that shows `base` plus the sum of some bonuses.
struct Total
{
    int text;
    Inputs bonuses;
    qint64 base;

    qint64 of(const QList<int> &values) const
    {
        // The sum takes the type of `base`, 64 bits, so five bonuses of 2147483647 give
        // 10737418235 without overflow.
        return std::accumulate(values.begin(), values.end(), base);
    }
};

constexpr Total starshipDefenceTotal1{.text = 14, .bonuses = starshipDefenceBonuses1, .base = 10};
constexpr Total starshipDefenceTotal2{.text = 30, .bonuses = starshipDefenceBonuses2, .base = 10};
constexpr Total gunneryTotal{.text = 58, .bonuses = gunneryBonuses, .base = 0};
constexpr Total totals[] = {starshipDefenceTotal1, starshipDefenceTotal2, gunneryTotal};

/// A weapon's inputs, counted from its number of dice.
enum WeaponRow { weaponName = -1, weaponDice, weaponFaces, weaponMultiplier, weaponNumberCount };

} // namespace

StarshipCombat::StarshipCombat(const Scene &scene, RandomSource &random, RollHistory &history)
    : m_random(random)
    , m_history(history)
    , m_page(scene.item("canvasStarshipAtaque"))
{
}

void StarshipCombat::updateTotals()
{
    for (const Total &total : totals) {
        if (const auto bonuses = m_page.numbers(total.bonuses.first, total.bonuses.count))
            m_page.setText(total.text, QString::number(total.of(*bonuses)));
    }
}

void StarshipCombat::renewTotals()
{
    // Marked unknown first, since updateTotals() skips a total whose bonuses cannot be read and
    // would leave the previous sheet's number.
    for (const Total &total : totals)
        m_page.setText(total.text, unknownNumber);
    updateTotals();
}

void StarshipCombat::rollGunnery()
{
    const auto bonuses = m_page.numbersOrReveal(gunneryBonuses.first, gunneryBonuses.count);
    if (!bonuses)
        return;
    // Five bonuses can add up to more than 32 bits; the roll then refuses, and says so.
    m_history.announce(checkText("Gunnery Check: ", gunneryTotal.of(*bonuses), rollD20(m_random)),
                       RollHistory::LineFeed);
}

void StarshipCombat::rollWeapon(int diceField)
{
    const std::optional<QList<int>> numbers = m_page.numbersOrReveal(diceField, weaponNumberCount);
    if (!numbers || !m_page.hasInput(diceField + weaponName))
        return;
    // An empty multiplier counts as 1, while a typed 0 stays 0 and makes the total 0.
    const bool hasMultiplier = !m_page.input(diceField + weaponMultiplier).isEmpty();
    // `gm::` is needed because the member of the same name hides the free function.
    m_history.announce(gm::rollWeapon(m_page.input(diceField + weaponName),
                                      {numbers->at(weaponDice), numbers->at(weaponFaces)},
                                      hasMultiplier ? numbers->at(weaponMultiplier) : 1, m_random),
                       RollHistory::LineFeed);
}

} // namespace gm
