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
    const auto &key = *static_cast<QKeyEvent *>(event);
    Hold &hold = m_holds[key.key()];
    const bool isRelease = key.type() == QEvent::KeyRelease;
    // A timestamp of 0 is no time at all, and so no shared instant.
    const bool isRepeat = key.isAutoRepeat()
        || (isRelease ? hold.isLetGo : key.timestamp() != 0 && key.timestamp() == hold.releasedAt);
    if (isRelease)
        hold.releasedAt = key.timestamp();
    else if (!isRepeat)
        hold.target = m_window.focusObject();

    if (isRepeat && !mayRepeat(key, hold))
        return true;
    hold.isLetGo = isRelease;
    return false;
}

bool HeldKeyFilter::mayRepeat(const QKeyEvent &key, const Hold &hold) const
{
    const QObject *focused = m_window.focusObject();
    const auto isHeldOn = [&](const char *type) {
        return focused == hold.target && focused->inherits(type);
    };
    switch (key.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return isHeldOn("QQuickTextArea");
    case Qt::Key_Space:
        // An unmarked release lets go of a button that must be held, so its press takes hold again.
        return isHeldOn("QQuickTextArea") || isHeldOn("QQuickTextField")
            || (isHeldOn("QQuickDelayButton") && !key.isAutoRepeat());
    default:
        return true;
    }
}

} // namespace gm
