/*
 * Flips Qt's downward top-edge y: an item 10 tall at 20 gives -25.
 */
#include "ui/rectangle.h"

#include <QQuickItem>

namespace gm {

float localY(const QQuickItem &item)
{
    return float(-(item.y() + item.height() / 2));
}

void setLocalY(QQuickItem &item, float y)
{
    item.setY(-y - item.height() / 2);
}

} // namespace gm
