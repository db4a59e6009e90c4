/*
 * Checks the dice arithmetic without a screen: rollMix() for a list of dice and checkText() for
 * one die with a bonus, which both return an empty optional for a refused roll. ScriptedRandom
 * fixes the faces and records the draws; SystemRandom serves to check the real range.
 */
#include "dice/dice.h"
#include "support/printers.h"
#include "support/scripted_random.h"

#include <climits>
#include <set>

namespace gm::test {
namespace {

// Takes the place of an empty optional, so one comparison covers both outcomes.
const QString refused = "<refused>";

TEST(DiceMix, ListsEveryDieInOrderBehindTheSum)
{
    const struct
    {
        QList<Dice> dice;
        QList<qint64> shown;
        QString text;
    } cases[] = {
        {{}, {}, "0 = "},
        {{{2, 6}, {1, 20}}, {3, 4, 8}, "15 = 3 + 4 + 8"},
        {{{-2, 12}, {1, 4}}, {4}, "4 = 4"},
        {{{3, 0}}, {}, "3 = 1 + 1 + 1"},
        // Negative faces do no harm on a die that is not rolled.
        {{{0, -6}, {-1, -6}, {1, 6}}, {2}, "2 = 2"},
        {{{1, INT_MAX}}, {INT_MAX}, "2147483647 = 2147483647"},
        {{{1, INT_MAX}, {1, 2}}, {INT_MAX, 1}, refused},
    };
    ScriptedRandom random;
    for (const auto &roll : cases) {
        random.script(roll.shown);
        EXPECT_EQ(rollMix(roll.dice, random).value_or(refused), roll.text);
    }
}

TEST(DiceMix, TooManyDiceOrNegativeFacesAreRefusedBeforeAnyIsDrawn)
{
    // The limit holds for the whole list, as with 600 + 401. A count of -5 must not offset 1001,
    // and the two INT_MAX plus 3 make 2^32 + 1, which would wrap to 1 in 32 bits.
    const QList<Dice> impossible[] = {
        {{1001, 6}},          {{600, 6}, {401, 8}},
        {{-5, 4}, {1001, 6}}, {{INT_MAX, 6}, {INT_MAX, 6}, {3, 6}},
        {{1, 6}, {1, -1}},    {{1, INT_MIN}},
    };
    ScriptedRandom random;
    for (const QList<Dice> &dice : impossible)
        EXPECT_EQ(rollMix(dice, random).value_or(refused), refused);
    EXPECT_EQ(random.draws().size(), 0);

    EXPECT_TRUE(rollMix({{600, 6}, {400, 8}}, random));
    EXPECT_EQ(random.draws().size(), 1000);
}

TEST(Check, AddsItsBonusToTheDieAsFarAs32BitsReach)
{
    EXPECT_EQ(checkText("Ref: ", -1, 10).value_or(refused), "Ref: 9 = -1 + 10");
    EXPECT_EQ(checkText("", INT_MIN, 1).value_or(refused), "-2147483647 = -2147483648 + 1");
    EXPECT_EQ(checkText("", INT_MAX - 5, 5).value_or(refused), "2147483647 = 2147483642 + 5");
    EXPECT_EQ(checkText("", INT_MAX - 5, 6).value_or(refused), refused);
}

TEST(RealDice, ShowEveryFaceAndNoOther)
{
    SystemRandom random;
    std::set<int> seen;
    // The chance that a given face stays away for 2000 rolls is 0.95^2000, below 10^-44.
    for (int i = 0; i < 2000; ++i)
        seen.insert(rollD20(random));
    EXPECT_EQ(seen.size(), 20U);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 20);

    EXPECT_EQ(rollMix({{1, 0}, {1, 1}}, random).value_or(refused), "2 = 1 + 1");
    EXPECT_TRUE(rollMix({{1, INT_MAX}}, random));
}

} // namespace
} // namespace gm::test
