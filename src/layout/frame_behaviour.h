#pragma once

#include <QQuickItem>

namespace gm {

/// Something that adjusts the layout before each frame in which its parent is shown. It rides on
/// the frames that the window draws anyway, so an idle application draws none.
///
/// A behaviour whose references are not all set changes nothing. Subclasses name their base with
/// its namespace, or the QML tools do not find it.
class FrameBehaviour : public QQuickItem
{
    Q_OBJECT

public:
    using QQuickItem::QQuickItem;

    virtual void step() = 0;

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    QMetaObject::Connection m_frames;
};

} // namespace gm
