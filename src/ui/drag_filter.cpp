/*
 * Sees the window's pointer events before the window does and cancels a button's press once the
 * pointer has moved too far. A press forgets the last dragged button, and later moves and releases
 * are measured against the press position. Once a button counts as dragged, the filter sits on it
 * as well and swallows the moves and releases sent to it.
 */
#include "ui/drag_filter.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>

namespace gm {
namespace {

/// Null when the point is on no button.
QQuickItem *buttonHeldBy(const QPointerEvent &event, const QEventPoint &point)
{
    auto *item = qobject_cast<QQuickItem *>(event.exclusiveGrabber(point));
    const bool isButton =
        item && (item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox"));
    return isButton ? item : nullptr;
}

bool hasTravelled(const QEventPoint &point)
{
    // The longer axis decides: with a drag distance of 10, a move by (8, 9) is still a tap and one
    // by (11, 0) is a drag.
    const QPointF way = point.globalPosition() - point.globalPressPosition();
    return std::max(qAbs(way.x()), qAbs(way.y()))
        > QGuiApplication::styleHints()->startDragDistance();
}

} // namespace

DragFilter::DragFilter(QQuickWindow &window)
{
    window.installEventFilter(this);
}

bool DragFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        setDragged(nullptr);
        return false;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return watched == m_dragged || follow(*static_cast<QPointerEvent *>(event));
    default:
        return false;
    }
}

bool DragFilter::follow(const QPointerEvent &event)
{
    bool isWobble = event.isUpdateEvent();
    for (const QEventPoint &point : event.points()) {
        QQuickItem *button = buttonHeldBy(event, point);
        if (button && hasTravelled(point))
            setDragged(button);
        // One point off a button, or on the dragged one, lets the whole event through, as does a
        // release, which the button needs to end a tap.
        isWobble = isWobble && button && button != m_dragged;
    }
    return isWobble;
}

void DragFilter::setDragged(QQuickItem *button)
{
    if (button == m_dragged)
        return;
    if (m_dragged)
        m_dragged->removeEventFilter(this);
    m_dragged = button;
    if (button) {
        // A button lets go on this whether a finger or a mouse holds it.
        QTouchEvent cancel(QEvent::TouchCancel);
        QCoreApplication::sendEvent(button, &cancel);
        button->installEventFilter(this);
    }
}

} // namespace gm
