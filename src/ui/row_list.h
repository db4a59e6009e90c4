#pragma once

#include "ui/panel.h"

class QQmlComponent;

namespace gm {

/// The height that a list of names reserves for each row.
constexpr int listRowHeight = 115;
/// The text of a row that holds its name.
constexpr int rowLabelText = 0;

/// The rows made at run time in one scrolling container.
class RowList
{
public:
    /// `container` is the item whose height is scrolled; `parent`, which may be the same item,
    /// holds and places the rows.
    RowList(QQuickItem *container, QQuickItem *parent);

    /// Adds one row as the last child.
    Panel append(QQmlComponent *rowTemplate, const QString &name = {});
    /// Replaces the rows by one per label, named `rowNamePrefix` + index, and sizes the container.
    void showLabels(QQmlComponent *rowTemplate, const QString &rowNamePrefix,
                    const QStringList &labels);
    /// Safe to call from the press of one of the rows.
    void clear();

    qreal height() const;
    void setHeight(qreal height);

private:
    QQuickItem *m_container;
    QQuickItem *m_parent;
    QList<QQuickItem *> m_rows;
};

} // namespace gm
