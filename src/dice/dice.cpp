/*
 * Checks dice, throws them and words the result. rollMix runs the whole path: canRoll refuses a
 * mix, throwDice draws each die, and totalText joins sum and terms.
 */
#include "dice/dice.h"

#include <utility>

namespace gm {

bool canRoll(const QList<Dice> &dice)
{
    // 64 bits wide, so that adding several large counts cannot overflow before the comparison with
    // the limit.
    qint64 count = 0;
    for (const Dice &kind : dice) {
        if (kind.count < 1)
            continue;
        // Reached only for kinds that are thrown, so a count of 0 with -5 faces is accepted.
        if (kind.faces < 0)
            return false;
        count += kind.count;
    }
    return count <= mostDiceInOneRoll;
}

DiceThrow throwDice(const QList<Dice> &dice, RandomSource &random)
{
    qint64 sum = 0;
    QStringList terms;
    for (const Dice &kind : dice) {
        for (int i = 0; i < kind.count; ++i) {
            // The upper bound is exclusive: 6 faces ask for 1 up to but not including 7, and 0
            // faces leave only 1. Widening first keeps the + 1 from overflowing.
            const qint64 value = random.randomInRange(1, qint64(kind.faces) + 1);
            sum += value;
            terms << QString::number(value);
        }
    }
    return {sum, terms.join(" + ")};
}

int rollD20(RandomSource &random)
{
    return int(random.randomInRange(1, 21));
}

RollText totalText(qint64 total, const QString &terms)
{
    if (!std::in_range<int>(total))
        return std::nullopt;
    return QString::number(total) + " = " + terms;
}

RollText checkText(const QString &label, qint64 bonus, int d20)
{
    const RollText total =
        totalText(bonus + d20, QString::number(bonus) + " + " + QString::number(d20));
    return total ? RollText(label + *total) : std::nullopt;
}

RollText rollMix(const QList<Dice> &dice, RandomSource &random)
{
    if (!canRoll(dice))
        return std::nullopt;
    const DiceThrow thrown = throwDice(dice, random);
    return totalText(thrown.sum, thrown.terms);
}

} // namespace gm
