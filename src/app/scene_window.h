#pragma once

#include "app/scene_size.h"
#include "ui/drag_filter.h"
#include "ui/held_key_filter.h"

#include <QQmlEngine>

#include <memory>

namespace gm {

/// A window loaded from the scene's module, not yet shown.
class SceneWindow
{
    Q_DISABLE_COPY_MOVE(SceneWindow)

public:
    /// `controller` is what the scene sees as `GameManager`, for a window that uses it.
    SceneWindow(const QString &qmlFile, QSize size, QObject *controller = nullptr);
    ~SceneWindow();

    QQuickWindow *window() const { return m_window.get(); }

private:
    QQuickWindow *load(const QString &qmlFile, QSize size, QObject *controller);

    SceneSize m_sceneSize;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    HeldKeyFilter m_heldKeys;
    DragFilter m_drags;
};

} // namespace gm
