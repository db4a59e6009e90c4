#include "app/application.h"

#include "app/singletons.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QScreen>

namespace gm {

Application::Application(const Services &services, QSize windowSize)
    : m_sceneSize(windowSize * QGuiApplication::primaryScreen()->devicePixelRatio())
    , m_gameManager(new GameManager(services))
{
    provideSingleton(m_engine, *m_gameManager);
    provideSingleton(m_engine, m_sceneSize);

    m_engine.addImportPath("qrc:/");
    QQmlComponent main(&m_engine, QUrl("qrc:/GmCompanion/Main.qml"));
    if (!main.isReady())
        qFatal("The scene did not load: %s", qPrintable(main.errorString()));
    m_window.reset(qobject_cast<QQuickWindow *>(main.createWithInitialProperties(
        {{"width", windowSize.width()}, {"height", windowSize.height()}})));

    m_gameManager->start(findItem(m_window->contentItem(), sceneRootName));
    m_window->show();
}

Application::~Application() = default;

} // namespace gm
