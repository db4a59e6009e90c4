/*
 * Checks the behaviours that size and place texts, with each step called by hand instead of by a
 * frame. The fixture holds one panel and makes texts of a given height inside it; a test sets the
 * behaviour's references, calls step() and compares the panel's size or a text's position.
 */
#include "layout/direct_sizers.h"
#include "layout/text_followers.h"
#include "layout/text_spacers.h"
#include "ui/rectangle.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

namespace gm::test {
namespace {

class Behaviours : public testing::Test
{
protected:
    Behaviours()
    {
        panel.setSize({500, 200});
        label.setData("import QtQuick; Text {}", {});
    }

    QQuickItem *text(qreal height)
    {
        auto *item = qobject_cast<QQuickItem *>(label.create());
        // The first parent owns the text, and the second makes it one of the panel's child items.
        item->setParent(&panel);
        item->setParentItem(&panel);
        item->setSize({300, height});
        return item;
    }

    static void refer(QObject &behaviour,
                      std::initializer_list<std::pair<const char *, QQuickItem *>> references)
    {
        // setProperty() gives false for a name that the behaviour does not declare, so a misspelt
        // reference fails here.
        for (const auto &[name, item] : references)
            EXPECT_TRUE(behaviour.setProperty(name, QVariant::fromValue(item))) << name;
    }

    qreal heightAfterStep(FrameBehaviour &behaviour) const
    {
        behaviour.step();
        return panel.height();
    }

    QQmlEngine engine;
    QQmlComponent label{&engine};
    // Declared last so that it and the texts it owns go before the component and the engine.
    QQuickItem panel;
};

TEST_F(Behaviours, AFollowerAddsItsTextsToThePanelAndTheSecondKindTenPerChange)
{
    modificarContent four;
    modificarContent2 five;
    refer(five, {{"t4", text(20)}});
    // The texts add 30 + 40 + 50 + 60 = 180 to the panel's 200, and t4 another 20. When the second
    // text grows by 60 and shrinks back, the first kind returns to 380, while the other goes 400,
    // 470, 420 because it adds 10 at each change.
    for (const auto &[follower, start, grown, shrunk] :
         {std::tuple<modificarContent *, int, int, int>{&four, 380, 440, 380},
          {&five, 400, 470, 420}}) {
        QQuickItem *second = text(40);
        panel.setHeight(200);
        refer(*follower, {{"t0", text(30)}, {"t1", second}, {"t2", text(50)}, {"rt", &panel}});
        EXPECT_EQ(heightAfterStep(*follower), 200) << "a reference is still missing";

        refer(*follower, {{"t3", text(60)}});
        EXPECT_EQ(heightAfterStep(*follower), start);
        second->setHeight(100);
        EXPECT_EQ(heightAfterStep(*follower), grown);
        EXPECT_EQ(heightAfterStep(*follower), grown);
        second->setHeight(40);
        EXPECT_EQ(heightAfterStep(*follower), shrunk);
    }
}

TEST_F(Behaviours, TheDirectSizersTakeThePanelsSizeFromItsTexts)
{
    modificarContent5 sum;
    refer(sum, {{"c", &panel}, {"rt", &panel}});
    EXPECT_EQ(heightAfterStep(sum), 0);
    for (const qreal height : {40, 60, 120})
        text(height);
    text(1000)->setVisible(false);
    // The hidden text does not count: the visible ones make 220, and 50 come on top.
    EXPECT_EQ(heightAfterStep(sum), 270);

    modificarContent4 firstPage;
    refer(firstPage, {{"t1", text(100)}, {"t2", text(250)}, {"rt", &panel}});
    EXPECT_EQ(heightAfterStep(firstPage), 3700);

    recolocarTextoHistorialDados history;
    QQuickItem *rolls = text(500);
    rolls->setPosition({40, 77});
    refer(history, {{"texto", rolls}, {"rt", &panel}});
    EXPECT_EQ(heightAfterStep(history), 500);
    // Local y grows upwards and refers to the text's centre, here 250 below the panel's top.
    EXPECT_EQ(localY(*rolls), -250);
    EXPECT_EQ(rolls->position(), QPointF(40, 0));
    EXPECT_EQ(panel.width(), 500);

    modificarContent3 message;
    refer(message, {{"texto", text(200)}, {"rt", &panel}});
    message.step();
    EXPECT_EQ(panel.size(), QSizeF(300, 310));
}

TEST_F(Behaviours, TheSpacersPutTheLowerTextUnderTheUpperOne)
{
    DistanciasTextos byLower;
    DistanciasTextos2 byUpper;
    for (const auto &[spacer, upperHeight, lowerHeight, y] :
         {std::tuple<TextSpacer *, int, int, int>{&byLower, 30, 80, -90},
          {&byUpper, 80, 30, -140}}) {
        QQuickItem *upper = text(upperHeight);
        QQuickItem *lower = text(lowerHeight);
        setLocalY(*upper, 0);
        refer(*spacer, {{"textoArriva", upper}, {"textoAbajo", lower}});
        spacer->step();
        EXPECT_EQ(localY(*lower), y);
        EXPECT_EQ(localY(*upper), 0);
    }
}

} // namespace
} // namespace gm::test
