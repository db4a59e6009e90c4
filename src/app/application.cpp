/*
 * Makes the controller and the scene, starts the one on the other, and only then shows the window.
 */
#include "app/application.h"

#include <QQuickWindow>

namespace gm {

// The controller has to exist before the scene, which is given it. The order of the members in the
// class ensures that.
Application::Application(const Services &services, QSize windowSize)
    : m_gameManager(new GameManager(services))
    , m_scene("Main.qml", windowSize, m_gameManager)
{
    m_gameManager->start(findItem(window()->contentItem(), sceneRootName));
    window()->show();
}

} // namespace gm
