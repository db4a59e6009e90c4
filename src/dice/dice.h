#pragma once

#include "platform/random_source.h"

#include <QStringList>

#include <optional>

namespace gm {

/// Some dice of one size. A count below 1 is no dice; a die of 0 faces shows 1.
struct Dice
{
    int count = 0;
    int faces = 0;
};

struct DiceThrow
{
    qint64 sum = 0;
    /// Each die's value, joined by " + ".
    QString terms;
};

/// What a roll shows; nothing for a roll that cannot be made.
using RollText = std::optional<QString>;

constexpr int mostDiceInOneRoll = 1000;

/// False for too many dice, or for a die with negative faces among them.
bool canRoll(const QList<Dice> &dice);

/// Throws the dice in order. They must pass `canRoll`.
DiceThrow throwDice(const QList<Dice> &dice, RandomSource &random);

int rollD20(RandomSource &random);

/// `total` + " = " + `terms`, unless the total lies outside 32 bits.
RollText totalText(qint64 total, const QString &terms);

/// `label` and a twenty-sided die's result with its bonus: "Fort: 15 = 3 + 12".
RollText checkText(const QString &label, qint64 bonus, int d20);

/// Any mix of dice: "15 = 3 + 4 + 8".
RollText rollMix(const QList<Dice> &dice, RandomSource &random);

} // namespace gm
