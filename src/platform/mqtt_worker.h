#pragma once

#include "platform/messaging_client.h"
#include "platform/messaging_configuration.h"

#include <QList>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

class QObject;
struct mosquitto;

namespace gm {

/// The thread that makes every libmosquitto call and keeps the connection up. A name lookup cannot
/// be interrupted, so the thread shares ownership of its worker and may be left to end by itself.
class MqttWorker
{
public:
    /// Called on the thread of `context`.
    struct Listener
    {
        QObject *context;
        std::function<void(SubscribeEvent::Status)> subscribed;
        std::function<void(const QByteArray &topic, const QByteArray &payload)> received;
        std::function<void(const QString &logLine)> noted;
    };

    struct Publication
    {
        QByteArray topic;
        QByteArray payload;
        MessagingClient::Completion completion;
    };

    static std::shared_ptr<MqttWorker> start(MessagingConfiguration configuration,
                                             Listener listener);

    void subscribe(const QByteArray &topic);
    void publish(Publication publication);
    /// Nothing is queued for the listener after this.
    void stop();

private:
    struct Subscription
    {
        QByteArray topic;
        /// What the broker's acknowledgement will mean.
        SubscribeEvent::Status status = SubscribeEvent::Status::connected;
    };

    MqttWorker(MessagingConfiguration configuration, Listener listener);

    void run();
    /// One connection from beginning to end; returns why it ended.
    QString connectAndServe();
    int configure(mosquitto *connection);
    void setCallbacks(mosquitto *connection);
    void sendSubscriptions(mosquitto *connection);
    void sendPublications(mosquitto *connection);
    void onConnect(int refusal);
    void onSubscribe(int id, bool granted);
    void onPublish(int id);
    /// Fails the publications under way and queues every subscription for the next connection.
    void settleLostConnection(const QString &reason);

    /// True once stopped, which it waits for no longer than `time`.
    bool stopsWithin(std::chrono::milliseconds time);
    void post(std::function<void()> call);
    void note(const QString &logLine);

    const MessagingConfiguration m_configuration;
    const Listener m_listener;

    // Shared between the threads.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stopped = false;
    bool m_finished = false;
    bool m_connected = false;
    QList<Subscription> m_unsentSubscriptions;
    QList<Publication> m_unsentPublications;

    // The worker thread's own; the keys are message identifiers.
    std::map<int, Subscription> m_sentSubscriptions;
    std::map<int, Publication> m_sentPublications;
    QList<QByteArray> m_liveTopics;
    /// Says more than the error code that follows it.
    QString m_firstError;
};

} // namespace gm
