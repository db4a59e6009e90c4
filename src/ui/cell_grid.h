#pragma once

#include <QQuickItem>

namespace gm {

/// Gives each child one cell, row by row, with the rows centred in the grid's width. A child that
/// declares a property `span` takes that many cells.
class CellGrid : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int columns MEMBER m_columns NOTIFY columnsChanged)
    Q_PROPERTY(float cellWidth MEMBER m_cellWidth NOTIFY cellWidthChanged)
    Q_PROPERTY(float cellHeight MEMBER m_cellHeight NOTIFY cellHeightChanged)
    Q_PROPERTY(float columnSpacing MEMBER m_columnSpacing NOTIFY columnSpacingChanged)
    Q_PROPERTY(float rowSpacing MEMBER m_rowSpacing NOTIFY rowSpacingChanged)
    /// Left free on both sides of each child; negative to let it reach into the spacing.
    Q_PROPERTY(float cellPadding MEMBER m_cellPadding NOTIFY cellPaddingChanged)

public:
    explicit CellGrid(QQuickItem *parent = nullptr);

    void setCellWidth(float width);
    void setCellHeight(float height);
    void setColumnSpacing(float spacing);

signals:
    void columnsChanged();
    void cellWidthChanged();
    void cellHeightChanged();
    void columnSpacingChanged();
    void rowSpacingChanged();
    void cellPaddingChanged();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    int m_columns = 1;
    float m_cellWidth = 0;
    float m_cellHeight = 0;
    float m_columnSpacing = 0;
    float m_rowSpacing = 0;
    float m_cellPadding = 0;
};

/// Every grid at or under `container` in depth-first child order, hidden ones included.
QList<CellGrid *> gridList(QQuickItem *container);

} // namespace gm
