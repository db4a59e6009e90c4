#include "layout/tour.h"

#include <QDir>
#include <QQuickWindow>

namespace gm::test {
namespace {

/// Writes a picture of every stop of the tour into the working folder, a subfolder per window.
class Screenshots : public AppTest, public testing::WithParamInterface<QSize>
{
};

INSTANTIATE_TEST_SUITE_P(Tour, Screenshots, testing::ValuesIn(tourWindows), windowName);

TEST_P(Screenshots, Write)
{
    const QString folder = QString::fromStdString(windowName({GetParam(), 0}));
    ASSERT_TRUE(QDir().mkpath(folder));
    int number = 0;
    const auto shoot = [&](const QString &name) {
        EXPECT_TRUE(window().grabWindow().save(
            QString("%1/%2-%3.png").arg(folder).arg(++number, 2, 10, QChar('0')).arg(name)));
    };
    tour(*this, GetParam(), [&](const QString &name) {
        shoot(name);
        // A page that goes on is shown at its end as well.
        QQuickItem *area = scrollingArea(*this);
        if (!area || area->property("atYEnd").toBool()
            || area->metaObject()->indexOfMethod("scrollToEnd()") < 0)
            return;
        const QVariant position = area->property("contentY");
        QMetaObject::invokeMethod(area, "scrollToEnd");
        settle();
        shoot(name + "-end");
        area->setProperty("contentY", position);
    });
}

} // namespace
} // namespace gm::test
