/*
 * Loads a QML window with its own engine, gives the scene its singletons and attaches the input
 * filters. A scene that does not load ends the program.
 */
#include "app/scene_window.h"

#include "app/singletons.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QScreen>

namespace gm {

// load() already uses m_sceneSize and m_engine, so both must stay declared before m_window, and
// the filters, which take the finished window, after it.
SceneWindow::SceneWindow(const QString &qmlFile, QSize size, QObject *controller)
    : m_sceneSize(size * QGuiApplication::primaryScreen()->devicePixelRatio())
    , m_window(load(qmlFile, size, controller))
    , m_heldKeys(*m_window)
    , m_drags(*m_window)
{
}

SceneWindow::~SceneWindow() = default;

QQuickWindow *SceneWindow::load(const QString &qmlFile, QSize size, QObject *controller)
{
    // Must come before the component is created, because the scene may look its singletons up
    // while it loads.
    provideSingleton(m_engine, m_sceneSize);
    if (controller)
        provideSingleton(m_engine, *controller);

    m_engine.addImportPath("qrc:/");
    QQmlComponent component(&m_engine, QUrl("qrc:/GmCompanion/" + qmlFile));
    if (!component.isReady())
        qFatal("The scene did not load: %s", qPrintable(component.errorString()));
    return qobject_cast<QQuickWindow *>(component.createWithInitialProperties(
        {{"width", size.width()}, {"height", size.height()}}));
}

} // namespace gm
