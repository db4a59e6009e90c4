#pragma once

#include "platform/messaging_configuration.h"
#include "support/data_folder.h"

#include <QProcess>
#include <QTest>

namespace gm::test {

/// Runs the event loop until `holds` does. The limit is only ever reached by a failing test.
template <typename Condition>
[[nodiscard]] bool eventually(Condition holds)
{
    return QTest::qWaitFor(holds, 30'000);
}

/// A program that ends with this object, or with the test if that crashes.
class ChildProcess : public QProcess
{
public:
    ChildProcess();
    ~ChildProcess() override { stop(); }

    void stop();
    /// Runs a program to its end, which must be a success.
    static void run(const QString &program, const QStringList &arguments);
};

/// A real Mosquitto, and its command-line clients as the other device. Its loopback port is
/// reserved from the start, so that no test running beside this one takes it while it is down.
class Broker
{
    Q_DISABLE_COPY_MOVE(Broker)

public:
    Broker();
    ~Broker();

    MessagingConfiguration configuration() const;
    /// For certificates and the like.
    const DataFolder &folder() const { return m_folder; }

    /// `settings` are lines for the broker's configuration file.
    void start(const QByteArray &settings = "allow_anonymous true");
    void stop();
    /// In place of starting: from now on an attempt to connect gets no answer at all.
    void swallowConnections();
    /// Everything that the broker has logged since it was last started.
    QString log();

    void publish(const QString &topic, const QString &text, const QStringList &options = {}) const;
    /// For a payload that no command line can hold.
    void publishBytes(const QString &topic, const QByteArray &payload) const;
    /// Returns once the other device is subscribed.
    void listen(const QString &topic);
    /// What the other device has heard, each as the quality of service, a blank and the text.
    QStringList heard();

private:
    QStringList clientArguments(const QString &topic) const;

    DataFolder m_folder;
    int m_socket;
    int m_queueFiller = -1;
    int m_port = 0;
    ChildProcess m_broker;
    ChildProcess m_listener;
    QByteArray m_log;
    QByteArray m_heard;
};

} // namespace gm::test
