#include "sheets/starship_combat.h"

#include "sheets/sheet_rolls.h"

#include <numeric>

namespace gm {
namespace {

/// A text that shows `base` plus the sum of some consecutive inputs.
struct Total
{
    int text;
    int firstInput;
    int inputCount;
    qint64 base;
};

constexpr Total starshipDefenceTotal1{.text = 14, .firstInput = 0, .inputCount = 4, .base = 10};
constexpr Total starshipDefenceTotal2{.text = 30, .firstInput = 4, .inputCount = 4, .base = 10};
constexpr Total gunneryTotal{.text = 58, .firstInput = 8, .inputCount = 5, .base = 0};
constexpr Total totals[] = {starshipDefenceTotal1, starshipDefenceTotal2, gunneryTotal};
constexpr int bonusInputCount = gunneryTotal.firstInput + gunneryTotal.inputCount;

/// A weapon's inputs, counted from its number of dice.
enum WeaponInput { weaponName = -1, weaponDice, weaponFaces, weaponMultiplier, weaponNumberCount };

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
        const auto first = bonuses->begin() + total.firstInput;
        m_page.setText(
            total.text,
            QString::number(std::accumulate(first, first + total.inputCount, total.base)));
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
