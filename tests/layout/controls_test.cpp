#include "app/scene_size.h"
#include "layout/sample_campaign.h"
#include "layout/tour.h"

#include <QQmlExpression>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace gm::test {
namespace {

class Controls : public AppTest
{
protected:
    void openCharacter()
    {
        writeSampleCampaign(data);
        start();
        tap("The Ashen Relay");
        tap("Players");
        tap("Kessa Vorn");
    }

    QPoint centreOf(const QString &name) const
    {
        const QQuickItem *found = control(name);
        return found->mapToScene(found->boundingRect().center()).toPoint();
    }

    qreal scrolled() const { return scrollingArea(*this)->property("contentY").toReal(); }
};

TEST_F(Controls, ALongLastTextOfAnEntryScrollsToItsEnd)
{
    startInCampaign();
    tap("Events");
    name("New event", "Ambush");
    edit("Edit What happens", QString("line\n").repeated(100));
    const QQuickItem *card = control("Edit What happens");
    const QQuickItem *page = item("canvasEvent")->property("panel").value<QQuickItem *>();
    EXPECT_LE(card->mapToItem(page, {0, card->height()}).y(), page->height());
}

TEST_F(Controls, ADragThatStartsOnAFieldOrAButtonScrollsThePage)
{
    openCharacter();
    tap("Unlock");
    QPointingDevice *screen = QTest::createTouchDevice();
    screen->setParent(QCoreApplication::instance());
    for (const QString name : {"DEX", "Roll DEX"}) {
        panel("canvasFicha1").call("scrollToTop");
        QPoint finger = centreOf(name);
        QTest::touchEvent(&window(), screen).press(0, finger);
        for (int step = 0; step < 10; ++step) {
            finger.ry() -= 15;
            QTest::touchEvent(&window(), screen).move(0, finger);
            settle();
        }
        QTest::touchEvent(&window(), screen).release(0, finger);
        EXPECT_GT(scrolled(), 100) << name.toStdString();
        EXPECT_EQ(top(), "canvasFicha") << "the drag rolled a die";
    }
}

TEST_F(Controls, NeitherATapNorAKeyFallsThroughWhatLiesOnTop)
{
    openCharacter();
    const QPoint back = centreOf("Back");
    const QPoint hold = centreOf("Hold to delete");
    const QPoint roll = centreOf("Roll Fort");
    for (const QString opener : {"Roll STR", "Dice", "History"}) {
        tap(opener);
        const QStringList before = shown();
        const qsizetype draws = random.draws().size();
        for (const QPoint point : {roll, hold, opener == "Roll STR" ? back : roll})
            QTest::mouseClick(&window(), Qt::LeftButton, {}, point);
        for (int tabs = 0; tabs < 20; ++tabs) {
            press(Qt::Key_Tab);
            EXPECT_TRUE(item(top())->isAncestorOf(window().activeFocusItem()));
        }
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(random.draws().size(), draws);
        press(Qt::Key_Back);
        EXPECT_EQ(shown(), QStringList{"canvasFicha"});
    }
}

TEST_F(Controls, ATapOnDeleteIsNotEnough)
{
    openCharacter();
    tap("Hold to delete");
    QTest::qWait(control("Hold to delete")->property("delay").toInt() + 200);
    EXPECT_TRUE(data.has("The Ashen Relay/Players/Kessa Vorn.data"));
}

TEST_F(Controls, AFocusedFieldScrollsIntoView)
{
    openCharacter();
    tap("Unlock");
    control("Source")->forceActiveFocus(Qt::TabFocusReason);
    const QQuickItem *page = scrollingArea(*this);
    const QQuickItem *field = control("Source");
    EXPECT_TRUE(page->boundingRect().contains(field->mapRectToItem(page, field->boundingRect())));
}

TEST_F(Controls, AnIdleApplicationDrawsNoFrames)
{
    openCharacter();
    const QSignalSpy frames(&window(), &QQuickWindow::afterAnimating);
    for (const QString button : {"Roll DEX", "Close", "History", "Close", "Back"}) {
        const qsizetype beforeTap = frames.count();
        tap(button);
        QTest::qWait(100);
        const qsizetype atRest = frames.count();
        EXPECT_GT(atRest, beforeTap);
        QTest::qWait(400);
        EXPECT_EQ(frames.count(), atRest) << button.toStdString();
    }
}

TEST_F(Controls, AResizeScalesAndCentresTheSceneWithoutLayingItOutAgain)
{
    EXPECT_EQ(SceneSize({719, 719}).width(), 1080);
    start({720, 1280});
    window().resize(1000, 640);
    settle();
    const QQuickItem *root = item(sceneRootName);
    EXPECT_EQ(root->size(), QSizeF(720, 1280));
    EXPECT_EQ(root->mapRectToScene(root->boundingRect()), QRectF(320, 0, 360, 640));
    tap("New campaign");
    EXPECT_EQ(top(), "canvasCrearCampanna");
}

TEST_F(Controls, EveryTextColourContrastsWithItsGrounds)
{
    start();
    const auto *theme =
        QQmlExpression(qmlContext(&window()), &window(), "Theme").evaluate().value<QObject *>();
    ASSERT_TRUE(theme);
    const auto luminance = [theme](const QByteArray &name) {
        const auto colour = theme->property(name).value<QColor>();
        EXPECT_TRUE(colour.isValid()) << name.toStdString();
        const auto linear = [](double c) {
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
            + 0.0722 * linear(colour.blueF());
    };
    const std::pair<QByteArrayList, QByteArrayList> uses[] = {
        {{"text", "muted", "accent", "danger"},
         {"background", "surface", "raised", "pressed", "well", "accentSoft"}},
        {{"text", "accent"}, {"accentSoftPressed"}},
        {{"muted", "danger"}, {"dangerSoft"}},
        {{"textOnAccent"}, {"accent", "accentPressed", "danger", "dangerPressed"}},
    };
    for (const auto &[inks, grounds] : uses) {
        for (const QByteArray &ink : inks) {
            for (const QByteArray &ground : grounds) {
                const double ratio = (luminance(ink) + 0.05) / (luminance(ground) + 0.05);
                EXPECT_GE(std::max(ratio, 1 / ratio), 4.5) << (ink + " on " + ground).toStdString();
            }
        }
    }
}

} // namespace
} // namespace gm::test
