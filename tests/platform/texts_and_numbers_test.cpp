/*
 * Pins down the edge cases of three small helpers: number parsing, text ordering and random draws.
 * Each test runs on its own and compares results with fixed expectations.
 */
#include "platform/compare_text.h"
#include "platform/numbers.h"
#include "platform/random_source.h"
#include "support/printers.h"

#include <set>

namespace gm::test {
namespace {

TEST(NumberField, TakesOnlySigned32BitDecimalIntegers)
{
    // The fallback 7 equals none of the other expected values, so only the empty text can yield
    // it.
    const std::pair<QString, int> numbers[] = {
        {"", 7}, {" 2 ", 2}, {"+3", 3}, {"010", 10}, {"-2147483648", INT_MIN}};
    for (const auto &[text, value] : numbers)
        EXPECT_EQ(parseNumberField(text, 7), value);

    // A plain literal would end at the NUL and leave just "1", which is valid.
    const QString withNul = QString("1") + QChar(0) + "2";
    for (const QString &text :
         QStringList{" ", "2.5", "two", "1 2", "1,000", "0x10", "-", "2147483648", withNul})
        EXPECT_FALSE(parseNumberField(text)) << text.toStdString();
}

TEST(CompareText, GivesDictionaryOrderEvenInTheCLocale)
{
    // By character code "Apostae" would precede "any". Digits still compare as text, so "10" comes
    // before "2".
    QStringList texts{"Apostae", "2", "any", "", "Akiton", "10", ""};
    sortTexts(texts);
    EXPECT_EQ(texts, QStringList({"", "", "10", "2", "Akiton", "any", "Apostae"}));
    EXPECT_EQ(compareText("", ""), 0);
}

TEST(SystemRandom, ReachesBothEndsOfARangeAndNothingBeyond)
{
    SystemRandom random;
    std::set<qint64> seen;
    for (int i = 0; i < 1000; ++i)
        seen.insert(random.randomInRange(1, 5));
    // The upper bound is excluded: 5 must not turn up.
    EXPECT_EQ(seen, std::set<qint64>({1, 2, 3, 4}));
    EXPECT_EQ(random.randomInRange(1, 1), 1);
}

} // namespace
} // namespace gm::test
