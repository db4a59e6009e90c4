#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

QtMessageHandler previousHandler = nullptr;

/// A warning from Qt, from QML or from a wrong position fails the test that caused it.
void failOnWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
    else
        previousHandler(type, context, message);
}

} // namespace

/// Qt 6.4's text fields lose their copy of a press when a drag takes it over.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libQt6QuickTemplates2.so\n";
}

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("LC_ALL", "C.UTF-8");
    const QGuiApplication application(argc, argv);
    previousHandler = qInstallMessageHandler(failOnWarning);
    return RUN_ALL_TESTS();
}
