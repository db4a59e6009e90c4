#pragma once

#include "platform/messaging_client.h"
#include "platform/messaging_configuration.h"

#include <QHash>
#include <QObject>

#include <memory>
#include <vector>

namespace gm {

class MqttWorker;

/// Messaging through an MQTT broker. Nothing is started or connected before the first subscription.
class MqttClient final : public MessagingClient
{
public:
    explicit MqttClient(MessagingConfiguration configuration);
    ~MqttClient() override;

    void addHandler(Handler handler) override;
    void subscribe(const QString &channel) override;
    /// Fails while there is no connection: nothing is kept to be sent later.
    void publish(const QString &channel, const QString &text, Completion completion) override;

private:
    void startWorker();
    void deliver(const SubscribeEvent &event) const;
    void logBody(const char *direction, const QString &channel, const QString &text) const;

    MessagingConfiguration m_configuration;
    std::vector<Handler> m_handlers;
    QHash<QByteArray, QString> m_channelOfTopic;
    /// What is queued for the main thread is queued on this, and so ends with the client.
    QObject m_mainThread;
    std::shared_ptr<MqttWorker> m_worker;
};

} // namespace gm
