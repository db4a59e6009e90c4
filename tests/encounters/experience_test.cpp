/*
 * Checks the table that links ratings to experience, in both directions, and the rating and budget
 * that challengeFor() derives from a party.
 */
#include "encounters/experience.h"

#include <gtest/gtest.h>

#include <climits>

namespace gm::test {
namespace {

TEST(Experience, EveryWholeRatingHasItsValueAndBeginsItsPosition)
{
    int cr = 0;
    for (const int experience :
         {400,    600,    800,    1200,   1600,   2400,    3200,   4800,   6400,
          9600,   12800,  19200,  25600,  38400,  51200,   76800,  102400, 153600,
          204800, 307200, 409600, 614400, 819200, 1228800, 1638400}) {
        // Also advances the counter, so the checks below depend on this line.
        SCOPED_TRACE(++cr);
        EXPECT_EQ(experienciaXcr(cr), experience);
        EXPECT_EQ(experiencString(std::to_string(cr)), experience);
        // A position begins at the value of the rating before it: 400 to 599 give 2. From the last
        // value on there is none, hence 0.
        EXPECT_EQ(experienciaPosicion(experience - 1), cr);
        EXPECT_EQ(experienciaPosicion(experience), cr == 25 ? 0 : cr + 1);
    }
}

TEST(Experience, BelowRatingOneAndOffTheTableOnlyExactMatchesCount)
{
    const std::pair<double, int> ratings[] = {
        {0, 200},   {1.0 / 8, 50}, {1.0 / 6, 65}, {0.25, 100}, {1.0 / 3, 135},
        {0.5, 200}, {0.33, 0},     {-1, 0},       {26, 0},
    };
    // The fractions are computed as in the table, so 1.0 / 3 is found and 0.33 is not.
    for (const auto &[cr, experience] : ratings)
        EXPECT_EQ(experienciaXcr(cr), experience) << cr;

    EXPECT_EQ(experiencString("1/3"), 135);
    EXPECT_EQ(experiencString("1/2"), 200);
    // Text knows fewer ratings than numbers do: "0" and "1/4" give 0 here, while 0 and 0.25 have
    // values above.
    for (const char *text : {"", "0", "1/4", "01", " 1", "26"})
        EXPECT_EQ(experiencString(text), 0) << text;

    for (const int amount : {INT_MIN, -5, 0, 134, 135, 199, INT_MAX})
        EXPECT_EQ(experienciaPosicion(amount), 0) << amount;
    EXPECT_EQ(experienciaPosicion(200), 1);
}

TEST(PartyChallenge, FollowsTheLevelTheSizeOfThePartyAndTheDifficulty)
{
    // Fewer than four players lower the level by one, though not below 1, and six raise it, though
    // not above 20. A difficulty of 2 keeps that level as the rating, and a step up or down moves
    // it by one. The product of 2^30 players and level 4 is 2^32, which would be 0 in 32 bits.
    const struct
    {
        int players, level, difficulty;
        qint64 apl, cr;
        int budget;
    } cases[] = {
        {3, 5, 2, 4, 4, 1200},
        {4, 5, 1, 5, 4, 1200},
        {5, 5, 4, 5, 7, 3200},
        {6, 5, 2, 6, 6, 2400},
        {6, 19, 2, 20, 20, 307200},
        {6, 20, 5, 20, 23, 819200},
        {2, 2, 2, 1, 1, 400},
        {2, 1, 1, 1, 0, 200},
        {0, 7, 1, 0, -1, 0},
        // Players times level is beyond 32 bits here, and so can the rating be.
        {1 << 30, 4, 2, 5, 5, 1600},
        {-1, INT_MIN, 1, INT_MIN, qint64(INT_MIN) - 1, 0},
        {4, INT_MAX, 5, INT_MAX, qint64(INT_MAX) + 3, 0},
    };
    for (const auto &party : cases) {
        const Challenge challenge = challengeFor(party.players, party.level, party.difficulty);
        EXPECT_EQ(std::tie(challenge.apl, challenge.cr, challenge.budget),
                  std::tie(party.apl, party.cr, party.budget))
            << party.players << " players of level " << party.level;
    }
}

} // namespace
} // namespace gm::test
