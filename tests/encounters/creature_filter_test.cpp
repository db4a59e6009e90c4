/*
 * Tests which catalogue rows a CreatureFilter lets through: a row needs its book switched on and
 * has to match the chosen values.
 */
#include "creatures.h"
#include "encounters/creature_filter.h"

#include <gtest/gtest.h>

namespace gm::test {
namespace {

TEST(Filter, EachBookAdmitsExactlyItsOwnCode)
{
    // The first twelve stand in the order of the filter's sources, so code and book share an
    // index. The last three belong to no book; "aa" shows that case matters here.
    const char *codes[] = {"AA", "AA2", "AA3", "AA4", "PW", "DS",  "AIT", "SS",
                           "DF", "AS",  "TTC", "TDA", "aa", "CRB", ""};
    for (int book = 0; book < 12; ++book) {
        CreatureFilter filter;
        filter.sources[book] = true;
        for (int code = 0; code < std::ssize(codes); ++code)
            EXPECT_EQ(filter.comprobarPertenencias(codes[code]), code == book) << codes[code];
    }
}

TEST(Filter, NeedsTheBookAndEveryChosenValueInAnyCaseAndAnyIsNoWildcard)
{
    CreatureFilter filter;
    EnemyEntry row = creature("Moth");
    EXPECT_FALSE(filter.comprobarResultadoParcial(row));
    filter.sources.fill(true);
    EXPECT_TRUE(filter.comprobarResultadoParcial(row));

    // Size, type, environment and planet, matched regardless of case. Before this the values were
    // empty and restricted nothing.
    filter.values = {"LARGE", "vermin", "sky", "Akiton"};
    EXPECT_TRUE(filter.comprobarResultadoParcial(row));
    for (size_t column = 0; column < filter.values.size(); ++column) {
        CreatureFilter other = filter;
        other.values[column] = "any";
        EXPECT_FALSE(other.comprobarResultadoParcial(row)) << column;
    }
    row.planet = "any";
    EXPECT_FALSE(filter.comprobarResultadoParcial(row));
}

} // namespace
} // namespace gm::test
