#pragma once

#include "app/game_manager.h"
#include "app/scene_size.h"

#include <QQmlEngine>

class QQuickWindow;

namespace gm {

/// The scene in its window, with the controller started on it.
class Application
{
    Q_DISABLE_COPY_MOVE(Application)

public:
    Application(const Services &services, QSize windowSize);
    ~Application();

    QQuickWindow *window() const { return m_window.get(); }
    GameManager &gameManager() const { return *m_gameManager; }

private:
    SceneSize m_sceneSize;
    QQmlEngine m_engine;
    /// Owned by the scene's root.
    GameManager *m_gameManager;
    std::unique_ptr<QQuickWindow> m_window;
};

} // namespace gm
