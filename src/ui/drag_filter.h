#pragma once

#include <QPointer>
#include <QQuickItem>

namespace gm {

/// Tells a drag from a tap, for every button and drop-down in a window.
///
/// Left to itself, a button takes any press that ends on it for a tap, unless a page takes the drag
/// away, which a page does only when it can scroll that way. And a page measures a drag in scene
/// units, so where the scene is scaled down it takes a mere wobble for one.
class DragFilter : public QObject
{
public:
    explicit DragFilter(QQuickWindow &window);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// Sees the event before the window hands it on. True for a wobble, which is to go no further.
    bool follow(const QPointerEvent &event);
    void setDragged(QQuickItem *button);

    /// The button under the drag, which hears no more of it. It keeps its grab, since it is through
    /// that grab that its page sees the drag, and scrolls should it turn round.
    QPointer<QQuickItem> m_dragged;
};

} // namespace gm
