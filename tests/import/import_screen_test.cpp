/*
 * Drives the import of a character through the application's screens and checks the file of the
 * player created next. The first tests hand the texts over directly through messaging, the later
 * ones send them through a real broker. Either way a transfer is an announcement, chunks and an
 * end message; once it is complete the dialog closes and the character waits for the next new
 * player. Players must be open before an import can start.
 */
#include "import/broker.h"
#include "import/log_recorder.h"
#include "import/sent_character.h"
#include "sheets/character_layout.h"
#include "support/app_rig.h"

#include <random>

namespace gm::test {
namespace {

const QString dialog = "canvasImportPlayer";

class ImportScreen : public AppTest
{
protected:
    void openPlayers()
    {
        startInCampaign();
        tap("Players");
    }

    void startImport(const QString &code = "code")
    {
        tap("Import");
        type(code);
        tap("Start");
    }

    void receive(const QStringList &texts)
    {
        messaging.receive("code", texts);
        settle();
    }

    /// Creates a player and leaves its sheet again; gives the file that it was created with.
    QStringList newPlayer(const QString &player)
    {
        name("New player", player);
        const QStringList created = fileOf(player);
        tap("Back");
        return created;
    }

    QStringList fileOf(const QString &player)
    {
        return data.lines("Saga/Players/" + player + ".data");
    }

    void expectImportedPlayer()
    {
        // A broker delivers in its own time, so the closed dialog is the sign that the transfer is
        // complete.
        ASSERT_TRUE(eventually([this] { return top() != dialog; }));
        settle();
        name("New player", "Hero");
        EXPECT_EQ(fileOf("Hero"), importedLines());
        const Panel page = panel("canvasFicha1");
        EXPECT_EQ(page.input(character::sheetNameField), "Íñigo Núñez");
        EXPECT_EQ(page.text(character::longText1), "one\ntwo\nthree");
        // Saving writes what is on screen.
        data.remove("Saga/Players/Hero.data");
        // Only the save can bring the removed file back, so equal lines show that the sheet lost
        // nothing.
        tap("Save");
        EXPECT_EQ(fileOf("Hero"), importedLines());
    }

    const QStringList transfer = transferOf(chunksOf(sentFile()));
};

TEST_F(ImportScreen, OpensOnlyInPlayersAndSubscribesOnlyWhenStarted)
{
    startInCampaign();
    EXPECT_TRUE(data.has("Temp"));
    tap("NPCs");
    gameManager().abrirImport();
    EXPECT_NE(top(), dialog);
    tap("Back");
    tap("Players");
    tap("Import");
    EXPECT_TRUE(messaging.subscriptions.isEmpty());
    type(" As typed ");
    tap("Start");
    EXPECT_EQ(messaging.subscriptions, QStringList{" As typed "});
    EXPECT_EQ(top(), dialog);
}

TEST_F(ImportScreen, AFailedImportLeavesNothingForTheNextPlayer)
{
    openPlayers();
    const QStringList blank = newPlayer("First");
    startImport();
    receive(transferOf(chunksOf(sentFile({{140, "x"}}))));
    EXPECT_EQ(top(), dialog);
    tap("Close");
    EXPECT_EQ(newPlayer("Second"), blank);
}

TEST_F(ImportScreen, OpeningTheDialogAgainLetsNoPartOfAFilePass)
{
    openPlayers();
    startImport();
    // The announcement and the last chunk come now, the other chunks after the dialog is opened
    // again. Together they make a whole file, which would pass if anything were kept from the
    // first attempt.
    receive({transfer.first(), transfer[transfer.size() - 2]});
    tap("Close");
    tap("Import");
    EXPECT_EQ(panel(dialog).input(0), "");
    type("code");
    receive(transfer.mid(1, transfer.size() - 3) << "FIN");
    EXPECT_EQ(top(), dialog);
}

TEST_F(ImportScreen, ACharacterThatArrivesBehindASheetWaitsTakesNothingFromItAndIsUsedOnce)
{
    openPlayers();
    const QStringList blank = newPlayer("Blank");
    const QStringList old(character::lineCount, "7");
    data.write("Saga/Players/Blank.data", old.join('\n').toUtf8());
    startImport();
    // Closing the dialog does not end the import, so the transfer can still arrive behind Blank's
    // sheet.
    tap("Close");
    tap("Blank");
    receive(transfer);
    tap("Save");
    tap("Back");
    EXPECT_EQ(fileOf("Blank"), old);

    expectImportedPlayer();
    tap("Back");
    EXPECT_EQ(newPlayer("Next"), blank);
}

TEST_F(ImportScreen, OpeningAnExistingSheetDropsTheCharacter)
{
    openPlayers();
    const QStringList blank = newPlayer("First");
    startImport();
    receive(transfer);
    tap("First");
    tap("Back");
    EXPECT_EQ(newPlayer("Second"), blank);
}

class ImportThroughBroker : public ImportScreen
{
protected:
    // The application starts within openPlayers(), so the configuration has to be set before it.
    ImportThroughBroker()
    {
        messagingConfiguration = broker.configuration();
        openPlayers();
    }

    void send(const QStringList &texts)
    {
        for (const QString &text : texts)
            broker.publish(topic, text);
    }

    bool hears(const QStringList &replies)
    {
        return eventually([&] { return broker.heard() == replies; });
    }

    // A text published before the broker has the subscription would be lost, so tests wait for
    // this.
    bool applicationSubscribes()
    {
        return eventually([this] { return broker.log().contains("2 " + topic); });
    }

    Broker broker;
    // Topics carry the code percent-encoded. Replies use it in upper case, so "ñ" (C3 B1) becomes
    // "Ñ" (C3 91).
    const QString code = "mesa/ñ#1";
    const QString topic = "gm-companion/mesa%2F%C3%B1%231";
    const QString replyTopic = "gm-companion/MESA%2F%C3%91%231";
};

TEST_F(ImportThroughBroker, ShuffledChunksBecomeTheNextPlayer)
{
    broker.start();
    broker.listen(replyTopic);
    startImport(code);
    ASSERT_TRUE(hears({"2 Listo"}));

    // The first chunk ends between the two bytes of the name's "ñ".
    QStringList chunks = chunksOf(sentFile(), int(sentFile().indexOf("ñ")) + 1);
    // The name starts at byte 29 and its "ñ" at 31, so each chunk but the last has 32 bytes. The
    // fixed seed makes the order repeatable.
    std::ranges::shuffle(chunks, std::mt19937(1));
    send(transferOf(chunks).first(1));
    ASSERT_TRUE(hears({"2 Listo", "2 Listo2"}));
    send(transferOf(chunks).mid(1));
    expectImportedPlayer();
    EXPECT_FALSE(data.has("Temp/hero.txt"));
}

TEST_F(ImportThroughBroker, CompletesWhenTheBrokerComesUpAfterTheStart)
{
    const LogRecorder log;
    startImport(code);
    ASSERT_TRUE(eventually([&] { return log.has("No connection"); }));
    broker.start();
    ASSERT_TRUE(applicationSubscribes());
    send(transfer);
    expectImportedPlayer();
}

TEST_F(ImportThroughBroker, CompletesWhenTheBrokerIsRestartedBeforeTheTransfer)
{
    broker.start();
    broker.listen(replyTopic);
    startImport(code);
    ASSERT_TRUE(hears({"2 Listo"}));
    broker.stop();
    broker.start();
    broker.listen(replyTopic);
    ASSERT_TRUE(applicationSubscribes());
    send(transfer);
    EXPECT_TRUE(hears({"2 Listo2"}));
    expectImportedPlayer();
}

TEST_F(ImportThroughBroker, MalformedPayloadsWriteNothingOutsideTheTempFolder)
{
    using namespace Qt::StringLiterals;
    // The _ba literals keep their embedded null bytes. The one with FF FE is split because "A" is
    // a hexadecimal digit and would otherwise belong to the escape before it.
    const QByteArray payloads[] = {
        "AAA ../Campanna.data|0|65#"_ba,
        "AAA ../Saga/Players/new.data|0|65#"_ba,
        "AAA ..\0|0|65#"_ba,
        "AAA \xFF\xC3|0|65#\xFE"_ba,
        "AAA file|0|65\0#"_ba,
        "AAA file|0|99999999999#"_ba,
        "\xFF\xFE"
        "A\0A\0A\0"_ba,
        "AAA"_ba,
    };
    const LogRecorder log;
    broker.start();
    startImport(code);
    ASSERT_TRUE(applicationSubscribes());
    const auto before = data.snapshot();
    for (const QByteArray &payload : payloads) {
        send({"TAM1"});
        broker.publishBytes(topic, payload);
        send({"FIN"});
    }
    // One log line for each of the eight payloads shows that all were dealt with before the files
    // are compared.
    ASSERT_TRUE(
        eventually([&] { return log.lines().filter("Import ").size() == std::ssize(payloads); }));
    EXPECT_EQ(top(), dialog);
    // Leftovers in Temp are allowed, so an empty folder takes its place before the comparison.
    data.remove("Temp");
    data.makeFolder("Temp");
    EXPECT_EQ(data.snapshot(), before);

    send(transfer);
    expectImportedPlayer();
}

} // namespace
} // namespace gm::test
