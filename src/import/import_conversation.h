#pragma once

#include "import/outcome.h"
#include "platform/messaging_client.h"

#include <QStringList>

namespace gm {

/// The receiving side of a character's transfer; docs/import.md describes it for senders.
class ImportConversation
{
    Q_DISABLE_COPY_MOVE(ImportConversation)

public:
    /// Asked anew at every use: editing the code changes the channel of a running transfer.
    using ChannelSource = std::function<QString()>;
    /// Gets all the lines of a character's file.
    using CharacterSink = std::function<void(const QStringList &)>;

    /// The client must deliver nothing once the conversation is gone.
    ImportConversation(MessagingClient &messagingClient, QString importTempFolder,
                       ChannelSource importChannel, CharacterSink imported);

    /// Subscribes to the `importChannel`. Earlier channels stay subscribed, but go unheard.
    void start();
    void forgetChunks();

private:
    void handle(const SubscribeEvent &event);
    void takeSizeAnnouncement(QString text);
    void takeChunk(const QString &text);
    void takeEndMessage();
    void reply(const QString &text);
    /// Rebuilds the sent file from `msg` and maps it. A file that fails stays in the folder.
    Outcome<QStringList> crearArchivo();

    MessagingClient &m_messagingClient;
    QString m_importTempFolder;
    ChannelSource m_importChannel;
    CharacterSink m_imported;
    bool m_listening = false;

    /// The chunks held, each as it was received.
    QStringList m_msg;
    qsizetype m_msgBytes = 0;
    /// The chunks accepted since the last announcement.
    int m_tam = 0;
    /// The chunks announced.
    int m_tamT = 0;
};

} // namespace gm
