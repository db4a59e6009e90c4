/*
 * Starts the program. It takes the lock on the data folder first; if that is held elsewhere, a
 * notice window gets the event loop and the process ends with a failure code. Otherwise it builds
 * the application from its services and runs until quitRequested.
 */
#include "app/application.h"
#include "platform/data_folder_lock.h"
#include "platform/data_root.h"
#include "platform/mqtt_client.h"

#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    gm::nameApplication();
    const QGuiApplication gui(argc, argv);
    QGuiApplication::setDesktopFileName("gm-companion");
    const QSize windowSize = gm::initialWindowSize(*QGuiApplication::primaryScreen());

    const gm::DataFolderLock lock(gm::dataRoot());
    if (lock.isHeldElsewhere()) {
        const gm::SceneWindow notice("AlreadyRunning.qml", windowSize);
        notice.window()->show();
        QGuiApplication::exec();
        return EXIT_FAILURE;
    }

    const auto messagingConfiguration = gm::MessagingConfiguration::ofBuild();
    gm::MqttClient messagingClient(messagingConfiguration);
    gm::SystemRandom random;
    // Declared after the lock, the random source and the client, so it is destroyed before them;
    // Services holds references to the last two.
    const gm::Application application({gm::dataRoot(), random, messagingClient}, windowSize);
    QObject::connect(&application.gameManager(), &gm::GameManager::quitRequested, &gui,
                     &QGuiApplication::quit);
    return QGuiApplication::exec();
}
