#include "ui/held_key_filter.h"

#include <QQuickWindow>

namespace gm {

HeldKeyFilter::HeldKeyFilter(QQuickWindow &window)
    : m_window(window)
{
    window.installEventFilter(this);
}

bool HeldKeyFilter::eventFilter(QObject * /*watched*/, QEvent *event)
{
    // Releases repeat too, and it is on those that a button or a drop-down acts.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    return key->isAutoRepeat() && !mayRepeat(key->key());
}

bool HeldKeyFilter::mayRepeat(int key) const
{
    const QObject *focused = m_window.focusObject();
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return focused->inherits("QQuickTextArea");
    case Qt::Key_Space:
        return focused->inherits("QQuickTextArea") || focused->inherits("QQuickTextField");
    default:
        return true;
    }
}

} // namespace gm
