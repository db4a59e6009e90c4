/*
 * Throws the dice of attacks and starship weapons and lays out the results as text. Both functions
 * test the dice before throwing them for damage, and return nothing, rather than part of a text,
 * when the dice or a total are refused.
 */
#include "sheets/sheet_rolls.h"

#include <utility>

namespace gm {

RollText rollAttack(const QString &prefix, const Attack &attack, RandomSource &random)
{
    // Comes first because it decides whether the critical dice are tested and thrown at all.
    const int d20 = rollD20(random);
    const bool isCritical = d20 == 20;
    const Dice critical = isCritical ? attack.critical : Dice{};
    if (!canRoll({attack.damage, critical}))
        return std::nullopt;

    const DiceThrow damage = throwDice({attack.damage}, random);
    const DiceThrow extra = throwDice({critical}, random);
    const RollText checkLine = checkText(prefix + attack.name + ": ", attack.bonus, d20);
    const RollText damageLine = totalText(damage.sum, damage.terms);
    // With damage 7 and critical dice 2 and 3 the total is 12, but the terms are those of the
    // critical dice alone; the damage line already lists the others.
    const RollText criticalLine = totalText(damage.sum + extra.sum, extra.terms);
    if (!checkLine || !damageLine || !criticalLine)
        return std::nullopt;

    const QString text = *checkLine + '\n' + *damageLine;
    return isCritical ? text + '\n' + *criticalLine : text;
}

RollText rollWeapon(const QString &name, Dice damage, int multiplier, RandomSource &random)
{
    if (!canRoll({damage}))
        return std::nullopt;
    const DiceThrow thrown = throwDice({damage}, random);
    // With both factors in 32 bits, their product cannot overflow 64.
    if (!std::in_range<int>(thrown.sum))
        return std::nullopt;
    const RollText total = totalText(thrown.sum * multiplier,
                                     '(' + thrown.terms + ") * " + QString::number(multiplier));
    return total ? RollText(name + ": " + *total) : std::nullopt;
}

} // namespace gm
