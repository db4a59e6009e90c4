#include "app/application.h"
#include "platform/data_root.h"
#include "platform/mqtt_client.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    gm::nameApplication();
    const QGuiApplication gui(argc, argv);
    QGuiApplication::setDesktopFileName("gm-companion");

    const auto messagingConfiguration = gm::MessagingConfiguration::ofBuild();
    gm::MqttClient messagingClient(messagingConfiguration);
    gm::SystemRandom random;
    const gm::Application application({gm::dataRoot(), random, messagingClient},
                                      gm::initialWindowSize(*QGuiApplication::primaryScreen()));
    QObject::connect(&application.gameManager(), &gm::GameManager::quitRequested, &gui,
                     &QGuiApplication::quit);
    return QGuiApplication::exec();
}
