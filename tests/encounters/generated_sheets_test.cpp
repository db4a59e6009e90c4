/*
 * Builds sheets from hand-made creatures and from result cards to check their numbered names and
 * line layout, then checks that each catalogue name can serve as a file name.
 */
#include "creatures.h"
#include "encounters/generated_sheets.h"
#include "store/names.h"
#include "support/printers.h"

namespace gm::test {
namespace {

QStringList namesOf(const QList<CreatureFile> &sheets)
{
    QStringList names;
    for (const CreatureFile &sheet : sheets)
        names << sheet.name;
    return names;
}

TEST(GeneratedSheets, AGroupNumbersEachCreaturesRepeatsPastNamesAlreadyTaken)
{
    const EnemyEntry moth = creature("Moth"), mothTwo = creature("Moth 2"), bat = creature("Bat");
    // The second Moth skips "Moth 2", which another creature of the group bears, and becomes "Moth
    // 3".
    const QList<CreatureFile> sheets = sheetsFromGroup({&moth, &mothTwo, &bat, &moth, &bat, &moth});
    ASSERT_EQ(namesOf(sheets), QStringList({"Moth", "Moth 2", "Bat", "Moth 3", "Bat 2", "Moth 4"}));
    // The number goes into the sheet's name alone; its first line stays "Moth". Eleven lines and
    // 137 blank ones make 148.
    EXPECT_EQ(sheets[3].lines,
              QStringList({"Moth", "1/2", "", "", "large", "vermin", "", "", "", "", "AA2 3 54"})
                  + QStringList(137));
}

TEST(GeneratedSheets, CardsLoseTheirCaptionsAndAreNumberedPastFilesOnDisk)
{
    const QStringList card{
        "Moth", "CR: 1/2", "Size large", "Type:\nvermin", "Book: \nAA2 - 3 54", "Adversary!"};
    // The lambda reports "Moth2" as taken, so the second card becomes "Moth3". The nineteenth text
    // begins no complete card of six and gives no sheet.
    const QList<CreatureFile> sheets =
        sheetsFromCards(card + card + card + QStringList{"a stray label"},
                        [](const QString &name) { return name == "Moth2"; });
    ASSERT_EQ(namesOf(sheets), QStringList({"Moth", "Moth3", "Moth4"}));
    EXPECT_EQ(sheets[2].lines,
              QStringList({"Moth", "1/2", "", "large", "vermin", "AA2 - 3 54", "", "", "", "", "!"})
                  + QStringList(138));
}

TEST(GeneratedSheets, EveryCreatureOfTheCatalogueCanNameAFile)
{
    for (const EnemyEntry &row : enemyCatalogue()) {
        const QString name = row.creatureName.toString();
        EXPECT_TRUE(isCreatureName(name)) << name.toStdString();
    }
}

} // namespace
} // namespace gm::test
