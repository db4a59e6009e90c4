/*
 * Runs the real MQTT client against a real broker and checks what it reports. A Subscriber turns
 * status changes, messages and completed publications into texts in order of arrival, and a test
 * takes them with next(). What the client does not report, such as a refused connection, is read
 * from the recorded debug log, while the broker's own log and listener give the other side's view.
 * The last group adds certificates on top of the same fixture.
 */
#include "import/broker.h"
#include "import/log_recorder.h"
#include "platform/mqtt_client.h"

#include <QElapsedTimer>
#include <QThread>

namespace gm::test {
namespace {

/// A real client, with all that it reports written down as texts.
class Subscriber
{
public:
    explicit Subscriber(const MessagingConfiguration &configuration)
        : client(configuration)
    {
        client.addHandler([this](const SubscribeEvent &event) {
            if (event.status)
                record(event.status == SubscribeEvent::Status::connected ? "connected"
                                                                         : "reconnected");
            if (event.message)
                record(event.message->channel + ": " + event.message->text);
        });
    }

    void publish(const QString &channel, const QString &text)
    {
        client.publish(channel, text, [this](const std::optional<QString> &error) {
            record(error ? "failed" : "published");
        });
    }

    /// Waits for the next `count` reports.
    QStringList next(int count = 1)
    {
        // Everything that has arrived is taken, not just the number asked for, so one report too
        // many makes the caller's comparison fail.
        EXPECT_TRUE(eventually([&] { return reports.size() >= count; }));
        return std::exchange(reports, {});
    }

    MqttClient client;
    QStringList reports;

private:
    void record(const QString &report)
    {
        // Handlers have to run in the application's thread, which also lets the list of reports do
        // without a lock.
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        reports << report;
    }
};

class Mqtt : public testing::Test
{
protected:
    bool logs(const QString &text)
    {
        return eventually([&] { return log.has(text); });
    }

    // Stands before the broker so that it is still recording while the broker is destroyed.
    LogRecorder log;
    Broker broker;
    const QStringList connected{"connected"};
};

TEST_F(Mqtt, CarriesTextsBothWaysOnTheEncodedTopicAndIgnoresRetainedOnes)
{
    // This is the channel "ñ/+ #" percent-encoded. Left as they are, "/", "+" and "#" would have a
    // meaning of their own in MQTT topics.
    const QString topic = "gm-companion/%C3%B1%2F%2B%20%23";
    broker.start();
    // The broker hands a retained text to each new subscription, so "stale" would turn up among
    // the reports below if the client let it through.
    broker.publish(topic, "stale", {"--retain"});
    broker.listen("gm-companion/%23");
    Subscriber subscriber(broker.configuration());
    subscriber.client.subscribe("ñ/+ #");
    subscriber.client.subscribe("");
    ASSERT_EQ(subscriber.next(2), connected + connected);

    broker.publish(topic, "¡olé!");
    broker.publish("gm-companion/", "");
    EXPECT_EQ(subscriber.next(2), (QStringList{"ñ/+ #: ¡olé!", ": "}));
    EXPECT_TRUE(broker.log().contains("2 " + topic)) << "subscribed at another quality of service";

    subscriber.publish("#", "adiós");
    EXPECT_EQ(subscriber.next(), QStringList{"published"});
    EXPECT_TRUE(eventually([&] { return broker.heard() == QStringList{"2 adiós"}; }));
}

TEST_F(Mqtt, ConnectsOnlyToSubscribeAndBesideAnotherCopyOfTheApplication)
{
    broker.start();
    Subscriber first(broker.configuration());
    first.publish("a", "too early");
    // The failure must come from the event loop and not from within publish().
    EXPECT_TRUE(first.reports.isEmpty());
    EXPECT_EQ(first.next(), QStringList{"failed"});
    QTest::qWait(100);
    EXPECT_FALSE(broker.log().contains("New connection"));

    // A broker drops a client when another signs in with the same identifier, so two equal
    // configurations must still give two identifiers.
    Subscriber second(broker.configuration());
    for (Subscriber *subscriber : {&first, &second}) {
        subscriber->client.subscribe("a");
        ASSERT_EQ(subscriber->next(), connected);
    }
    broker.publish("gm-companion/a", "to both");
    EXPECT_EQ(first.next() + second.next(), QStringList(2, "a: to both"));
}

TEST_F(Mqtt, KeepsTryingAndSubscribesAgainAfterALostConnection)
{
    Subscriber subscriber(broker.configuration());
    subscriber.client.subscribe("a");
    ASSERT_TRUE(logs("Connection refused"));
    // A text that finds no connection fails and is not kept for later, so the next report is about
    // the connection alone.
    subscriber.publish("a", "to nobody");
    EXPECT_EQ(subscriber.next(), QStringList{"failed"});
    broker.start();
    ASSERT_EQ(subscriber.next(), connected);
    subscriber.client.subscribe("a");
    ASSERT_EQ(subscriber.next(), connected);

    broker.stop();
    subscriber.publish("a", "into the break");
    EXPECT_EQ(subscriber.next(), QStringList{"failed"});
    broker.start();
    ASSERT_EQ(subscriber.next(), QStringList{"reconnected"});
    broker.publish("gm-companion/a", "back");
    EXPECT_EQ(subscriber.next(), QStringList{"a: back"});
}

TEST_F(Mqtt, AChannelTooLongForATopicHindersNoOther)
{
    broker.start();
    Subscriber subscriber(broker.configuration());
    // Each "#" becomes "%23", so 30,000 characters take 90,000 bytes, more than the 65,535 that
    // MQTT allows, though the channel itself would fit.
    const QString tooLong(30'000, '#');
    subscriber.client.subscribe(tooLong);
    subscriber.client.subscribe("a");
    EXPECT_EQ(subscriber.next(), connected);
    EXPECT_TRUE(logs("too long"));
    subscriber.publish(tooLong, "text");
    EXPECT_EQ(subscriber.next(), QStringList{"failed"});
}

TEST_F(Mqtt, NeitherUsingNorEndingItWaitsForABrokerThatNeverAnswers)
{
    broker.swallowConnections();
    QElapsedTimer timer;
    timer.start();
    {
        // The inner block ends the client while it is still connecting, so the measured time
        // includes its destruction.
        Subscriber subscriber(broker.configuration());
        subscriber.client.subscribe("a");
        QTest::qWait(100);
        subscriber.publish("a", "its completion ends with the client");
    }
    // A completion that came after the end would run here, on a Subscriber that no longer exists.
    QTest::qWait(10);
    EXPECT_LT(timer.elapsed(), 5000) << "an attempt to connect lasts minutes";
    EXPECT_FALSE(log.has("No connection"));
}

TEST_F(Mqtt, SignsInWithTheKeysAndNeverLogsThem)
{
    MessagingConfiguration configuration = broker.configuration();
    const QString passwords = broker.folder().path("passwords");
    // The broker gets the subscribe key as user name and the publish key as password.
    ChildProcess::run(
        "mosquitto_passwd",
        {"-b", "-c", passwords, configuration.subscribeKey, configuration.publishKey});
    broker.start("password_file " + passwords.toUtf8());
    Subscriber welcome(configuration);
    welcome.client.subscribe("a");
    EXPECT_EQ(welcome.next(), connected);

    configuration.publishKey = "secret-but-wrong";
    Subscriber refused(configuration);
    refused.client.subscribe("a");
    EXPECT_TRUE(logs("not authorised"));
    EXPECT_TRUE(refused.reports.isEmpty());
    EXPECT_FALSE(log.has("secret"));
}

class MqttOverTls : public Mqtt
{
protected:
    // The variable holds for the whole process and would make later tests trust this certificate.
    ~MqttOverTls() override { qunsetenv("SSL_CERT_FILE"); }

    /// Starts the broker with a self-signed certificate for `address`.
    MessagingConfiguration startBroker(const QString &address, bool trusted)
    {
        const QString key = broker.folder().path("key.pem");
        const QString certificate = broker.folder().path("certificate.pem");
        // An address is checked against the certificate's alternative names, so CN does not
        // matter. The key stays unencrypted because the broker has nobody to ask for a passphrase.
        ChildProcess::run("openssl",
                          QString("req -x509 -newkey ed25519 -nodes -subj /CN=broker").split(' ')
                              << "-addext"
                              << "subjectAltName=IP:" + address << "-keyout" << key << "-out"
                              << certificate);
        broker.start(QString("allow_anonymous true\nkeyfile %1\ncertfile %2")
                         .arg(key, certificate)
                         .toUtf8());
        if (trusted)
            qputenv("SSL_CERT_FILE", certificate.toUtf8());
        MessagingConfiguration configuration = broker.configuration();
        configuration.tls = true;
        return configuration;
    }

    void expectRefusal(const MessagingConfiguration &configuration)
    {
        Subscriber subscriber(configuration);
        subscriber.client.subscribe("a");
        EXPECT_TRUE(logs("verif"));
        EXPECT_FALSE(broker.log().contains("New client connected"));
    }
};

TEST_F(MqttOverTls, ReachesATrustedBroker)
{
    Subscriber subscriber(startBroker("127.0.0.1", true));
    subscriber.client.subscribe("a");
    EXPECT_EQ(subscriber.next(), connected);
    subscriber.publish("a", "sealed");
    // The client also hears its own text, and whether that or "published" comes first is open.
    EXPECT_TRUE(subscriber.next(2).contains("a: sealed"));
}

TEST_F(MqttOverTls, RefusesACertificateThatNobodyVouchesFor)
{
    expectRefusal(startBroker("127.0.0.1", false));
}

TEST_F(MqttOverTls, RefusesTheCertificateOfAnotherHost)
{
    expectRefusal(startBroker("127.0.0.2", true));
}

} // namespace
} // namespace gm::test
