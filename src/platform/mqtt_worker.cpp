/*
 * Runs one broker connection on a detached thread and reconnects until stop(). The main thread
 * puts requests in the unsent lists; connectAndServe() takes them out between rounds of
 * mosquitto_loop(), and the library's callbacks settle them by message id. Results return through
 * post(), queued on the listener's context. The unsent lists and the state flags are shared and
 * change under m_mutex, while the sent maps, the live topics and m_firstError belong to the
 * worker's thread. After a loss, settleLostConnection() queues the subscriptions again and fails
 * the open publications.
 */
#include "platform/mqtt_worker.h"

#include <QObject>

#include <mosquitto.h>

#include <algorithm>
#include <thread>
#include <utility>

namespace gm {
namespace {

using namespace std::chrono_literals;
using Status = SubscribeEvent::Status;

constexpr int exactlyOnce = 2;
constexpr int keepAliveSeconds = 20;
/// How long a request from the main thread may lie unnoticed.
constexpr auto pollTime = 50ms;
/// Enough to close a connection, so that the process does not end in the middle of that.
constexpr auto longestStop = 4 * pollTime;
constexpr std::chrono::milliseconds firstRetryDelay = 250ms;
constexpr std::chrono::milliseconds longestRetryDelay = 4s;

MqttWorker &workerOf(void *userData)
{
    return *static_cast<MqttWorker *>(userData);
}

} // namespace

MqttWorker::MqttWorker(MessagingConfiguration configuration, Listener listener)
    : m_configuration(std::move(configuration))
    , m_listener(std::move(listener))
{
}

std::shared_ptr<MqttWorker> MqttWorker::start(MessagingConfiguration configuration,
                                              Listener listener)
{
    const std::shared_ptr<MqttWorker> worker(
        new MqttWorker(std::move(configuration), std::move(listener)));
    // The thread's own copy of the pointer keeps the worker alive until run() returns, even after
    // the client has dropped its copy.
    std::thread(&MqttWorker::run, worker).detach();
    return worker;
}

void MqttWorker::subscribe(const QByteArray &topic)
{
    const std::lock_guard lock(m_mutex);
    m_unsentSubscriptions.append({topic, Status::connected});
}

void MqttWorker::publish(Publication publication)
{
    std::unique_lock lock(m_mutex);
    if (m_connected) {
        m_unsentPublications.append(std::move(publication));
        return;
    }
    // post() takes m_mutex itself, so the lock is let go first.
    lock.unlock();
    post(std::bind(publication.completion, QString("Not connected to the broker")));
}

void MqttWorker::stop()
{
    std::unique_lock lock(m_mutex);
    m_stopped = true;
    m_changed.notify_all();
    // Waits 200 ms at most. The thread may run on after that, for example inside a slow
    // mosquitto_connect(), but it can no longer post.
    m_changed.wait_for(lock, longestStop, [this] { return m_finished; });
}

void MqttWorker::run()
{
    // Being static, this runs once per process, however many workers are started.
    [[maybe_unused]] static const int initialised = mosquitto_lib_init();

    auto retryDelay = 0ms;
    QString lastReason;
    while (!stopsWithin(retryDelay)) {
        const QString reason = connectAndServe();
        // Failed attempts with an unchanged reason are noted once; the loss of a live connection
        // is noted even if its reason is the same as before.
        if (m_connected || reason != lastReason) {
            note(QString("No connection to the broker at %1:%2, still trying: %3")
                     .arg(m_configuration.host, QString::number(m_configuration.port), reason));
        }
        lastReason = reason;
        // The first failure lifts 0 to 250 ms, further ones give 500, 1000, 2000 and then 4000. An
        // attempt that had connected starts again at 250.
        retryDelay =
            std::clamp(m_connected ? 0ms : 2 * retryDelay, firstRetryDelay, longestRetryDelay);
        // Comes last because it clears m_connected, which the lines above read to learn whether
        // this attempt got through.
        settleLostConnection(reason);
    }

    const std::lock_guard lock(m_mutex);
    m_finished = true;
    m_changed.notify_all();
}

QString MqttWorker::connectAndServe()
{
    // An error left from an earlier attempt must not explain this one.
    m_firstError.clear();
    // The argument true asks for a clean session: the broker forgets the subscriptions when the
    // connection ends, so they have to be sent again on the next one.
    const std::unique_ptr<mosquitto, decltype(&mosquitto_destroy)> owner(
        mosquitto_new(qUtf8Printable(m_configuration.clientIdentifier), true, this),
        mosquitto_destroy);
    mosquitto *const connection = owner.get();
    if (!connection)
        return mosquitto_strerror(MOSQ_ERR_ERRNO);

    setCallbacks(connection);
    const QByteArray host = m_configuration.host.toUtf8();
    int result = configure(connection);
    if (result == MOSQ_ERR_SUCCESS)
        result =
            mosquitto_connect(connection, host.constData(), m_configuration.port, keepAliveSeconds);
    // Each round sends what is waiting, then lets the library read and write for up to 50 ms. The
    // first rounds send nothing, since m_connected turns true in onConnect(), which
    // mosquitto_loop() calls once the broker has accepted.
    while (result == MOSQ_ERR_SUCCESS) {
        if (stopsWithin(0ms)) {
            mosquitto_disconnect(connection);
            break;
        }
        if (m_connected) {
            sendSubscriptions(connection);
            sendPublications(connection);
        }
        result = mosquitto_loop(connection, int(pollTime.count()), 1);
    }
    // libmosquitto has no text for this code.
    if (result == MOSQ_ERR_KEEPALIVE)
        return "The broker does not answer.";
    return m_firstError.isEmpty() ? mosquitto_strerror(result) : m_firstError;
}

int MqttWorker::configure(mosquitto *connection)
{
    if (m_configuration.tls) {
        const int result = mosquitto_int_option(connection, MOSQ_OPT_TLS_USE_OS_CERTS, 1);
        if (result != MOSQ_ERR_SUCCESS)
            return result;
    }
    if (m_configuration.subscribeKey.isEmpty())
        return MOSQ_ERR_SUCCESS;
    return mosquitto_username_pw_set(connection, qUtf8Printable(m_configuration.subscribeKey),
                                     qUtf8Printable(m_configuration.publishKey));
}

// The library makes these calls from within its own functions on the worker's thread, so the sent
// maps need no lock. The lambdas capture nothing because the C interface takes plain function
// pointers; the worker comes back as the user data given to mosquitto_new().
void MqttWorker::setCallbacks(mosquitto *connection)
{
    mosquitto_connect_callback_set(connection, [](mosquitto *, void *self, int refusal) {
        workerOf(self).onConnect(refusal);
    });
    mosquitto_subscribe_callback_set(
        connection, [](mosquitto *, void *self, int id, int count, const int *qos) {
            // A refusal arrives as 128 in place of a granted level from 0 to 2, and so fails the
            // comparison.
            workerOf(self).onSubscribe(id, count == 1 && qos[0] <= exactlyOnce);
        });
    mosquitto_publish_callback_set(
        connection, [](mosquitto *, void *self, int id) { workerOf(self).onPublish(id); });
    mosquitto_message_callback_set(
        connection, [](mosquitto *, void *self, const mosquitto_message *message) {
            // A retained message is what the broker kept of some earlier conversation.
            if (message->retain)
                return;
            // Copied, because the library frees the message after the callback while the posted
            // call runs later.
            const QByteArray payload(static_cast<const char *>(message->payload),
                                     message->payloadlen);
            MqttWorker &worker = workerOf(self);
            worker.post(std::bind(worker.m_listener.received, QByteArray(message->topic), payload));
        });
    mosquitto_log_callback_set(
        connection, [](mosquitto *, void *self, int level, const char *line) {
            if (level == MOSQ_LOG_ERR && workerOf(self).m_firstError.isEmpty())
                workerOf(self).m_firstError = line;
        });
}

void MqttWorker::sendSubscriptions(mosquitto *connection)
{
    std::unique_lock lock(m_mutex);
    // Empties the list in one go, so that the main thread does not wait for the network calls
    // below and note() can take the mutex.
    const QList<Subscription> subscriptions = std::exchange(m_unsentSubscriptions, {});
    lock.unlock();

    for (const Subscription &subscription : subscriptions) {
        // Such a topic is dropped, not put back, as it would fail again in every round.
        if (mosquitto_sub_topic_check(subscription.topic.constData()) != MOSQ_ERR_SUCCESS) {
            note("The channel's name is too long to subscribe to");
            continue;
        }
        int id = 0;
        if (mosquitto_subscribe(connection, &id, subscription.topic.constData(), exactlyOnce)
            == MOSQ_ERR_SUCCESS) {
            // Entered in time for the answer, since onSubscribe() runs in a later
            // mosquitto_loop().
            m_sentSubscriptions[id] = subscription;
        } else {
            const std::lock_guard relock(m_mutex);
            m_unsentSubscriptions.append(subscription);
        }
    }
}

void MqttWorker::sendPublications(mosquitto *connection)
{
    std::unique_lock lock(m_mutex);
    const QList<Publication> publications = std::exchange(m_unsentPublications, {});
    lock.unlock();

    for (const Publication &publication : publications) {
        int id = 0;
        const int result = mosquitto_publish(connection, &id, publication.topic.constData(),
                                             int(publication.payload.size()),
                                             publication.payload.constData(), exactlyOnce, false);
        // Unlike a subscription, a publication that fails here is not tried again; its completion
        // gets the reason.
        if (result == MOSQ_ERR_SUCCESS)
            m_sentPublications[id] = publication;
        else
            post(std::bind(publication.completion, QString(mosquitto_strerror(result))));
    }
}

void MqttWorker::onConnect(int refusal)
{
    if (refusal) {
        // Replaces any earlier error line, so that the refusal becomes the attempt's reason.
        m_firstError = mosquitto_connack_string(refusal);
        return;
    }
    note("Connected to the broker");
    const std::lock_guard lock(m_mutex);
    m_connected = true;
}

void MqttWorker::onSubscribe(int id, bool granted)
{
    const auto sent = m_sentSubscriptions.extract(id);
    if (!sent)
        return;
    const auto &[topic, status] = sent.mapped();
    if (!granted) {
        note("The broker refused the subscription to " + topic);
        return;
    }
    // A topic subscribed to twice is listed once, and so is requested once after a reconnection.
    if (!m_liveTopics.contains(topic))
        m_liveTopics.append(topic);
    post(std::bind(m_listener.subscribed, status));
}

// At the level exactlyOnce this call follows the full handshake, so an empty error means that the
// broker has the text.
void MqttWorker::onPublish(int id)
{
    if (const auto sent = m_sentPublications.extract(id))
        post(std::bind(sent.mapped().completion, std::nullopt));
}

void MqttWorker::settleLostConnection(const QString &reason)
{
    std::unique_lock lock(m_mutex);
    // Cleared under the same lock that empties m_unsentPublications. Otherwise publish() could add
    // one in between that would get no answer from this loss.
    m_connected = false;
    // A request still unanswered keeps its own status, so a first subscription is reported as
    // connected even if it takes two connections; live topics come back as reconnected.
    for (const auto &[id, subscription] : std::exchange(m_sentSubscriptions, {}))
        m_unsentSubscriptions.append(subscription);
    for (const QByteArray &topic : std::exchange(m_liveTopics, {}))
        m_unsentSubscriptions.append({topic, Status::reconnected});
    const QList<Publication> unsent = std::exchange(m_unsentPublications, {});
    lock.unlock();

    for (const auto &[id, publication] : std::exchange(m_sentPublications, {}))
        post(std::bind(publication.completion, reason));
    for (const Publication &publication : unsent)
        post(std::bind(publication.completion, reason));
}

// Both a pause and a check: true as soon as stop() is called, false when the time has passed. With
// 0 ms it only looks.
bool MqttWorker::stopsWithin(std::chrono::milliseconds time)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, time, [this] { return m_stopped; });
}

void MqttWorker::post(std::function<void()> call)
{
    // The check and the queuing share one lock, so nothing reaches the context once stop() has set
    // m_stopped.
    const std::lock_guard lock(m_mutex);
    if (!m_stopped)
        QMetaObject::invokeMethod(m_listener.context, std::move(call), Qt::QueuedConnection);
}

void MqttWorker::note(const QString &logLine)
{
    post(std::bind(m_listener.noted, logLine));
}

} // namespace gm
