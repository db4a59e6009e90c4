/*
 * Lays out child items in rows of equal cells. Changed properties, a new width and children that
 * come or go each schedule a polish, so changes made before one frame share one layout. That pass
 * places the children and reports the implicit size, while a separate helper collects the grids of
 * an item tree.
 */
#include "ui/cell_grid.h"

#include <algorithm>

namespace gm {

CellGrid::CellGrid(QQuickItem *parent)
    : QQuickItem(parent)
{
    for (const auto changed : {&CellGrid::columnsChanged, &CellGrid::cellWidthChanged,
                               &CellGrid::cellHeightChanged, &CellGrid::columnSpacingChanged,
                               &CellGrid::rowSpacingChanged, &CellGrid::cellPaddingChanged})
        connect(this, changed, this, &QQuickItem::polish);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
}

void CellGrid::setCellWidth(float width)
{
    m_cellWidth = width;
    emit cellWidthChanged();
}

void CellGrid::setCellHeight(float height)
{
    m_cellHeight = height;
    emit cellHeightChanged();
}

void CellGrid::setColumnSpacing(float spacing)
{
    m_columnSpacing = spacing;
    emit columnSpacingChanged();
}

void CellGrid::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange)
        polish();
    QQuickItem::itemChange(change, data);
}

void CellGrid::updatePolish()
{
    const qreal columnPitch = qreal(m_cellWidth) + m_columnSpacing;
    const qreal rowPitch = qreal(m_cellHeight) + m_rowSpacing;
    // A pitch is a cell and the gap after it, so the last gap comes off: 3 columns of 100 with
    // spacing 10 give 3 * 110 - 10 = 320.
    const qreal rowWidth = m_columns * columnPitch - m_columnSpacing;
    setImplicitWidth(rowWidth - 2 * m_cellPadding);
    const qreal left = (width() - rowWidth) / 2 + m_cellPadding;

    int rows = 0;
    // Starts as if a row were full, so the first child opens row 1 and a grid without children
    // keeps 0 rows.
    int column = m_columns;
    for (QQuickItem *child : childItems()) {
        if (child->inherits("QQuickRepeater"))
            continue;
        const int span = std::max(1, child->property("span").toInt());
        // A span wider than the grid still gets a row to itself, since the child after it wraps
        // too.
        if (column + span > m_columns) {
            column = 0;
            ++rows;
        }
        child->setPosition({left + column * columnPitch, (rows - 1) * rowPitch});
        child->setSize({span * columnPitch - m_columnSpacing - 2 * m_cellPadding, m_cellHeight});
        column += span;
    }
    setImplicitHeight(rows == 0 ? 0 : rows * rowPitch - m_rowSpacing);
}

QList<CellGrid *> gridList(QQuickItem *container)
{
    QList<CellGrid *> grids;
    if (auto *grid = qobject_cast<CellGrid *>(container))
        grids << grid;
    for (QQuickItem *child : container->childItems())
        grids << gridList(child);
    return grids;
}

} // namespace gm
