/*
 * Runs a real broker on the loopback interface, with its command-line clients as the other device.
 * The constructor binds a socket to a free port and keeps it, so each start() uses the same port.
 * start() and listen() wait for a line in the broker's log before they return. Output is collected
 * in m_log and m_heard as it is read, because a process hands it out once.
 */
#include "import/broker.h"

#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace gm::test {
namespace {

const QString loopback = "127.0.0.1";

sockaddr_in loopbackAddress(int port)
{
    return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
}

int newSocket()
{
    // Close-on-exec keeps the child processes from inheriting the socket.
    return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

} // namespace

ChildProcess::ChildProcess()
{
    setProcessChannelMode(MergedChannels);
    // Runs in the child before the program starts: Linux then kills it when its parent ends, even
    // by a crash.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

void ChildProcess::stop()
{
    kill();
    waitForFinished();
}

void ChildProcess::run(const QString &program, const QStringList &arguments)
{
    ChildProcess process;
    process.start(program, arguments);
    ASSERT_TRUE(process.waitForFinished()) << qPrintable(program + ": " + process.errorString());
    ASSERT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
}

Broker::Broker()
    : m_socket(newSocket())
{
    // Port 0 lets the system choose a free port; getsockname() then tells which one it was.
    sockaddr_in address = loopbackAddress(0);
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr *>(&address), size), 0);
    EXPECT_EQ(getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &size), 0);
    m_port = ntohs(address.sin_port);
    // Lets the broker, which asks for this port by number, bind it as well.
    const int on = 1;
    EXPECT_EQ(setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on), 0);
}

Broker::~Broker()
{
    close(m_socket);
    if (m_queueFiller >= 0)
        close(m_queueFiller);
}

MessagingConfiguration Broker::configuration() const
{
    MessagingConfiguration configuration = MessagingConfiguration::ofBuild();
    configuration.host = loopback;
    configuration.port = m_port;
    configuration.tls = false;
    configuration.subscribeKey = "secret-name";
    configuration.publishKey = "secret-word";
    return configuration;
}

void Broker::start(const QByteArray &settings)
{
    // Started by root, the broker would become a user who cannot read the folder.
    const QString common = "user root\nlog_type all\nlistener %1 %2\n";
    // All log types are on because listen() waits for a line that the broker does not log by
    // default.
    m_folder.write("broker.conf", common.arg(m_port).arg(loopback).toUtf8() + settings + '\n');
    // The log of an earlier run would already contain " running" and end the wait at once.
    m_log.clear();
    m_broker.start(MOSQUITTO_BROKER, {"-c", m_folder.path("broker.conf")});
    ASSERT_TRUE(eventually([this] { return log().contains(" running"); })) << qPrintable(log());
}

void Broker::stop()
{
    m_listener.stop();
    m_broker.stop();
}

void Broker::swallowConnections()
{
    // Once the queue of a socket that never accepts is full, the system ignores further attempts.
    ASSERT_EQ(::listen(m_socket, 0), 0);
    // With a backlog of 0 Linux still completes one connection, so this single client fills the
    // queue.
    m_queueFiller = newSocket();
    const sockaddr_in address = loopbackAddress(m_port);
    ASSERT_EQ(connect(m_queueFiller, reinterpret_cast<const sockaddr *>(&address), sizeof address),
              0);
}

QString Broker::log()
{
    return m_log += m_broker.readAll();
}

void Broker::publish(const QString &topic, const QString &text, const QStringList &options) const
{
    ChildProcess::run("mosquitto_pub", clientArguments(topic) << "-m" << text << options);
}

void Broker::publishBytes(const QString &topic, const QByteArray &payload) const
{
    m_folder.write("payload", payload);
    ChildProcess::run("mosquitto_pub", clientArguments(topic) << "-f" << m_folder.path("payload"));
}

void Broker::listen(const QString &topic)
{
    m_heard.clear();
    // The fixed client name makes the subscription recognisable in the broker's log.
    m_listener.start("mosquitto_sub",
                     clientArguments(topic) << "-i"
                                            << "listener"
                                            << "-F"
                                            << "%q %p");
    ASSERT_TRUE(eventually([this] { return log().contains("Sending SUBACK to listener"); }));
}

QStringList Broker::heard()
{
    // The piece after the last line end is empty or an unfinished line. It is dropped from the
    // result but stays in m_heard: "2 a\n1 b" gives "2 a" now, and "1 b" as well once its line end
    // has come.
    QStringList lines = QString(m_heard += m_listener.readAll()).split('\n');
    lines.removeLast();
    return lines;
}

QStringList Broker::clientArguments(const QString &topic) const
{
    return {"-h", loopback, "-p", QString::number(m_port), "-q", "2", "-t", topic};
}

} // namespace gm::test
