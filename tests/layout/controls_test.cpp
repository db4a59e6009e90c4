/*
 * Works the application's controls with synthetic keys, touches and mouse strokes and checks what
 * the user ends up with: the open screen, the scroll position, the typed text, the files. Many
 * tests open the sample character first. HeldKeys and Gestures run the same test bodies over
 * several ways of repeating a key, and over finger and mouse. Points are taken in scene
 * coordinates and sent to the window, so they hold only while the layout stays as it was.
 */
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

    void send(QKeyEvent &&event, quint64 time)
    {
        event.setTimestamp(time);
        QCoreApplication::sendEvent(&window(), &event);
        settle();
    }
};

/// Runs with each of a held key's repeats marked as one ("r") or not ("-"), as happens on X11.
class HeldKeys : public Controls, public testing::WithParamInterface<std::string_view>
{
protected:
    /// Presses a key, lets it repeat as a keyboard does, and releases it.
    void hold(Qt::Key key, const QString &text = {})
    {
        send({QEvent::KeyPress, key, {}, text}, ++m_now);
        repeat(key, text);
        send({QEvent::KeyRelease, key, {}, text}, ++m_now);
    }

    void repeat(Qt::Key key, const QString &text)
    {
        for (const char mark : GetParam()) {
            m_now += 40;
            // The release and the press of a repeat share one time, 40 ms after the previous
            // repeat. Without the mark, that is all that tells them from a real second press.
            send({QEvent::KeyRelease, key, {}, text, mark == 'r'}, m_now);
            send({QEvent::KeyPress, key, {}, text, mark == 'r'}, m_now);
        }
    }

private:
    quint64 m_now = 0;
};

INSTANTIATE_TEST_SUITE_P(Controls, HeldKeys, testing::Values("rrrrr", "rr-rr", "-r-r-"),
                         [](const auto &marks) {
                             // A test name cannot contain "-", so the number of unmarked repeats
                             // names the case: 0, 1 or 3.
                             return std::to_string(std::ranges::count(marks.param, '-'))
                                 + "Unmarked";
                         });

/// Runs with a finger, and with a mouse.
class Gestures : public Controls, public testing::WithParamInterface<bool>
{
protected:
    /// Presses at `from`, moves in small steps through `stops`, counted from there, and lets go.
    void stroke(QPoint from, const QList<QPoint> &stops)
    {
        constexpr int steps = 10;
        const bool byTouch = GetParam();
        // The touch sequence is a temporary that sends its event when it is destroyed, at the end
        // of the statement.
        if (byTouch)
            QTest::touchEvent(&window(), m_screen.get()).press(0, from);
        else
            QTest::mousePress(&window(), Qt::LeftButton, {}, from);
        QPoint at = from;
        for (const QPoint stop : stops) {
            for (int step = steps; step > 0; --step) {
                // Moves by the remaining way divided by the remaining steps, so rounding does not
                // add up and the last step lands exactly on the stop. A stop of {0, -150} gives
                // ten moves of 15.
                at += (from + stop - at) / step;
                if (byTouch)
                    QTest::touchEvent(&window(), m_screen.get()).move(0, at);
                else
                    QTest::mouseMove(&window(), at);
                settle();
            }
        }
        if (byTouch)
            QTest::touchEvent(&window(), m_screen.get()).release(0, at);
        else
            QTest::mouseRelease(&window(), Qt::LeftButton, {}, at);
        settle();
    }

    /// Drags that end on the control they began on, and that no page at its top would follow.
    void expectDragsToDoNothing(const QString &name, QPoint from)
    {
        SCOPED_TRACE(name.toStdString());
        const QQuickItem *dragged = control(name);
        const QVariant checked = dragged->property("checked");
        const QList<QQuickItem *> before = controls();
        // Down a little, sideways, and sideways and back. The last one ends where it began, so the
        // distance at release cannot show that it was a drag.
        for (const QList<QPoint> &stops : {QList<QPoint>{{0, 20}}, {{25, 0}}, {{25, 0}, {0, 0}}}) {
            stroke(from, stops);
            ASSERT_EQ(controls(), before);
            EXPECT_EQ(dragged->property("checked"), checked);
            EXPECT_FALSE(dragged->property("pressed").toBool());
        }
    }

private:
    std::unique_ptr<QPointingDevice> m_screen{QTest::createTouchDevice()};
};

INSTANTIATE_TEST_SUITE_P(Controls, Gestures, testing::Bool(),
                         [](const auto &byTouch) { return byTouch.param ? "Finger" : "Mouse"; });

TEST_F(Controls, ALongLastTextOfAnEntryScrollsToItsEnd)
{
    startInCampaign();
    tap("Events");
    name("New event", "Ambush");
    edit("Edit What happens", QString("line\n").repeated(100));
    const QQuickItem *card = control("Edit What happens");
    const QQuickItem *page = item("canvasEvent")->property("panel").value<QQuickItem *>();
    // The lower edge of the 100 lines, in the panel's own coordinates, must not lie beyond the
    // panel's end.
    EXPECT_LE(card->mapToItem(page, {0, card->height()}).y(), page->height());
}

TEST_F(Controls, ARulesPageIsAsLongWhateverRulesWereOpenedBefore)
{
    data.write("Saga/Rules.data", "Short\nLong\n");
    data.write("Saga/Rules/Short.data", "a\nb\nc\nd\n");
    data.write("Saga/Rules/Long.data", "a~a~a\nb~b~b\nc~c~c\nd~d~d\n");
    startInCampaign();
    tap("My Rules");
    QList<qreal> lengths;
    // Each page is opened twice in turn, so a size left over from the other rule would make the
    // second round differ from the first.
    for (const QString rule : {"Short", "Long", "Short", "Long"}) {
        tap(rule);
        lengths << scrollingArea(*this)->property("contentHeight").toReal();
        tap("Back");
    }
    EXPECT_LT(lengths[0], lengths[1]);
    EXPECT_EQ(lengths.last(2), lengths.first(2));
}

TEST_P(Gestures, ADragThatStartsOnAFieldOrAButtonScrollsThePage)
{
    openCharacter();
    tap("Unlock");
    for (const QString name : {"DEX", "Roll DEX"}) {
        // The second drag first pulls against the top of the page.
        for (const QList<QPoint> &stops : {QList<QPoint>{{0, -150}}, {{0, 20}, {0, -150}}}) {
            panel("canvasFicha1").call("scrollToTop");
            stroke(centreOf(name), stops);
            // The drag covers 150 and may lose some of that before it counts as a drag.
            EXPECT_GT(scrolled(), 100) << name.toStdString();
            EXPECT_EQ(top(), "canvasFicha") << "the drag rolled a die";
        }
    }
}

TEST_P(Gestures, ADragIsNeverATapAndATapMayWobble)
{
    writeSampleCampaign(data);
    start();
    // A failed ASSERT leaves just the helper, so ASSERT_NO_FATAL_FAILURE is needed to end the test
    // too.
    for (const QString name : {"New campaign", "The Ashen Relay"})
        ASSERT_NO_FATAL_FAILURE(expectDragsToDoNothing(name, centreOf(name)));
    tap("The Ashen Relay");
    tap("Encounter calculator");
    for (const QString name : {"Difficulty", "AA"})
        ASSERT_NO_FATAL_FAILURE(expectDragsToDoNothing(name, centreOf(name)));
    tap("Back");

    tap("Notes");
    const QList<QPoint> wobble{{3, -8}, {-2, -7}};
    stroke(centreOf("Signal log"), wobble);
    ASSERT_EQ(top(), "canvasNotes");
    const QPoint onCard(window().width() / 2, window().height() / 2);
    expectDragsToDoNothing("Edit Text", onCard);
    stroke(onCard, wobble);
    ASSERT_EQ(top(), "canvasEditarNotes");
    tap("Done");
    // At the end of the page there is nothing left to scroll, and an upward drag must still not
    // count as a tap.
    QMetaObject::invokeMethod(scrollingArea(*this), "scrollToEnd");
    stroke(onCard, {{0, -150}});
    EXPECT_EQ(top(), "canvasNotes");
}

TEST_P(HeldKeys, AHeldKeyActsOnceUnlessItTypes)
{
    openCharacter();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Back, Qt::Key_Return, Qt::Key_Enter}) {
        tap("Roll DEX");
        // The first press closes the roll. A repeat that acted as well could reach the sheet below
        // and leave it.
        hold(key);
        ASSERT_EQ(shown(), QStringList{"canvasFicha"}) << key;
    }
    control("Unlock")->forceActiveFocus();
    // One press and five repeats: if each of the six toggled the lock, the button would read
    // "Unlock" again.
    hold(Qt::Key_Space, " ");
    EXPECT_TRUE(control("Lock"));

    tap("Edit Description");
    const QString description = panel(top()).input(0);
    tap("Done");
    control("Edit Description")->forceActiveFocus();
    hold(Qt::Key_Space, " ");
    ASSERT_EQ(panel(top()).input(0), description) << "it typed into the editor that it opened";
    type("");
    hold(Qt::Key_Return, "\r");
    hold(Qt::Key_Space, " ");
    // In the editor repeats do count, so each hold types its character six times, once for the
    // press and five times for the repeats.
    EXPECT_EQ(panel(top()).input(0), QString(6, '\n') + QString(6, ' '));
    hold(Qt::Key_Escape);
    ASSERT_EQ(top(), "canvasFicha");

    tap("Back");
    tap("New player");
    // Without a name the dialog refuses, and the held key that brought up the message must not
    // close it.
    hold(Qt::Key_Return);
    ASSERT_EQ(top(), "canvasMensaje") << "the refusal was closed unread";
    hold(Qt::Key_Enter);
    EXPECT_EQ(top(), "canvasCrearGenerico");
}

TEST_P(HeldKeys, AHeldSpaceOpensADropDownAndWorksTheBin)
{
    openCharacter();
    control("Hold to delete")->forceActiveFocus();
    // The key is not released here, as the bin wants it held until its delay has passed; the
    // repeats must not break the hold.
    send({QEvent::KeyPress, Qt::Key_Space, {}, " "}, 1);
    repeat(Qt::Key_Space, " ");
    ASSERT_TRUE(QTest::qWaitFor([this] { return top() != "canvasFicha"; }, 30'000));
    EXPECT_FALSE(data.has("The Ashen Relay/Players/Kessa Vorn.data"));

    tap("Back");
    tap("Encounter calculator");
    control("Difficulty")->forceActiveFocus();
    hold(Qt::Key_Space, " ");
    // A repeat that acted would choose from the list or close it again.
    EXPECT_TRUE(control("Average"));
}

TEST_F(Controls, TwoQuickPressesAreTwo)
{
    // A millisecond apart, and from a platform that gives its keys no time.
    for (const QList<quint64> &times : {QList<quint64>{1, 2, 3, 4}, {0, 0, 0, 0}}) {
        openCharacter();
        tap("Roll DEX");
        // Even places are presses and odd ones releases. The first press closes the roll and the
        // second leaves the sheet, so the sheet must be gone.
        for (int at = 0; at < times.size(); ++at)
            send({at % 2 ? QEvent::KeyRelease : QEvent::KeyPress, Qt::Key_Back, {}}, times[at]);
        EXPECT_FALSE(shown().contains("canvasFicha")) << times.last();
    }
}

TEST_F(Controls, NeitherATapNorAKeyFallsThroughWhatLiesOnTop)
{
    openCharacter();
    // The places are noted while the sheet is on top, because later they lie beneath what the test
    // opens.
    const QPoint back = centreOf("Back");
    const QPoint hold = centreOf("Hold to delete");
    const QPoint roll = centreOf("Roll Fort");
    for (const QString opener : {"Roll STR", "Dice", "History"}) {
        tap(opener);
        const QStringList before = shown();
        // A die rolled unseen on the sheet might leave the screens unchanged, but not the number
        // of draws.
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
    // Waits past the bin's delay, so that a deletion set off by the tap would have happened by
    // then.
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

TEST_F(Controls, TheFieldThatStopsARollOrACalculationScrollsIntoView)
{
    const auto expectRevealed = [this](const QString &name, const std::function<void()> &act) {
        fill(name, "x");
        QQuickItem *page = scrollingArea(*this);
        const QQuickItem *field = control(name);
        const auto isInView = [&] {
            return page->boundingRect().contains(field->mapRectToItem(page, field->boundingRect()));
        };
        QMetaObject::invokeMethod(page, "scrollToEnd");
        // If the field were in view already, the check after act() would prove nothing.
        ASSERT_FALSE(isInView()) << name.toStdString();
        act();
        EXPECT_TRUE(isInView()) << name.toStdString();
    };
    startInCampaign({1280, 720});
    tap("Encounter calculator");
    // With a difficulty chosen, the "x" in the number field is what stops the calculation.
    choose("Difficulty", "Average");
    expectRevealed("Max. enemies*", [this] { tap("Calculate"); });
    tap("Back");
    tap("Dice");
    expectRevealed("d4", [this] { tap("Roll"); });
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
        // Shows that the spy counts at all; a count that stayed at zero would otherwise pass.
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
    // The height decides: 640 / 1280 is a scale of 0.5, less than 1000 / 720. The scene becomes
    // 360 wide, and (1000 - 360) / 2 leaves 320 on each side.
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
    // Relative luminance as WCAG uses it: each channel has to be made linear before the three are
    // weighted and added.
    const auto luminance = [theme](const QByteArray &name) {
        const auto colour = theme->property(name).value<QColor>();
        EXPECT_TRUE(colour.isValid()) << name.toStdString();
        const auto linear = [](double c) {
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
            + 0.0722 * linear(colour.blueF());
    };
    // Each ink is checked just on the grounds of its own row, so a new combination in the
    // interface needs an entry here.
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
                // Either colour may be the lighter one, so the larger of the ratio and its inverse
                // counts.
                EXPECT_GE(std::max(ratio, 1 / ratio), 4.5) << (ink + " on " + ground).toStdString();
            }
        }
    }
}

} // namespace
} // namespace gm::test
