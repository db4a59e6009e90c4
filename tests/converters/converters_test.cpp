/*
 * Runs two converter programs as separate processes on a data folder of the test's own and
 * compares their exit code, their standard error and the file they leave. The first turns
 * monster.txt into monster2.txt, 14 lines to a record; the second turns monster2.txt into the
 * array literal in monster3.txt. A test writes the input, calls run() and then reads the output,
 * so where both are chained the first has to run before the second. The failure tests put "old"
 * into the output beforehand to show that a failed run does not touch it.
 */
#include "support/data_folder.h"
#include "support/file_size_limit.h"

#include <QProcess>

namespace gm::test {
namespace {

// The first program insists on this number: 261 records are an error, and a 263rd is ignored.
constexpr int recordCount = 262;

const QString monster = "gm-companion/monster.txt";
const QString monster2 = "gm-companion/monster2.txt";
const QString monster3 = "gm-companion/monster3.txt";

/// The record that docs/converters.md shows.
const QByteArray exampleRecord = R"(  "Rust Moth, Elder":{
    "cr": "1/2",
    "combatType": "Combatant",
    "description": "Eats hulls, slowly",
    "alignment":"N",
    "size": "Small",
    "type": "magical beast",
    "subtype": ["earth", "swarm"],
    "environment": "ruins",
    "climate": "cold",
    "planet": "any",
    "organization": ["solitary", "pair"],
    "source": "AA",
    "page": "12, 13"
  },
)";

/// Its lines have no key texts, and all but the name and the challenge rating are empty.
QByteArray bareRecord(const QByteArray &nameLine, const QByteArray &cr)
{
    // Fifteen lines, as in exampleRecord: the name, the rating, twelve empty fields and the
    // closing line. The line numbers expected in the error messages depend on this length.
    return nameLine + '\n' + cr + '\n' + QByteArray(12, '\n') + "},\n";
}

QByteArray bareRow(const QByteArray &name, const QByteArray &cr)
{
    // A record without its closing line. As expected output it takes the name without the two
    // leading characters of the input, which the first program cuts off.
    return name + '\n' + cr + '\n' + QByteArray(12, '\n');
}

/// Records that count towards the 262 but reach no output.
QByteArray skippedRecords(int count)
{
    // The rating keeps them out: 25 is not among those copied, which are 1/3, 1/2 and 1 to 20.
    return bareRecord("  Titan", "25").repeated(count);
}

/// The exit status, -1 after a crash, and all that went to standard error.
using Outcome = std::pair<int, QString>;

const Outcome firstSucceeded{0, "Abrimos archivo\nEscribimos Archivo\nTerminamos\n"};
const Outcome secondSucceeded{0, "Abrimos archivo\nFin\n"};

class Converters : public testing::Test
{
protected:
    Outcome run(const QString &program) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", folder.root());
        // With no display to connect to, a converter that needed a graphical session would fail
        // here.
        for (const char *display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(display);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, {});
        // waitForFinished() is also false when the program cannot start or outlasts Qt's default
        // of 30 seconds, so these cases give -1 as well.
        const bool exited =
            process.waitForFinished() && process.exitStatus() == QProcess::NormalExit;
        return {exited ? process.exitCode() : -1, process.readAllStandardError()};
    }

    DataFolder folder;
};

TEST_F(Converters, OneAfterTheOtherTurnTheDatabaseIntoTheArrayLiteral)
{
    // A key text is removed only when it is spelt as expected, even in mid-value: the description
    // becomes ab\c, whereas "Combattype" and the "size" without a space stay in their values. The
    // organization keeps its "]" because the comma that goes with it is absent. The closing line
    // may hold anything.
    const QByteArray untidyRecord = R"(    "Ñu :{"Rex"":{
"cr": "1/3",
"Combattype": "Expert",
"description": "a "description": b\c",
"alignment": "CE",
"size":"Huge",
"type": ["ooze"],
"subtype": [],
"environment": "",
"climate": "warm, dry",
"planet": "Far Rock",
"organization": ["pack"]
"source": "PW",
"page": 4 5,
anything
)";
    // 1 + 260 + 1 records make up the 262, so the second exampleRecord lies beyond the count and
    // its row appears once. The untidy record comes last but is written first, since 1/3 precedes
    // 1/2.
    const QByteArray database =
        exampleRecord + skippedRecords(recordCount - 2) + untidyRecord + exampleRecord + "}";
    folder.write(monster, "\xEF\xBB\xBF" + QByteArray(database).replace("\n", "\r\n"));
    // Longer than the new content, so a file that was overwritten without being cut would still
    // end in x.
    folder.write(monster2, QByteArray(1000, 'x'));
    folder.write(monster3, QByteArray(1000, 'x'));

    EXPECT_EQ(run(GENERADOR_ENEMIGOS), firstSucceeded);
    EXPECT_EQ(folder.read(monster2),
              "  Ñu Rex\n1/3\nCombattype:Expert\nab\\c\nCE\nsize:Huge\n[ooze]\n\n\nwarmdry\n"
              "FarRock\npack]\nPW\n45,\n"
              "Rust Moth, Elder\n1/2\nCombatant\nEatshullsslowly\nN\nSmall\nmagicalbeast\n"
              "earth,swarm\nruins\ncold\nany\nsolitary,pair\nAA\n12,13\n");

    EXPECT_EQ(run(GENERADOR_ENEMIGOS2), secondSucceeded);
    EXPECT_EQ(folder.read(monster3),
              R"(new string[2][] {new string[14] {"  Ñu Rex","1/3","Combattype:Expert","ab\c",)"
              R"("CE","size:Huge","[ooze]","","","warmdry","FarRock","pack]","PW","45,"},)"
              "\n"
              R"(new string[14] {"Rust Moth, Elder","1/2","Combatant","Eatshullsslowly","N",)"
              R"("Small","magicalbeast","earth,swarm","ruins","cold","any","solitary,pair","AA",)"
              R"("12,13"},)"
              "\n}\n");
}

TEST_F(Converters, RowsClimbTheLadderAndEqualsKeepTheirOrder)
{
    QByteArrayList ladder{"1/3", "1/2"};
    for (int cr = 1; cr <= 20; ++cr)
        ladder << QByteArray::number(cr);
    // The five extra ratings must vanish, "01" too, as ratings are compared as text.
    const QByteArrayList ratings = ladder + QByteArrayList{"21", "0", "01", "1/4", ""};

    QByteArray database;
    QMap<QByteArray, QByteArray> rowsByRating;
    // The names count down, so sorting by name within a rating would break the expected input
    // order.
    for (int countdown = recordCount; countdown > 0; --countdown) {
        const QByteArray name = QByteArray::number(countdown);
        const QByteArray &cr = ratings[countdown % ratings.size()];
        database += bareRecord("  " + name, cr);
        rowsByRating[cr] += bareRow(name, cr);
    }
    QByteArray expected;
    for (const QByteArray &cr : ladder)
        expected += rowsByRating[cr];

    folder.write(monster, database);
    EXPECT_EQ(run(GENERADOR_ENEMIGOS), firstSucceeded);
    EXPECT_EQ(folder.read(monster2), expected);
}

TEST_F(Converters, TheLastRecordNeedsNeitherANameNorItsClosingLine)
{
    // Two characters are left once ":{" is removed, the fewest allowed. Cutting them off leaves an
    // empty name.
    folder.write(monster, skippedRecords(recordCount - 1) + bareRow("  :{", "3"));
    EXPECT_EQ(run(GENERADOR_ENEMIGOS), firstSucceeded);
    EXPECT_EQ(folder.read(monster2), bareRow("", "3"));
}

TEST_F(Converters, TheSecondTakesAnyLinesAsTheyStand)
{
    const QByteArray twelveEmpty = QByteArray(R"(,"")").repeated(12);
    // A row has 14 fields, and missing lines become empty ones. The last case has 14 + 2 lines,
    // hence two rows, the second with twelve empty fields; its final line counts without a line
    // break.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"", "new string[0][] {}\n"},
        {"\n", R"(new string[1][] {new string[14] {"","")" + twelveEmpty + "},\n}\n"},
        {bareRow("", "1") + "a \"b\" %1\n\\",
         R"(new string[2][] {new string[14] {"","1")" + twelveEmpty + "},\n"
             + R"(new string[14] {"a "b" %1","\")" + twelveEmpty + "},\n}\n"},
    };
    for (const auto &[rows, literal] : cases) {
        folder.write(monster2, rows);
        EXPECT_EQ(run(GENERADOR_ENEMIGOS2), secondSucceeded);
        EXPECT_EQ(folder.read(monster3), literal);
    }
}

TEST_F(Converters, AFaultyDatabaseIsNamedWithItsLineAndTheOldOutputStays)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"", ":1: the file ends after 0 of 262 records"},
        {skippedRecords(261), ":3916: the file ends after 261 of 262 records"},
        {skippedRecords(261) + bareRow("  No page", "1").chopped(1),
         ":3929: the file ends after 261 of 262 records"},
        {'\n' + skippedRecords(262), ":1: the name line is too short"},
        {skippedRecords(2) + bareRecord("x:{:{", "1") + skippedRecords(259),
         ":31: the name line is too short"},
    };
    folder.write(monster2, "old\n");
    for (const auto &[database, message] : cases) {
        folder.write(monster, database);
        EXPECT_EQ(run(GENERADOR_ENEMIGOS),
                  Outcome(1, "Abrimos archivo\n" + folder.path(monster) + message + '\n'));
        EXPECT_EQ(folder.read(monster2), "old\n");
    }
}

TEST_F(Converters, AnInputThatCannotBeReadIsNamedAndTheOldOutputStays)
{
    const std::tuple<QString, QString, QString> cases[] = {
        {GENERADOR_ENEMIGOS, monster, monster2},
        {GENERADOR_ENEMIGOS2, monster2, monster3},
    };
    for (const auto &[program, input, output] : cases) {
        const QString start = "Abrimos archivo\n" + folder.path(input);
        folder.write(output, "old\n");
        EXPECT_EQ(run(program), Outcome(1, start + ": the file is missing\n"));
        // A folder under the input's name exists but cannot be read as a file, which separates
        // this message from the one before.
        folder.makeFolder(input);
        EXPECT_EQ(run(program), Outcome(1, start + ": the file cannot be read\n"));
        EXPECT_EQ(folder.read(output), "old\n");
        // The first program's output is the second one's input, and that has to be missing when
        // the next round starts.
        folder.remove(output);
    }
}

TEST_F(Converters, AnOutputThatCannotBeWrittenIsNamedAndTheOldOneStays)
{
    folder.write(monster, exampleRecord + skippedRecords(recordCount - 1));
    folder.write(monster2, "old\n");
    folder.write(monster3, "old\n");
    const auto before = folder.snapshot();
    const QString problem = ": the file cannot be written\n";

    Outcome first;
    Outcome second;
    {
        // Either output would be longer than ten bytes. The second program still finds "old" as
        // its input, because the first has failed to replace it.
        const FileSizeLimit fullDisk(10);
        first = run(GENERADOR_ENEMIGOS);
        second = run(GENERADOR_ENEMIGOS2);
    }
    EXPECT_EQ(
        first,
        Outcome(1, "Abrimos archivo\nEscribimos Archivo\n" + folder.path(monster2) + problem));
    EXPECT_EQ(second, Outcome(1, "Abrimos archivo\n" + folder.path(monster3) + problem));
    EXPECT_EQ(folder.snapshot(), before);
}

} // namespace
} // namespace gm::test
