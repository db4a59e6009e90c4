/*
 * Checks the dice arithmetic without any screen. Each table row gives the dice, the faces that
 * ScriptedRandom is to show and the expected text; a roll that returns no value is compared as the
 * refused marker. Together the tables fix the output format, the limit of a thousand dice and the
 * 32-bit range of totals.
 */
#include "sheets/modificador.h"
#include "sheets/sheet_rolls.h"
#include "support/printers.h"
#include "support/scripted_random.h"

#include <climits>

namespace gm::test {
namespace {

const QString refused = "<refused>";

TEST(Modifier, RoundsDownAndIsZeroOutsideOneToThirty)
{
    int score = 0;
    // One entry for each score from 1 to 30. Score 9 shows the rounding: (9 - 10) / 2 is -0.5 and
    // must give -1, where plain integer division would give 0.
    for (const int modifier : {-5, -4, -4, -3, -3, -2, -2, -1, -1, 0, 0, 1, 1, 2, 2,
                               3,  3,  4,  4,  5,  5,  6,  6,  7,  7, 8, 8, 9, 9, 10})
        EXPECT_EQ(modificador(++score), modifier) << score;
    for (const int outside : {INT_MIN, -3, 0, 31, INT_MAX})
        EXPECT_EQ(modificador(outside), 0) << outside;
}

TEST(AttackRoll, HasACheckLineADamageLineAndOnANaturalTwentyACriticalLine)
{
    // The critical line adds its dice to the damage but prints just its own: after 7 = 3 + 4, the
    // faces 2 and 6 give 15 = 2 + 6. A count of zero or less rolls nothing, whatever its faces,
    // and a die with zero faces counts 1 without needing a scripted face.
    const struct
    {
        int bonus;
        Dice damage, critical;
        QList<qint64> shown;
        QString text;
    } cases[] = {
        {5, {2, 4}, {2, 6}, {15, 3, 4}, "20 = 5 + 15\n7 = 3 + 4"},
        {5, {2, 4}, {2, 6}, {20, 3, 4, 2, 6}, "25 = 5 + 20\n7 = 3 + 4\n15 = 2 + 6"},
        {0, {2, 4}, {}, {20, 3, 4}, "20 = 0 + 20\n7 = 3 + 4\n7 = "},
        {-3, {}, {}, {1}, "-2 = -3 + 1\n0 = "},
        {0, {-1, -6}, {1, 6}, {20, 5}, "20 = 0 + 20\n0 = \n5 = 5"},
        {0, {3, 0}, {}, {9}, "9 = 0 + 9\n3 = 1 + 1 + 1"},
        // Critical dice that are not rolled are not judged.
        {0, {1, 6}, {5000, -1}, {19, 2}, "19 = 0 + 19\n2 = 2"},
    };
    ScriptedRandom random;
    for (const auto &attack : cases) {
        random.script(attack.shown);
        EXPECT_EQ(rollAttack("Pip: ", {"Axe", attack.bonus, attack.damage, attack.critical}, random)
                      .value_or(refused),
                  "Pip: Axe: " + attack.text);
    }
}

TEST(AttackRoll, IsRefusedBeyondAThousandDiceOr32BitsOrWithNegativeFaces)
{
    // Damage and critical dice share the limit, but the critical ones count only on a 20: 999 + 1
    // is made, 1000 + 1 is refused, and 1000 + 1 passes on a 19. The last three rows overflow in
    // the check, the damage and the critical total in turn.
    const struct
    {
        int bonus;
        Dice damage, critical;
        QList<qint64> shown;
        bool isMade;
    } cases[] = {
        {0, {1000, 6}, {1, 6}, {19}, true},
        {0, {999, 6}, {1, 6}, {20}, true},
        {0, {1000, 6}, {1, 6}, {20}, false},
        {0, {1001, 6}, {}, {19}, false},
        {0, {1, -6}, {}, {19}, false},
        {0, {1, 6}, {1, -6}, {20}, false},
        {INT_MAX, {}, {}, {1}, false},
        {0, {2, INT_MAX}, {}, {19, INT_MAX, 1}, false},
        {0, {1, INT_MAX}, {1, 6}, {20, INT_MAX, 1}, false},
    };
    ScriptedRandom random;
    for (const auto &attack : cases) {
        random.script(attack.shown);
        const RollText text =
            rollAttack("", {"", attack.bonus, attack.damage, attack.critical}, random);
        // The loop variable is a reference into the array, so the pointer difference is the row's
        // index.
        EXPECT_EQ(text.has_value(), attack.isMade) << "case " << &attack - cases;
    }
}

TEST(WeaponRoll, MultipliesItsDiceUnlessTheyCannotBeRolledOrLeave32Bits)
{
    // The lowest product, 1 * INT_MIN, still fits, while 2 * INT_MIN and 2 * INT_MAX do not. A
    // multiplier of 0 is allowed and gives 0.
    const struct
    {
        Dice damage;
        int multiplier;
        QList<qint64> shown;
        QString text;
    } cases[] = {
        {{2, 6}, 2, {3, 4}, "Laser: 14 = (3 + 4) * 2"},
        {{}, 1, {}, "Laser: 0 = () * 1"},
        {{3, 0}, 1, {}, "Laser: 3 = (1 + 1 + 1) * 1"},
        {{2, 6}, 0, {3, 4}, "Laser: 0 = (3 + 4) * 0"},
        {{1, 6}, INT_MIN, {1}, "Laser: -2147483648 = (1) * -2147483648"},
        {{1, 6}, INT_MIN, {2}, refused},
        {{1, 6}, INT_MAX, {2}, refused},
        // A product of 2 to the 64th, which would wrap to 0.
        {{8, INT_MAX}, INT_MIN, QList<qint64>(8, 1 << 30), refused},
        {{1001, 6}, 1, {}, refused},
        {{1, -6}, 1, {}, refused},
    };
    ScriptedRandom random;
    for (const auto &weapon : cases) {
        random.script(weapon.shown);
        EXPECT_EQ(rollWeapon("Laser", weapon.damage, weapon.multiplier, random).value_or(refused),
                  weapon.text)
            << "case " << &weapon - cases;
    }
}

} // namespace
} // namespace gm::test
