/*
 * Passes messages between the main thread and an MqttWorker that holds the connection. The first
 * subscribe() starts the worker. Channel names go out as encoded topics and are found again
 * through m_channelOfTopic when a message comes in, after which deliver() calls the handlers. The
 * worker's calls are queued on m_mainThread, so the handlers and the hash are used on the main
 * thread alone and need no lock.
 */
#include "platform/mqtt_client.h"

#include "platform/mqtt_worker.h"

#include <QLoggingCategory>
#include <QRandomGenerator>

namespace gm {
namespace {

Q_LOGGING_CATEGORY(messagingLog, "gm.messaging")

constexpr qsizetype longestLoggedBody = 200;

/// Percent-encoded, so that "#", "+" and "/" in a channel's name are only characters.
QByteArray topicOf(const QString &channel)
{
    return "gm-companion/" + channel.toUtf8().toPercentEncoding();
}

} // namespace

MqttClient::MqttClient(MessagingConfiguration configuration)
    : m_configuration(std::move(configuration))
{
}

MqttClient::~MqttClient()
{
    // The worker's thread may outlive this object for a while; after stop() it posts nothing more
    // to m_mainThread.
    if (m_worker)
        m_worker->stop();
}

void MqttClient::addHandler(Handler handler)
{
    m_handlers.push_back(std::move(handler));
}

void MqttClient::subscribe(const QString &channel)
{
    if (!m_worker)
        startWorker();
    // A repeated call leaves one entry here but still asks the worker for another subscription.
    m_channelOfTopic.insert(topicOf(channel), channel);
    m_worker->subscribe(topicOf(channel));
}

void MqttClient::publish(const QString &channel, const QString &text, Completion completion)
{
    logBody("Publishing on", channel, text);
    if (m_worker) {
        m_worker->publish({topicOf(channel), text.toUtf8(), std::move(completion)});
        return;
    }
    // Queued, so that the completion runs after publish() has returned, as it does when there is a
    // worker.
    QMetaObject::invokeMethod(
        &m_mainThread, [completion] { completion("Nothing has been subscribed to yet"); },
        Qt::QueuedConnection);
}

void MqttClient::startWorker()
{
    // A broker throws a client out when another one arrives under the same identifier.
    MessagingConfiguration configuration = m_configuration;
    // Drawn once per worker, which keeps the same identifier through all its reconnections.
    configuration.clientIdentifier +=
        '-' + QString::number(QRandomGenerator::system()->generate(), 16);

    const auto received = [this](const QByteArray &topic, const QByteArray &payload) {
        // A topic that never went through subscribe() has no channel to report.
        if (!m_channelOfTopic.contains(topic))
            return;
        const SubscribeEvent::Message message{m_channelOfTopic.value(topic),
                                              QString::fromUtf8(QByteArrayView(payload))};
        logBody("Received on", message.channel, message.text);
        deliver({.message = message});
    };
    m_worker = MqttWorker::start(
        configuration,
        {
            .context = &m_mainThread,
            .subscribed = [this](SubscribeEvent::Status status) { deliver({.status = status}); },
            .received = received,
            .noted = [](const QString &line) { qCInfo(messagingLog).noquote() << line; },
        });
}

void MqttClient::deliver(const SubscribeEvent &event) const
{
    for (const Handler &handler : m_handlers)
        handler(event);
}

void MqttClient::logBody(const char *direction, const QString &channel, const QString &text) const
{
    if (m_configuration.logsBodies)
        qCDebug(messagingLog) << direction << channel << text.left(longestLoggedBody);
}

} // namespace gm
