/*
 * Feeds an import conversation with scripted messages and checks its replies, the imported
 * characters and the files left behind. A transfer is "TAM" with the number of chunks, then the
 * chunks, then "FIN". The conversation answers a connection with "Listo" and an announcement with
 * "Listo2", each after the code in upper case. At the end of a complete transfer the joined chunks
 * pass through a file in Temp, and the lines read from it go to the callback.
 */
#include "import/import_conversation.h"
#include "import/log_recorder.h"
#include "import/sent_character.h"
#include "support/data_folder.h"
#include "support/file_size_limit.h"
#include "support/scripted_messaging.h"

#include <QStringEncoder>

namespace gm::test {
namespace {

using Status = SubscribeEvent::Status;

class Conversation : public testing::Test
{
protected:
    Conversation()
    {
        folder.makeFolder("Temp");
        conversation.start();
    }

    void receive(const QStringList &texts) { client.receive(code, texts); }

    DataFolder folder;
    LogRecorder log;
    ScriptedMessaging client;
    QString code = " año1";
    QList<QStringList> imported;
    // Declared after the members it refers to. It asks for the code through a callback, so a test
    // can change the code without starting again.
    ImportConversation conversation{client, folder.path("Temp"), [this] { return code; },
                                    [this](const QStringList &lines) { imported << lines; }};
    const QStringList chunks = chunksOf(sentFile());
    const QList<QStringList> oneCharacter{importedLines()};
};

TEST_F(Conversation, RepliesInUpperCaseAndHandlesEachMessageOnceHoweverOftenItStarts)
{
    conversation.start();
    EXPECT_EQ(client.subscriptions, (QStringList{" año1", " año1"}));
    client.deliver({.status = Status::connected});
    client.deliver({.status = Status::reconnected});
    receive(transferOf(chunks));
    EXPECT_EQ(client.published, (QStringList{" AÑO1 Listo", " AÑO1 Listo2"}));
    EXPECT_EQ(imported, oneCharacter);
    EXPECT_FALSE(folder.has("Temp/hero.txt"));
}

TEST_F(Conversation, AnswersOnlyAnAnnouncementThatHoldsANumber)
{
    // Without each "TAM" and the blanks, 12 is left, the number of chunks that follow.
    receive({"TAM 1TAM2 "});
    ASSERT_EQ(client.published.size(), 1);
    const QStringList twelve = chunksOf(sentFile(), int(sentFile().size() / 12 + 1));
    receive(twelve);
    // None of these counts as an announcement, a chunk or an end. 2147483648 is one more than an
    // int holds.
    receive({"", "TA", "TAM", "TAMx", "TAM2147483648", "tam1", "aaa x|0|1", "Listo", "fin"});
    EXPECT_EQ(client.published.size(), 1);
    EXPECT_TRUE(imported.isEmpty());
    receive({"FIN and anything"});
    EXPECT_EQ(imported, oneCharacter);
}

TEST_F(Conversation, HearsOnlyTheChannelOfTheCodeAsItIsNow)
{
    const QString first = std::exchange(code, "second");
    receive(transferOf(chunks).first(chunks.size() + 1));
    // These would end or restart the transfer if the old channel were still heard. Channel names
    // also differ by case, so "SECOND" is another channel.
    client.receive(first, {"FIN", "TAM1", chunks.first()});
    client.receive("SECOND", {"FIN"});
    EXPECT_TRUE(imported.isEmpty());
    EXPECT_EQ(client.published, QStringList{"SECOND Listo2"});
    receive({"FIN"});
    EXPECT_EQ(imported, oneCharacter);
}

TEST_F(Conversation, CompletesOnceExactlyTheAnnouncedChunksAreHeld)
{
    receive({"FIN", "TAM-1", "FIN"});
    // A sender that starts over, and then ends too early.
    receive(transferOf(chunks).first(3));
    // The new announcement discards the two chunks held so far, and this transfer ends one chunk
    // short.
    receive(transferOf(chunks).first(chunks.size()) << "FIN");
    EXPECT_TRUE(imported.isEmpty());
    receive({chunks.last(), "FIN"});
    EXPECT_EQ(imported, oneCharacter);
    // A finished transfer is not kept, so a repeated ending imports nothing more.
    receive({chunks.last(), "FIN"});
    EXPECT_EQ(imported, oneCharacter);
}

TEST_F(Conversation, ForgottenChunksLetNoPartOfAFilePass)
{
    receive({QString("TAM%1").arg(chunks.size()), chunks.last()});
    conversation.forgetChunks();
    // Had the last chunk been kept, the count would now be right and the file would be imported.
    receive(chunks.first(chunks.size() - 1) << "FIN");
    EXPECT_TRUE(imported.isEmpty());
}

TEST_F(Conversation, DropsChunksBeyondSixteenMebibytes)
{
    // Blanks around a value fill the transfer without changing the file.
    QStringList padded = chunks;
    padded.last().chop(1);
    // Brings the joined texts, chunk headings included, to one character above 16 MiB. The chop
    // further down lands exactly on the limit, which is still accepted.
    padded.last() += QString(16 * 1024 * 1024 - padded.join("").size() + 1, ' ');
    receive(transferOf(padded));
    EXPECT_TRUE(imported.isEmpty());
    padded.last().chop(1);
    receive(transferOf(padded));
    EXPECT_EQ(imported, oneCharacter);
}

TEST_F(Conversation, JoinsChunksInTheOrderOfTheirTextsNotOfTheirNumbers)
{
    QStringList halves = chunksOf(sentFile(), int(sentFile().size() / 2 + 1));
    // As texts, "10" sorts before "2", so the first half is numbered 10. It also arrives last, so
    // the order of arrival would give the wrong file.
    receive(transferOf({halves[1].replace("|0001|", "|2|"), halves[0].replace("|0000|", "|10|")}));
    EXPECT_EQ(imported, oneCharacter);
}

TEST_F(Conversation, ReadsUtf16WithAMarkAndCarriageReturns)
{
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    // The odd chunk size splits two-byte units between chunks, so the bytes must be joined before
    // they are decoded.
    receive(transferOf(chunksOf(utf16(sentLines().join("\r\n")), 201)));
    EXPECT_EQ(imported, oneCharacter);
}

TEST_F(Conversation, ANameThatIsNoPlainFileNameWritesNothing)
{
    folder.write("Campanna.data", "Mine\n");
    folder.makeFolder("Temp/sub");
    const auto before = folder.snapshot();
    const QStringList names{"",
                            ".",
                            "..",
                            "../Campanna.data",
                            "..\\Campanna.data",
                            "sub/file",
                            "sub",
                            folder.path("Campanna.data"),
                            QString("a") + QChar::Null + 'b',
                            QString(300, 'x')};
    for (const QString &name : names)
        receive(transferOf(chunksOf(sentFile(), 200, name)));
    // One chunk without a file name spoils an otherwise complete transfer.
    receive(transferOf(QStringList(chunks) << "AAA"));
    EXPECT_EQ(log.lines().filter("Import failed").size(), names.size() + 1);
    EXPECT_TRUE(imported.isEmpty());
    EXPECT_EQ(folder.snapshot(), before);
}

TEST_F(Conversation, ABadFileGivesNoCharacterAndDoesNotHinderTheNext)
{
    const QByteArray utf16WithoutMark =
        QStringEncoder(QStringEncoder::Utf16LE)(sentLines().join('\n'));
    // 256 is one more than a byte can hold. Lengths are given for the literals with zero bytes, as
    // the data would otherwise end at the first of them.
    const QList<QStringList> transfers{
        {"AAA hero.txt|0|1#256#"},
        {"AAA hero.txt"},
        chunks.first(1),
        chunksOf(sentFile({{140, "x"}})),
        chunksOf(sentFile({{29, QString("14") + QChar::Null}})),
        chunksOf(utf16WithoutMark),
        chunksOf(QByteArray("\xFF\xFE\0\xD8\n", 5)),
        chunksOf(QByteArray("\xFF\xFE\0\0\xFF\xFF\xFF\xFF\1", 9)),
    };
    for (const QStringList &transfer : transfers)
        receive(transferOf(transfer));
    {
        // The write breaks off ten bytes before the end. The limit ends with this block, so the
        // good transfer below can be written.
        const FileSizeLimit fullDisk(sentFile().size() - 10);
        receive(transferOf(chunks));
    }
    EXPECT_EQ(log.lines().filter("Import failed").size(), transfers.size() + 1);
    EXPECT_TRUE(imported.isEmpty());

    receive(transferOf(chunks));
    EXPECT_EQ(imported, oneCharacter);
    EXPECT_EQ(folder.snapshot(), (DataFolder::Snapshot{{"Temp/", {}}}));
}

TEST_F(Conversation, LogsAFailedReplyAndAPresenceNotice)
{
    client.deliver({.status = Status::connected});
    receive({"TAM1"});
    // Completions stand in the order of the replies: "Listo" succeeds and is logged as "True",
    // "Listo2" fails and its error text is logged.
    client.completions[0](std::nullopt);
    client.completions[1]("no route");
    EXPECT_EQ(log.lines(), (QStringList{"True", "no route"}));
    client.deliver({.presence = SubscribeEvent::Presence{"room", 2, "join"}});
    EXPECT_TRUE(log.lines().last().endsWith("room2join"));
}

} // namespace
} // namespace gm::test
