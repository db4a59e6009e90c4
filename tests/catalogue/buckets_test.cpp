/*
 * Pins what is derived from the creature table: how many rows each rating's bucket holds, and
 * which choices each filter offers. The expected values mirror the table's content, so a change to
 * its rows has to be matched here.
 */
#include "catalogue/buckets.h"
#include "catalogue/filter_options.h"
#include "support/printers.h"

#include <algorithm>

namespace gm::test {
namespace {

TEST(Buckets, HoldEachRatingsRowsInTableOrder)
{
    const Buckets buckets = makeBuckets(enemyCatalogue());
    QList<qsizetype> sizes;
    for (const Creatures &bucket : buckets) {
        sizes << bucket.size();
        // No projection is given, so the elements themselves are compared, not the names they lead
        // to.
        EXPECT_TRUE(std::ranges::is_sorted(bucket));
    }
    // These 23 sizes add up to 656, the number of rows in the table, so a dropped or doubled row
    // shows.
    EXPECT_EQ(sizes, QList<qsizetype>({8,  26, 40, 48, 59, 49, 53, 48, 47, 49, 39, 35,
                                       27, 27, 24, 18, 11, 16, 13, 7,  7,  4,  1}));
    EXPECT_EQ(buckets.back().first()->creatureName.toString(), "Rendalairn");
}

TEST(FilterOptions, AreTheAnyOptionThenEachValueOnceInDictionaryOrder)
{
    const auto options = [](int filter) {
        return filterOptions(enemyCatalogue(), filterColumns[filter]);
    };
    EXPECT_EQ(options(0).join('|'),
              "Any Size|colossal|diminutive|fine|gargantuan|huge|large|medium|small|tiny");
    EXPECT_EQ(options(1).join('|'),
              "Any Criature Type|aberration|animal|construct|dragon|fey|humanoid|magical beast|"
              "monstrous humanoid|ooze|outsider|plant|starship ooze|undead|vermin");
    EXPECT_EQ(options(2).join('|'),
              "Any Environment|air|any|aquatic|arctic|cold|cold aquatic|deserts|forest|"
              "good-aligned planes|high-gravity|land|lands|low-gravity|lunar|marshes|mindscape|"
              "mountains|oceans|plains|ruins|sky|solar|swamps|underground|urban|vacuum|warm|"
              "warm desert|warm forest|warm mountains|water");

    const QStringList planets = options(3);
    // The 103 planets of the table and the option in front.
    EXPECT_EQ(planets.size(), 104);
    EXPECT_EQ(
        planets.first(10).join('|'),
        "Any Planet|Abaddon|Aballon|Absalom Station|Abyss|Accara IV|Akchios|Akiton|any|Apostae");
    // Texts that differ by a blank stay two options.
    EXPECT_TRUE(planets.contains("Great Shadar") && planets.contains("GreatShadar"));
}

} // namespace
} // namespace gm::test
