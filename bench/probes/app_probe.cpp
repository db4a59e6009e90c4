// Starts the application as its own main() does, and ends at the first frame.

#include "app/application.h"
#include "first_frame.h"
#include "platform/data_folder_lock.h"
#include "platform/data_root.h"
#include "platform/mqtt_client.h"

#include <QGuiApplication>

// Does not read the width and height that the benchmark passes to both probes, since it works out
// its size with the same initialWindowSize(). Once a frame is swapped, reportFirstFrame() ends the
// process, so exec() does not return and no destructor runs.
int main(int argc, char *argv[])
{
    gm::nameApplication();
    const QGuiApplication gui(argc, argv);

    const gm::DataFolderLock lock(gm::dataRoot());
    gm::MqttClient messagingClient(gm::MessagingConfiguration::ofBuild());
    gm::SystemRandom random;
    const gm::Application application({gm::dataRoot(), random, messagingClient},
                                      gm::initialWindowSize(*QGuiApplication::primaryScreen()));
    gm::bench::reportFirstFrame(*application.window());
    return QGuiApplication::exec();
}
