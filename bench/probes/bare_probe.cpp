// Shows the bare window, and ends at the first frame. Usage: bare-probe <width> <height>

#include "first_frame.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

int main(int argc, char *argv[])
{
    const QGuiApplication gui(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();

    QQmlEngine engine;
    // A qrc: address is loaded at once, so the object can be created on the next line without
    // waiting for the component to be ready.
    QQmlComponent main(&engine, QUrl("qrc:/Bare/BareWindow.qml"));
    // A missing or unreadable argument counts as 0. The result is null when creation fails, and
    // also when the root object is not a window.
    auto *window = qobject_cast<QQuickWindow *>(main.createWithInitialProperties(
        {{"width", arguments.value(1).toInt()}, {"height", arguments.value(2).toInt()}}));
    if (!window)
        qFatal("The bare window did not load: %s", qPrintable(main.errorString()));
    window->show();
    gm::bench::reportFirstFrame(*window);
    return QGuiApplication::exec();
}
