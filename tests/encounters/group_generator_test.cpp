/*
 * Draws encounter groups with a scripted random source, so that the members and the experience
 * total of each pattern can be stated exactly. The fixture fills the buckets with three creatures
 * per rating, and draw() plays one script against them and returns the group as text. The first
 * number picks the pattern and the following ones its creatures; a pattern that is too large or
 * lacks a creature is given up before any creature is picked. The last test runs over the real
 * catalogue with unscripted draws and checks filters instead of exact groups.
 */
#include "creatures.h"
#include "encounters/creature_filter.h"
#include "encounters/experience.h"
#include "encounters/group_generator.h"
#include "support/printers.h"
#include "support/scripted_random.h"

#include <climits>

namespace gm::test {
namespace {

/// Draws from three creatures "a", "b" and "c" of every rating that has a bucket.
class Groups : public testing::Test
{
protected:
    Groups()
    {
        for (const char *name : {"a", "b", "c"}) {
            for (const QUtf8StringView cr : crLadder)
                m_rows.push_back(creature(name, cr));
            m_rows.push_back(creature(name, "25"));
        }
        // Built after the last row is added: groups hold pointers to entries, and a growing vector
        // would move its entries.
        buckets = makeBuckets(m_rows);
    }

    /// The group as rating and name of each member: "7a 5b 5b".
    QString draw(int budget, int maximum, const QList<qint64> &script)
    {
        // The script has to be used up exactly, as the count below shows. Scripting also starts
        // the record of draws afresh, which the comparison of ranges relies on.
        random.script(script);
        const std::optional<Creatures> group = drawGroup(buckets, budget, maximum, random);
        EXPECT_EQ(random.draws().size(), script.size());
        if (!group)
            return "<none>";
        total = totalExperience(*group);
        QStringList members;
        for (const EnemyEntry *member : *group)
            members << member->cr.toString() + member->creatureName.toString();
        return members.join(' ');
    }

    Buckets buckets;
    ScriptedRandom random;
    int total = 0;

private:
    std::vector<EnemyEntry> m_rows;
};

TEST_F(Groups, EachPatternPicksItsSharesInOrderAndTopsUpInItsOwnWay)
{
    // A share buys the highest rating it can pay. With 7200, pattern 2 has shares of 3600 and
    // twice 1800, which buy a 7 (3200) and two 5s (1600 each). Pattern 3 repeats its last creature
    // until the budget is reached: 3200 plus six times 600 is only 6800, so a seventh 2b brings
    // 7400. Patterns 0, 1, 2 and 7 leave the remaining 800 unspent. A budget of 0 still buys the
    // lowest rating.
    const struct
    {
        int budget;
        /// The pattern, then the picks.
        QList<qint64> script;
        QString group;
        int total;
    } cases[] = {
        {7200, {0, 1}, "9b", 6400},
        {7200, {1, 0, 2}, "7a 7c", 6400},
        {400, {1, 1, 1}, "1/2b 1/2b", 400},
        {7200, {2, 0, 1, 2}, "7a 5b 5c", 6400},
        {7200, {3, 0, 1}, "7a 2b 2b 2b 2b 2b 2b 2b", 7400},
        {1600, {3, 2, 0}, "3c 1/3a 1/3a 1/3a 1/3a 1/3a 1/3a", 1610},
        {7200, {4, 0, 1, 2}, "6a 6b 6c", 7200},
        {12800, {4, 0, 1, 2, 1}, "7a 7b 7c 7b", 12800},
        {7200, {5, 0, 1, 2}, "6a 6b 4c 4c", 7200},
        {12800, {5, 0, 1, 2}, "7a 7b 5c 5c 5c 5c", 12800},
        {7200, {6, 0, 1, 2}, "6a 4b 4b 3c 3c 3c", 7200},
        {12800, {6, 0, 1, 2}, "7a 5b 5b 4c 4c 4c 4c 4c 4c", 13600},
        {7200, {7, 1}, "5b 5b 5b 5b", 6400},
        {7200, {8, 0, 1}, "5a 5a 3b 3b 3b 3b 3b", 7200},
        {9600, {8, 0, 1}, "6a 6a 4b 4b 4b 4b", 9600},
        {9600, {9, 2}, "4c 4c 4c 4c 4c 4c 4c 4c", 9600},
        {1200, {9, 1}, "1/3b 1/3b 1/3b 1/3b 1/3b 1/3b 1/3b 1/3b 1/3b", 1215},
        {0, {5, 0, 1, 2}, "1/3a 1/3b 1/3c 1/3c", 540},
    };
    for (const auto &drawn : cases) {
        EXPECT_EQ(draw(drawn.budget, 8, drawn.script), drawn.group);
        EXPECT_EQ(total, drawn.total) << drawn.group.toStdString();
        QList<ScriptedRandom::Range> ranges(drawn.script.size(), {0, 3});
        ranges.first() = {0, 10};
        EXPECT_EQ(random.draws(), ranges);
    }
}

TEST_F(Groups, APatternLargerThanTheMaximumIsDrawnAgain)
{
    int pattern = 0;
    // The sizes of the patterns before topping up, in pattern order. The budget of 0 keeps the
    // groups at that size.
    for (const int size : {1, 2, 3, 6, 3, 4, 6, 4, 6, 8}) {
        SCOPED_TRACE(pattern);
        for (const int maximum : {size, INT_MAX}) {
            random.script({pattern});
            EXPECT_EQ(drawGroup(buckets, 0, maximum, random).value().size(), size);
            EXPECT_EQ(random.draws().count(ScriptedRandom::Range(0, 10)), 1);
        }
        // With one place fewer the pattern is refused, and the next number, 0, picks the pattern
        // of a single creature. Pattern 0 itself has no smaller one to give way to.
        if (size > 1) {
            EXPECT_EQ(draw(0, size - 1, {pattern, 0, 2}), "1/3c");
        }
        ++pattern;
    }
}

TEST_F(Groups, APatternThatNeedsAnEmptyBucketIsDrawnAgainUnlessAllDo)
{
    // Ratings 1/3 and 1/2 take the first two buckets, so rating 1 is at index 2 and rating 9 at
    // index 10.
    const auto emptyBucketOf = [this](int cr) { buckets[cr + 1].clear(); };
    emptyBucketOf(9);
    emptyBucketOf(5);
    // Pattern 0 needs a 9, and patterns 2, 7 and 8 need a 5. Each is dropped without a creature
    // being picked; then pattern 1 takes picks 0 and 2 from rating 7.
    EXPECT_EQ(draw(7200, 8, {0, 2, 7, 8, 1, 0, 2}), "7a 7c");
    // The one pattern small enough has no creature.
    EXPECT_EQ(draw(7200, 1, {}), "<none>");

    buckets = {};
    EXPECT_EQ(draw(7200, 8, {}), "<none>");
}

TEST_F(Groups, EveryShareBeyondRatingTwentyPicksFromTheLastBucket)
{
    EXPECT_EQ(draw(409'599, 1, {0, 1}), "20b");
    for (const int budget : {409'600, 614'400, 819'200, 1'228'800, 1'638'400})
        EXPECT_EQ(draw(budget, 1, {0, 1}), "25b") << budget;
    // Half the budget, 614,400, falls into the last bucket, while each quarter, 307,200, is just
    // enough for a 20.
    EXPECT_EQ(draw(1'228'800, 3, {2, 0, 1, 2}), "25a 20b 20c");
}

TEST(CatalogueGroups, EveryCalculationEndsWithCreaturesThatPassItsFilters)
{
    const struct
    {
        QString book, size, type, environment, planet;
    } choices[] = {
        {"", "", "", "", ""},       {"AA", "", "", "", ""},
        {"TDA", "", "", "", ""},    {"", "large", "", "", ""},
        {"", "", "undead", "", ""}, {"", "", "", "forest", ""},
        {"", "", "", "", "Akiton"}, {"AA", "medium", "humanoid", "any", ""},
    };
    const auto matches = [](const QString &chosen, QUtf8StringView value) {
        return chosen.isEmpty() || chosen.compare(value.toString(), Qt::CaseInsensitive) == 0;
    };
    ScriptedRandom random;
    for (const auto &choice : choices) {
        SCOPED_TRACE(&choice - choices);
        CreatureFilter filter;
        for (size_t book = 0; book < sourceCodes.size(); ++book)
            filter.sources[book] = matches(choice.book, sourceCodes[book]);
        // The order must be that of the filter's columns, since the position is used as the column
        // number.
        const QStringList values{choice.size, choice.type, choice.environment, choice.planet};
        for (int column = 0; column < values.size(); ++column) {
            if (!values[column].isEmpty())
                filter.values[column] = values[column];
        }
        const Buckets buckets = filter.filteredBuckets(makeBuckets(enemyCatalogue()));

        Creatures everyMember;
        for (int level = -1; level <= 27; ++level) {
            for (int difficulty = 1; difficulty <= 5; ++difficulty) {
                for (const int maximum : {1, 2, 3, 4, 6, 8, INT_MAX}) {
                    const int budget = challengeFor(4, level, difficulty).budget;
                    const auto group = drawGroup(buckets, budget, maximum, random);
                    // With nothing filtered out, there is always a group.
                    ASSERT_TRUE(group || &choice != choices) << budget;
                    everyMember << group.value_or(Creatures());
                }
            }
        }
        // Without this, a filter that lets nothing through would pass, as the loop below would
        // have nothing to check.
        EXPECT_FALSE(everyMember.isEmpty());
        for (const EnemyEntry *member : std::as_const(everyMember)) {
            ASSERT_TRUE(member->source != "CRB" && matches(choice.book, member->source)
                        && matches(choice.size, member->size) && matches(choice.type, member->type)
                        && matches(choice.environment, member->environment)
                        && matches(choice.planet, member->planet))
                << member->creatureName.toString().toStdString();
        }
    }
}

} // namespace
} // namespace gm::test
