#pragma once

#include "dice/dice.h"

namespace gm {

/// What a modifier or total shows when a loaded field it comes from holds no integer. It is no
/// integer itself, so no roll can take a bonus left over from the sheet before.
inline const QString unknownNumber = QStringLiteral("?");

struct Attack
{
    QString name;
    int bonus = 0;
    Dice damage;
    Dice critical;
};

/// The attack's check and its damage on two lines. A natural 20 adds a third, which lists the
/// critical dice behind the total of all the dice.
RollText rollAttack(const QString &prefix, const Attack &attack, RandomSource &random);

/// A starship weapon's damage: "Laser: 14 = (3 + 4) * 2".
RollText rollWeapon(const QString &name, Dice damage, int multiplier, RandomSource &random);

} // namespace gm
