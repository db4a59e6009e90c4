/*
 * Runs the application in an offscreen window and turns a test's steps into mouse, key and input
 * method events. Steps by name look through the controls that can be used at that moment, scroll
 * the one found into view and click its centre. Almost every step ends in `settle`, so the next
 * one finds the layout finished. Typing goes to whatever has the focus, so a field or a dialog
 * must have taken it before.
 */
#include "support/app_rig.h"

#include "platform/mqtt_client.h"

#include <QQmlProperty>
#include <QQuickWindow>
#include <QTest>

namespace gm::test {
namespace {

// Compares class names as text, which needs no private Qt headers and also matches derived
// classes.
bool isControl(const QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextField")
        || item->inherits("QQuickTextArea") || item->inherits("QQuickComboBox");
}

// Goes depth first, a parent before its children. A hidden or disabled item shuts out everything
// below it.
void collectControls(QQuickItem *item, QList<QQuickItem *> &controls)
{
    if (!item->isVisible() || !item->isEnabled())
        return;
    if (isControl(item))
        controls << item;
    for (QQuickItem *child : item->childItems())
        collectControls(child, controls);
}

// Starts at the parent, so a flickable is not its own page. Null when nothing around the item
// scrolls.
QQuickItem *flickableAround(const QQuickItem *item)
{
    QQuickItem *parent = item->parentItem();
    while (parent && !parent->inherits("QQuickFlickable"))
        parent = parent->parentItem();
    return parent;
}

} // namespace

void AppRig::start(QSize windowSize)
{
    m_realMessaging.reset(messagingConfiguration ? new MqttClient(*messagingConfiguration)
                                                 : nullptr);
    messaging = {};
    // The old application has to be gone before the new one is built, or two would work on the
    // same data folder. A plain assignment would build first and destroy after.
    m_application.reset();
    MessagingClient &client = m_realMessaging ? *m_realMessaging : messaging;
    m_application =
        std::make_unique<Application>(Services{data.root(), random, client}, windowSize);
    // Key events need an active window, and `type` needs an object with the focus.
    window().requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    settle();
}

void AppRig::startInCampaign(QSize windowSize)
{
    start(windowSize);
    name("New campaign", "Saga");
}

QQuickItem *AppRig::item(const QString &objectName) const
{
    return findItem(window().contentItem(), objectName);
}

// A missing item fails the test but still gives a panel, on the whole window, so that the caller
// does not work on null.
Panel AppRig::panel(const QString &objectName) const
{
    QQuickItem *found = item(objectName);
    EXPECT_TRUE(found) << "no item named " << objectName.toStdString();
    return Panel(found ? found : window().contentItem());
}

QStringList AppRig::shown() const
{
    QStringList names;
    for (const QQuickItem *layer : item(sceneRootName)->childItems()) {
        if (layer->isVisible())
            names << layer->objectName();
    }
    return names;
}

// Takes every child as a row, shown or not, in child order.
QStringList AppRig::rows(const QString &parentName) const
{
    QStringList labels;
    for (QQuickItem *row : panel(parentName).item()->childItems())
        labels << Panel(row).text(rowLabelText);
    return labels;
}

QList<QQuickItem *> AppRig::controls() const
{
    // An open drop-down lies in the overlay, and blocks the scene under it.
    QList<QQuickItem *> found;
    for (QQuickItem *child : window().contentItem()->childItems()) {
        if (child->inherits("QQuickOverlay"))
            collectControls(child, found);
    }
    // The scene counts only when the overlay offers nothing to use, as when no drop-down is open.
    if (found.isEmpty())
        collectControls(item(sceneRootName), found);
    return found;
}

QString AppRig::accessibleName(QQuickItem *item)
{
    // An attached property can be read by name only with the item's QML context, which knows the
    // imports. A button without such a name goes by its text.
    const QString name = QQmlProperty::read(item, "Accessible.name", qmlContext(item)).toString();
    return name.isEmpty() && item->inherits("QQuickAbstractButton")
        ? item->property("text").toString()
        : name;
}

QQuickItem *AppRig::control(const QString &name, int skip) const
{
    for (QQuickItem *candidate : controls()) {
        // `skip` goes down only when the name matches. With 1, the first match lowers it to 0 and
        // the second is returned.
        if (accessibleName(candidate) == name && skip-- == 0)
            return candidate;
    }
    return nullptr;
}

void AppRig::tap(QQuickItem *control)
{
    ASSERT_TRUE(control);
    // Has to come before the centre is worked out, as scrolling moves it. The click reaches
    // whatever lies at that point.
    scrollIntoView(control);
    QTest::mouseClick(&window(), Qt::LeftButton, {}, centreOf(control));
    settle();
}

void AppRig::tap(const QString &name, int skip)
{
    QQuickItem *found = control(name, skip);
    ASSERT_TRUE(found) << "no control \"" << name.toStdString() << "\" on " << top().toStdString();
    tap(found);
}

void AppRig::holdDelete()
{
    QQuickItem *button = control("Hold to delete");
    ASSERT_TRUE(button) << "no delete button on " << top().toStdString();
    const QPoint centre = centreOf(button);
    const QVariant delay = button->property("delay");
    // One millisecond instead of the real delay keeps the tests fast; the button's own value is
    // put back below.
    button->setProperty("delay", 1);
    QTest::mousePress(&window(), Qt::LeftButton, {}, centre);
    // Whether or not the deletion works, something else comes to the top.
    EXPECT_TRUE(QTest::qWaitFor([button] { return !button->isEnabled(); }, 30'000));
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, centre);
    button->setProperty("delay", delay);
    settle();
}

void AppRig::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // In the same millisecond as the key's last release, it would be a repeat.
    QTest::qSleep(1);
    QTest::keyClick(&window(), key, modifiers);
    settle();
}

void AppRig::type(const QString &text)
{
    // Clears the field first, so an empty text leaves it empty.
    QTest::keySequence(&window(), QKeySequence::SelectAll);
    QTest::keyClick(&window(), Qt::Key_Backspace);
    // As an on-screen keyboard sends it, which is the one way that takes any character.
    QInputMethodEvent input;
    input.setCommitString(text);
    QCoreApplication::sendEvent(window().focusObject(), &input);
    settle();
}

void AppRig::fill(QQuickItem *field, const QString &text)
{
    ASSERT_TRUE(field);
    tap(field);
    // Without the focus, the text would end up in another field.
    ASSERT_TRUE(field->hasActiveFocus()) << accessibleName(field).toStdString();
    type(text);
}

void AppRig::fill(const QString &name, const QString &text, int skip)
{
    // The other `fill` cannot name a control that was not found, so the trace does.
    SCOPED_TRACE(name.toStdString());
    fill(control(name, skip), text);
}

void AppRig::choose(const QString &dropdown, const QString &option)
{
    QQuickItem *box = control(dropdown);
    ASSERT_TRUE(box) << dropdown.toStdString();
    tap(box);
    // Only the options in view exist.
    const qsizetype index = box->property("model").toStringList().indexOf(option);
    // With the drop-down open, the first control is one of its options, and the flickable around
    // it is their list. Mode 0 puts the wanted option at the start of the view, where it gets
    // created.
    QMetaObject::invokeMethod(flickableAround(controls().first()), "positionViewAtIndex",
                              Q_ARG(int, int(index)), Q_ARG(int, 0));
    settle();
    tap(option);
}

// Relies on the dialog giving its field the focus when it opens, as `edit` does.
void AppRig::name(const QString &button, const QString &name)
{
    tap(button);
    type(name);
    press(Qt::Key_Return);
}

void AppRig::edit(const QString &button, const QString &text)
{
    tap(button);
    type(text);
    tap("Done");
}

QString AppRig::takeMessage()
{
    // Gives a text instead of failing, so that a comparison shows which message was expected.
    if (top() != "canvasMensaje")
        return "<no message>";
    QString message = panel("canvasMensaje").text(0);
    tap("Close");
    return message;
}

void AppRig::scrollIntoView(QQuickItem *control)
{
    QQuickItem *page = flickableAround(control);
    if (!page)
        return;
    // The centre of the control, measured from the top of the visible page. Only up and down are
    // looked at.
    const qreal y = control->mapToItem(page, {0, control->height() / 2}).y();
    if (y > 1 && y < page->height() - 1)
        return;
    // Never further than a finger could drag it.
    const auto number = [page](const char *property) { return page->property(property).toReal(); };
    const qreal first = number("originY") - number("topMargin");
    const qreal last =
        number("originY") + number("contentHeight") + number("bottomMargin") - page->height();
    // Brings the centre to the middle of the page. Scrolled to 100 on a page 400 high, a control
    // at 700 wants 100 + 700 - 200 = 600.
    const qreal wanted = number("contentY") + y - page->height() / 2;
    // The lower bound is applied last, so a page with less content than height stays at its start.
    page->setProperty("contentY", std::max(first, std::min(wanted, last)));
    settle();
}

void AppRig::settle()
{
    // A behaviour can move what another one follows, which then shows in the next frame.
    for (int frame = 0; frame < 3; ++frame) {
        QCoreApplication::processEvents();
        // `processEvents` alone leaves out objects waiting for `deleteLater` when no event loop is
        // running.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QEvent update(QEvent::UpdateRequest);
        // Makes the window lay out and draw now, not when the platform next asks.
        QCoreApplication::sendEvent(&window(), &update);
    }
}

// Mapping to the scene takes in the scale, so the size is halved in the item's own units.
QPoint AppRig::centreOf(const QQuickItem *item) const
{
    return item->mapToScene({item->width() / 2, item->height() / 2}).toPoint();
}

} // namespace gm::test
