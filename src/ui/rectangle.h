#pragma once

class QQuickItem;

namespace gm {

/// An item's local y is that of its centre, measured upwards from its parent's top edge: what lies
/// inside its parent has a negative one.
float localY(const QQuickItem &item);
void setLocalY(QQuickItem &item, float y);

} // namespace gm
