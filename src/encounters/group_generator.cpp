/*
 * Turns an experience budget into a list of creatures. A pattern splits the budget into shares,
 * bucketOf finds the bucket for each share, and drawGroup picks at random from those buckets.
 * Patterns that are too large or meet an empty bucket are ruled out before anything is drawn, so
 * the later picks can rely on having candidates.
 */
#include "encounters/group_generator.h"

#include "encounters/experience.h"

#include <algorithm>
#include <vector>

namespace gm {
namespace {

/// One pick from the bucket of budget ÷ `divisor`, added `copies` times.
struct Pick
{
    // Whole-number division: a budget of 1000 with divisor 6 looks up a share of 166.
    int divisor;
    // Copies repeat one drawn creature, while two equal picks draw separately. So {{4, 4}} is four
    // of a kind, but {{2}, {2}} may give two different creatures.
    int copies = 1;
};

/// What a pattern adds while its group is below the budget.
enum class TopUp { Nothing, LastCreature, NewPick };

struct Pattern
{
    std::vector<Pick> picks;
    TopUp topUp = TopUp::Nothing;
};

const std::array<Pattern, 10> &groupPattern()
{
    static const std::array<Pattern, 10> patterns{{
        {{{1}}}, // {1}
        {{{2}, {2}}}, // {1, 1}
        {{{2}, {4}, {4}}}, // {1, 2}
        {{{2}, {10, 5}}, TopUp::LastCreature}, // {1, 5}
        {{{3}, {3}, {3}}, TopUp::NewPick}, // {1, 1, 1}
        {{{3}, {3}, {6, 2}}, TopUp::LastCreature}, // {1, 1, 2}
        {{{3}, {6, 2}, {9, 3}}, TopUp::LastCreature}, // {1, 2, 3}
        {{{4, 4}}}, // {2, 2}
        {{{4, 2}, {8, 4}}, TopUp::LastCreature}, // {2, 4}
        {{{8, 8}}, TopUp::LastCreature}, // {8}
    }};
    return patterns;
}

/// Every share beyond the ladder takes the last bucket, which holds the strongest creatures.
const Creatures &bucketOf(const Buckets &buckets, int share)
{
    // The comparison comes first, so experienciaPosicion is asked only about shares below the
    // experience of this CR.
    constexpr double firstCrBeyondLadder = 21;
    return buckets[share >= experienciaXcr(firstCrBeyondLadder) ? otherCrBucket
                                                                : experienciaPosicion(share)];
}

} // namespace

std::optional<Creatures> drawGroup(const Buckets &buckets, int budget, int maximum,
                                   RandomSource &random)
{
    const auto bucket = [&](const Pick &pick) -> const Creatures & {
        return bucketOf(buckets, budget / pick.divisor);
    };
    // Counts the creatures before any top-up: {{3}, {6, 2}, {9, 3}} needs 1 + 2 + 3 = 6, so a
    // maximum of 5 rules it out.
    const auto canFill = [&](const Pattern &pattern) {
        int size = 0;
        for (const Pick &pick : pattern.picks) {
            if (bucket(pick).isEmpty())
                return false;
            size += pick.copies;
        }
        return size <= maximum;
    };
    const auto take = [&](const Pick &pick) {
        // An index equal to the size would be out of range, so this relies on randomInRange
        // leaving out its upper bound.
        return bucket(pick).at(random.randomInRange(0, bucket(pick).size()));
    };

    const auto &patterns = groupPattern();
    // Without this check the loop below would never end when no pattern fits.
    if (std::ranges::none_of(patterns, canFill))
        return std::nullopt;
    const Pattern *pattern = nullptr;
    // Drawing again until a pattern fits gives the fitting ones equal chances, given an even
    // random source.
    do
        pattern = &patterns[random.randomInRange(0, std::ssize(patterns))];
    while (!canFill(*pattern));

    Creatures group;
    for (const Pick &pick : pattern->picks)
        group << Creatures(pick.copies, take(pick));
    // LastCreature repeats the creature added last, while NewPick draws afresh each time from the
    // bucket of the last pick. At 900 of 1000, a last creature worth 100 is added once more and
    // the loop ends.
    while (pattern->topUp != TopUp::Nothing && totalExperience(group) < budget)
        group << (pattern->topUp == TopUp::NewPick ? take(pattern->picks.back()) : group.last());
    return group;
}

int totalExperience(const Creatures &group)
{
    int total = 0;
    for (const EnemyEntry *creature : group)
        total += experiencString(creature->cr);
    return total;
}

} // namespace gm
