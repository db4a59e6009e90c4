#include "sheets/starship_combat.h"

#include "sheets/sheet_rolls.h"

#include <numeric>

namespace gm {
namespace {

struct Inputs
{
    int first;
    int count;
};

constexpr Inputs starshipDefenceBonuses1{0, 4};
constexpr Inputs starshipDefenceBonuses2{4, 4};
constexpr Inputs gunneryBonuses{8, 5};
constexpr int bonusInputCount = gunneryBonuses.first + gunneryBonuses.count;

/// A text that shows `base` plus the sum of some bonuses.
struct Total
{
    int text;
    Inputs bonuses;
    qint64 base;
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
    const std::optional<QList<int>> bonuses = m_page.numbers(0, bonusInputCount);
    if (!bonuses)
        return;
    for (const Total &total : totals) {
        const auto first = bonuses->begin() + total.bonuses.first;
        m_page.setText(
            total.text,
            QString::number(std::accumulate(first, first + total.bonuses.count, total.base)));
    }
}

void StarshipCombat::renewTotals()
{
    for (const Total &total : totals)
        m_page.setText(total.text, unknownNumber);
    updateTotals();
}

void StarshipCombat::rollGunnery()
{
    // Five bonuses can add up to more than 32 bits; the roll then refuses, and says so.
    bool isNumber = false;
    const qint64 bonus = m_page.text(gunneryTotal.text).toLongLong(&isNumber);
    if (isNumber) {
        m_history.announce(checkText("Gunnery Check: ", bonus, rollD20(m_random)),
                           RollHistory::LineFeed);
    }
}

void StarshipCombat::rollWeapon(int diceField)
{
    const std::optional<QList<int>> numbers = m_page.numbers(diceField, weaponNumberCount);
    if (!numbers || !m_page.hasInput(diceField + weaponName))
        return;
    const bool hasMultiplier = !m_page.input(diceField + weaponMultiplier).isEmpty();
    m_history.announce(gm::rollWeapon(m_page.input(diceField + weaponName),
                                      {numbers->at(weaponDice), numbers->at(weaponFaces)},
                                      hasMultiplier ? numbers->at(weaponMultiplier) : 1, m_random),
                       RollHistory::LineFeed);
}

} // namespace gm
