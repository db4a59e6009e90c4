#pragma once

#include "app/game_manager.h"
#include "app/scene_window.h"

namespace gm {

/// The scene in its window, with the controller started on it.
class Application
{
    Q_DISABLE_COPY_MOVE(Application)

public:
    Application(const Services &services, QSize windowSize);

    QQuickWindow *window() const { return m_scene.window(); }
    GameManager &gameManager() const { return *m_gameManager; }

private:
    /// Owned by the scene's root.
    GameManager *m_gameManager;
    SceneWindow m_scene;
};

} // namespace gm
