/*
 * Runs step() on the afterAnimating signal of the window that holds the item.
 */
#include "layout/frame_behaviour.h"

#include <QQuickWindow>

namespace gm {

void FrameBehaviour::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemSceneChange) {
        // The window is null on leaving a scene, so the old connection has to go either way.
        disconnect(m_frames);
        if (data.window) {
            m_frames = connect(data.window, &QQuickWindow::afterAnimating, this, [this] {
                if (isVisible())
                    step();
            });
        }
    }
    QQuickItem::itemChange(change, data);
}

} // namespace gm
