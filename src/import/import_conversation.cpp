/*
 * Receives a character file in pieces over a messaging channel. An announcement sets the expected
 * count and clears what was held, chunks are then collected, and the end message has them rebuilt
 * into a file, mapped to a character and handed to the sink. The transfer's state lies in the held
 * chunks and two counters, which have to agree before anything is built. Failures are logged and
 * leave the conversation ready for another announcement.
 */
#include "import/import_conversation.h"

#include "import/chunks.h"
#include "import/line_map.h"
#include "platform/compare_text.h"
#include "platform/file_system.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

#include <QLocale>
#include <QLoggingCategory>

namespace gm {
namespace {

Q_LOGGING_CATEGORY(importLog, "gm.import")

constexpr QLatin1String readyReply("Listo");
// This begins with the whole of readyReply, so the two can be told apart only by comparing the
// full text.
constexpr QLatin1String dataReadyReply("Listo2");
// Received messages are told apart by how they begin.
constexpr QLatin1String sizeAnnouncement("TAM");
// These are three of the four prefix characters that chunks.cpp skips. The fourth is thus the
// first place where two chunks can differ, and so the first to decide their order when sorted.
constexpr QLatin1String chunkMessage("AAA");
constexpr QLatin1String endMessage("FIN");

/// Anyone who knows the code can send, so what is held for them has a limit.
constexpr qsizetype mostChunkBytes = qsizetype(16) * 1024 * 1024;

} // namespace

ImportConversation::ImportConversation(MessagingClient &messagingClient, QString importTempFolder,
                                       ChannelSource importChannel, CharacterSink imported)
    : m_messagingClient(messagingClient)
    , m_importTempFolder(std::move(importTempFolder))
    , m_importChannel(std::move(importChannel))
    , m_imported(std::move(imported))
{
}

void ImportConversation::start()
{
    // The handler is added on the first call only. A second one would handle each message twice
    // and count each chunk double.
    if (!std::exchange(m_listening, true))
        m_messagingClient.addHandler([this](const SubscribeEvent &event) { handle(event); });
    m_messagingClient.subscribe(m_importChannel());
}

// The two counters stay as they are. If chunks had already been accepted, the held number then
// falls behind m_tam, and the end message is refused until a new announcement.
void ImportConversation::forgetChunks()
{
    m_msg.clear();
    m_msgBytes = 0;
}

void ImportConversation::handle(const SubscribeEvent &event)
{
    // This goes to the channel that the code names now, whichever subscription the event is about.
    if (event.status == SubscribeEvent::Status::connected)
        reply(readyReply);

    if (event.message && event.message->channel == m_importChannel()) {
        const QString &text = event.message->text;
        if (text.startsWith(sizeAnnouncement))
            takeSizeAnnouncement(text);
        else if (text.startsWith(chunkMessage))
            takeChunk(text);
        else if (text.startsWith(endMessage))
            takeEndMessage();
    }

    if (const auto &presence = event.presence) {
        qCDebug(importLog).noquote().nospace()
            << "A presence notice reached the subscribe handler: " << presence->channel
            << presence->occupancy << presence->event;
    }
}

// Taken by value because replace() edits the text in place: "TAM12" becomes "12".
void ImportConversation::takeSizeAnnouncement(QString text)
{
    const std::optional<int> count = parseInteger(text.replace(sizeAnnouncement, QString()));
    if (!count) {
        qCDebug(importLog) << "Ignored an announcement without a number";
        return;
    }
    // Everything is reset before the reply, so chunks sent in answer to it meet an empty list. An
    // announcement without a number never gets here and leaves a running transfer alone.
    m_tamT = *count;
    m_tam = 0;
    forgetChunks();
    reply(dataReadyReply);
}

void ImportConversation::takeChunk(const QString &text)
{
    // The whole message counts, prefix and name included, measured as UTF-8.
    const qsizetype bytes = text.toUtf8().size();
    // A dropped chunk does not raise m_tam, so the transfer falls short of its announced count and
    // the end message refuses it.
    if (m_msgBytes + bytes > mostChunkBytes) {
        qCDebug(importLog) << "Dropped a chunk beyond" << mostChunkBytes << "bytes in all";
        return;
    }
    m_msg.append(text);
    m_msgBytes += bytes;
    ++m_tam;
}

void ImportConversation::takeEndMessage()
{
    // Both tests are needed: with 3 announced and 3 received, forgetChunks leaves 0 held while the
    // counters still agree. An end message before any announcement passes with three zeros and
    // then fails for want of a chunk.
    if (m_tam != m_tamT || m_msg.size() != m_tamT) {
        qCDebug(importLog).nospace() << "Import incomplete: " << m_tamT << " chunks announced, "
                                     << m_tam << " received, " << m_msg.size() << " held";
        return;
    }
    const Outcome<QStringList> character = crearArchivo();
    if (character.value)
        m_imported(*character.value);
    else
        qCDebug(importLog).noquote() << "Import failed:" << character.failure;
}

void ImportConversation::reply(const QString &text)
{
    // Replies go to the code in upper case, chunks arrive on the code as typed. Where the two are
    // the same channel, a reply that comes back matches none of the three beginnings and is
    // ignored.
    m_messagingClient.publish(QLocale().toUpper(m_importChannel()), text,
                              [](const std::optional<QString> &error) {
                                  if (!error)
                                      return;
                                  qCDebug(importLog) << "True";
                                  qCDebug(importLog).noquote() << *error;
                              });
}

Outcome<QStringList> ImportConversation::crearArchivo()
{
    // Chunks may arrive in any order. Both the file name, read from the first one, and the joined
    // bytes depend on this sort.
    sortTexts(m_msg);
    const Outcome<QString> name = chunkFileName(m_msg);
    if (!name.value)
        return {.failure = name.failure};
    const QString importTempFile = m_importTempFolder + '/' + *name.value;
    // The empty file shows that the folder can be written to before any data is decoded.
    if (!writeBytes(importTempFile, {}))
        return {.failure = "the file could not be created"};

    const Outcome<QByteArray> bytes = chunkBytes(m_msg, *name.value);
    if (!bytes.value)
        return {.failure = bytes.failure};
    if (!writeBytes(importTempFile, *bytes.value))
        return {.failure = "the file could not be written"};
    const std::optional<QStringList> sent = readLines(importTempFile);
    if (!sent)
        return {.failure = "the file could not be read"};

    // The file is removed only once the mapping has succeeded. If the removal fails, that is
    // logged and the character still counts as imported.
    Outcome<QStringList> character = mapCharacter(*sent);
    if (character.value && !removeFile(importTempFile))
        qCDebug(importLog) << "Could not remove" << importTempFile;
    return character;
}

} // namespace gm
