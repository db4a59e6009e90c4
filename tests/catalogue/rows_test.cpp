/*
 * Checks the creature table against known counts, a known order and itself, so that a row lost,
 * doubled or altered by an edit shows up. Small helpers turn cells into strings, numbers and
 * tallies, and the tests walk the table from start to end with them. The order tests share one
 * boundary index, which has to move when rows are added or removed before it. Every deliberate
 * change to the table needs the matching numbers changed here.
 */
#include "catalogue/enemy_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace gm {
namespace {

using Column = QUtf8StringView EnemyEntry::*;
using Counts = std::map<std::string, int>;

/// The rows before this one are ordered by challenge rating, the rest by source.
constexpr std::size_t firstRowBySource = 261;

// Copies the cell into a std::string, which can be a map key and be passed to calls such as
// std::stod.
std::string text(QUtf8StringView cell)
{
    return {cell.begin(), cell.end()};
}

// Takes a pointer to member, so one function tallies whichever column a test names. The size of
// the result is the number of different texts in that column.
Counts countsOf(Column column)
{
    Counts counts;
    for (const EnemyEntry &row : enemyCatalogue())
        ++counts[text(row.*column)];
    return counts;
}

/// Reads "1/3" as well as "12".
double rating(const EnemyEntry &row)
{
    const std::string cr = text(row.cr);
    // Without the special case std::stod would stop at the slash and read "1/3" as 1, level with a
    // true 1, instead of 0.33. A cell that does not start with a number makes it throw, which
    // fails the test.
    return cr.starts_with("1/") ? 1 / std::stod(cr.substr(2)) : std::stod(cr);
}

/// The page, after its volume where it has one.
std::vector<int> pageNumbers(const EnemyEntry &row)
{
    std::istringstream page(text(row.page));
    std::vector<int> numbers;
    // Reads until something is no integer: "45" gives {45}, "2 45" gives {2, 45} and an empty cell
    // gives an empty list.
    for (int number = 0; page >> number;)
        numbers.push_back(number);
    return numbers;
}

TEST(CatalogueRows, ColumnsHoldTheirKnownCounts)
{
    // The counts of each column below add up to this number, so correcting one cell moves 1 from
    // one entry to another, and adding a row raises one entry in every column.
    EXPECT_EQ(enemyCatalogue().size(), 656u);

    // clang-format off
    EXPECT_EQ(countsOf(&EnemyEntry::source), (Counts{
        {"AA", 91}, {"AA2", 109}, {"AA3", 109}, {"AA4", 110}, {"AIT", 21}, {"AS", 32}, {"CRB", 1},
        {"DF", 39}, {"DS", 42}, {"PW", 18}, {"SS", 21}, {"TDA", 21}, {"TTC", 42}}));
    EXPECT_EQ(countsOf(&EnemyEntry::alignment), (Counts{
        {"LG", 8}, {"NG", 34}, {"CG", 15}, {"LN", 60}, {"N", 295}, {"CN", 49}, {"LE", 44},
        {"NE", 73}, {"CE", 78}}));
    EXPECT_EQ(countsOf(&EnemyEntry::size), (Counts{
        {"fine", 7}, {"diminutive", 6}, {"tiny", 25}, {"small", 70}, {"medium", 329},
        {"large", 145}, {"huge", 46}, {"gargantuan", 19}, {"colossal", 9}}));
    EXPECT_EQ(countsOf(&EnemyEntry::type), (Counts{
        {"aberration", 50}, {"animal", 54}, {"construct", 47}, {"dragon", 13}, {"fey", 28},
        {"humanoid", 96}, {"magical beast", 60}, {"monstrous humanoid", 77}, {"ooze", 28},
        {"outsider", 96}, {"plant", 30}, {"starship ooze", 1}, {"undead", 51}, {"vermin", 25}}));
    EXPECT_EQ(countsOf(&EnemyEntry::environment), (Counts{
        {"air", 4}, {"any", 447}, {"aquatic", 4}, {"arctic", 2}, {"cold", 2}, {"cold aquatic", 3},
        {"deserts", 7}, {"forest", 29}, {"good-aligned planes", 1}, {"high-gravity", 1},
        {"land", 24}, {"lands", 5}, {"low-gravity", 2}, {"lunar", 3}, {"marshes", 2},
        {"mindscape", 1}, {"mountains", 13}, {"oceans", 1}, {"plains", 4}, {"ruins", 2},
        {"sky", 14}, {"solar", 2}, {"swamps", 2}, {"underground", 11}, {"urban", 22},
        {"vacuum", 24}, {"warm", 6}, {"warm desert", 1}, {"warm forest", 5},
        {"warm mountains", 5}, {"water", 7}}));
    // A dash and an empty cell are different texts and are counted apart: 139 + 75 + 47 + 393 + 2
    // = 656.
    EXPECT_EQ(countsOf(&EnemyEntry::combatType), (Counts{
        {"combatant", 139}, {"expert", 75}, {"spellcaster", 47}, {"-", 393}, {"", 2}}));
    EXPECT_EQ(countsOf(&EnemyEntry::climate), (Counts{
        {"-", 542}, {"any", 91}, {"warm", 11}, {"cold", 4}, {"temperate", 3}, {"Embroi", 2},
        {"[warmtemperate]", 1}, {"Castrovel", 1}, {"temerate", 1}}));
    // clang-format on
}

TEST(CatalogueRows, OpenColumnsHoldTheirKnownNumberOfTexts)
{
    // With 656 rows, 12 of them repeat the name of an earlier one.
    EXPECT_EQ(countsOf(&EnemyEntry::creatureName).size(), 644u);
    EXPECT_EQ(countsOf(&EnemyEntry::cr).size(), 23u);
    EXPECT_EQ(countsOf(&EnemyEntry::description).size(), 82u);
    EXPECT_EQ(countsOf(&EnemyEntry::subtype).size(), 65u);
    EXPECT_EQ(countsOf(&EnemyEntry::planet).size(), 103u);
    EXPECT_EQ(countsOf(&EnemyEntry::organization).size(), 224u);
    EXPECT_EQ(countsOf(&EnemyEntry::page).size(), 134u);
}

TEST(CatalogueRows, RowsRunByRatingAndThenBySource)
{
    const auto rows = enemyCatalogue();
    // An ASSERT, since it has to end the test here: taking the first rows or the rest is undefined
    // when the table is shorter than the boundary.
    ASSERT_GT(rows.size(), firstRowBySource);
    // Compares the ratings as numbers; as texts, "10" would come before "9". Equal neighbours are
    // in order.
    EXPECT_TRUE(std::ranges::is_sorted(rows.first(firstRowBySource), {}, rating));

    std::vector<std::string> blocks;
    for (const EnemyEntry &row : rows.subspan(firstRowBySource)) {
        // A source is added whenever it differs from the one just before, not from all earlier
        // ones. A source that came back after another would therefore be listed twice and fail the
        // comparison, so this checks that each forms one unbroken block.
        if (blocks.empty() || blocks.back() != text(row.source))
            blocks.push_back(text(row.source));
    }
    EXPECT_EQ(blocks,
              (std::vector<std::string>{"AIT", "SS", "DF", "AS", "TTC", "AA3", "TDA", "AA4"}));
}

TEST(CatalogueRows, RunsOfOneSourceFollowPageOrder)
{
    const auto rows = enemyCatalogue();
    std::vector<std::string> stepsBack;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const EnemyEntry &previous = rows[i - 1];
        const EnemyEntry &row = rows[i];
        // Before the boundary a run needs one source and one rating, since the pages start afresh
        // with each rating there. After it, the source alone makes the run.
        const bool sameRun =
            row.source == previous.source && (i >= firstRowBySource || row.cr == previous.cr);
        // Vectors compare from the front, so the volume decides before the page: {1, 90} comes
        // before {2, 5}.
        const auto before = pageNumbers(previous);
        const auto page = pageNumbers(row);
        // A page without a volume has no place among pages that have one.
        if (sameRun && page.size() == before.size() && page < before)
            stepsBack.push_back(text(row.creatureName));
    }
    // The one accepted step back is listed by name, so the test fails on a further one and also
    // when this one goes away.
    EXPECT_EQ(stepsBack, std::vector<std::string>{"Defrex Juvenile"});
}

TEST(CatalogueRows, RepeatedNamesAgreeWithThemselves)
{
    std::map<std::string, const EnemyEntry *> firstRows;
    for (const EnemyEntry &row : enemyCatalogue()) {
        // emplace leaves an existing entry alone and returns it, so this is the first row of that
        // name either way. A name met for the first time is compared with itself, which holds
        // trivially. Rating, source and page are not compared, so repeats may differ in those.
        const EnemyEntry *first = firstRows.emplace(text(row.creatureName), &row).first->second;
        for (const Column column : {&EnemyEntry::alignment, &EnemyEntry::size, &EnemyEntry::type,
                                    &EnemyEntry::environment, &EnemyEntry::planet})
            EXPECT_EQ(text(row.*column), text(first->*column)) << text(row.creatureName);
    }
}

TEST(CatalogueRows, AttributesAreWhatTheNameSuggests)
{
    const struct
    {
        // Searched for with its case, anywhere in the name, even inside a longer word. The blank
        // at the end of "Gang " and "Void " demands that another word follows.
        std::string inName;
        Column column;
        std::string expected;
    } cases[] = {
        {"Robot", &EnemyEntry::type, "construct"},
        {"Golem", &EnemyEntry::type, "construct"},
        {"Ooze", &EnemyEntry::type, "ooze"},
        {"Zombie", &EnemyEntry::type, "undead"},
        {"Ghoul", &EnemyEntry::type, "undead"},
        {"Elemental", &EnemyEntry::type, "outsider"},
        {"Drake", &EnemyEntry::type, "dragon"},
        {"Fungus", &EnemyEntry::type, "plant"},
        {"Tiny", &EnemyEntry::size, "tiny"},
        {"Huge", &EnemyEntry::size, "huge"},
        {"Gang ", &EnemyEntry::environment, "urban"},
        {"Void ", &EnemyEntry::environment, "vacuum"},
        {"Shadow", &EnemyEntry::planet, "Shadow Plane"},
        {"Drift", &EnemyEntry::planet, "Drift"},
        {"Hellknight Commander", &EnemyEntry::alignment, "LE"},
    };
    // Cases are independent, so a name that contains two of these words has to meet both
    // expectations.
    for (const auto &[inName, column, expected] : cases) {
        int matches = 0;
        for (const EnemyEntry &row : enemyCatalogue()) {
            const std::string name = text(row.creatureName);
            if (name.find(inName) == std::string::npos)
                continue;
            ++matches;
            EXPECT_EQ(text(row.*column), expected) << name;
        }
        // Without this, a word that no name contains would pass without having checked a single
        // row.
        EXPECT_GT(matches, 0) << inName;
    }
}

} // namespace
} // namespace gm
