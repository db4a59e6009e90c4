/*
 * Converts between challenge ratings, experience and ladder positions through one table, and
 * derives from a party the rating and experience budget that it should face.
 */
#include "encounters/experience.h"

#include <algorithm>
#include <span>

namespace gm {
namespace {

struct Rating
{
    double cr = 0;
    /// Empty for the ratings that no creature has.
    QUtf8StringView text;
    int experience = 0;
};

// clang-format off
constexpr Rating crXpTable[] = {
    {0, "", 200}, {1.0 / 8, "", 50}, {1.0 / 6, "", 65}, {1.0 / 4, "", 100},
    {1.0 / 3, "1/3", 135}, {1.0 / 2, "1/2", 200},
    {1, "1", 400},         {2, "2", 600},         {3, "3", 800},         {4, "4", 1'200},
    {5, "5", 1'600},       {6, "6", 2'400},       {7, "7", 3'200},       {8, "8", 4'800},
    {9, "9", 6'400},       {10, "10", 9'600},     {11, "11", 12'800},    {12, "12", 19'200},
    {13, "13", 25'600},    {14, "14", 38'400},    {15, "15", 51'200},    {16, "16", 76'800},
    {17, "17", 102'400},   {18, "18", 153'600},   {19, "19", 204'800},   {20, "20", 307'200},
    {21, "21", 409'600},   {22, "22", 614'400},   {23, "23", 819'200},   {24, "24", 1'228'800},
    {25, "25", 1'638'400},
};
// clang-format on

/// The ratings from 1/3 up, whose positions are those of the catalogue's buckets.
constexpr std::span<const Rating> ladder = std::span(crXpTable).subspan(4);

constexpr int averageDifficulty = 2;

} // namespace

// Compares doubles exactly, which holds for whole numbers and for fractions computed the same way
// as in the table, such as 1.0 / 3.
int experienciaXcr(double cr)
{
    for (const Rating &rating : crXpTable) {
        if (rating.cr == cr)
            return rating.experience;
    }
    return 0;
}

int experiencString(QUtf8StringView cad)
{
    for (const Rating &rating : ladder) {
        if (rating.text == cad)
            return rating.experience;
    }
    return 0;
}

int experienciaPosicion(int x)
{
    // The binary search needs rising experience, which the ladder has and the full table lacks.
    // For 500 the first higher entry is 600 at position 3, so the result is 2, rating 1.
    const auto above = std::ranges::upper_bound(ladder, x, {}, &Rating::experience);
    // Covers both ends: less than 135, and 1,638,400 or more.
    if (above == ladder.begin() || above == ladder.end())
        return 0;
    return int(above - ladder.begin()) - 1;
}

Challenge challengeFor(int players, int level, int difficulty)
{
    // Small parties count one level lower but not below 1, large ones one higher but not above 20.
    // Three players of level 5 at difficulty 3 give apl 4 and cr 4 + 3 - 2 = 5, a budget of 1,600.
    qint64 apl = players == 0 ? 0 : level;
    if (players <= 3 && apl > 1)
        --apl;
    else if (players > 5 && apl < 20)
        ++apl;
    const qint64 cr = apl + difficulty - averageDifficulty;
    // A rating that falls below 0 or above 25 is not in the table and gets a budget of 0.
    return {apl, cr, experienciaXcr(double(cr))};
}

} // namespace gm
