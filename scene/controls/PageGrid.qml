import QtQuick
import GmCompanion

// A grid across the page. Its cell width is set at start-up, so that a row of cells is `shortfall`
// narrower than the page; the spacing makes that row end at the page's margins.
CellGrid {
    property real shortfall: 0
    property real gap: Theme.gap

    width: Theme.pageWidth
    cellHeight: Theme.fieldHeight
    rowSpacing: Theme.gap
    columnSpacing: (gap + shortfall - 2 * Theme.margin) / columns
    cellPadding: (gap - columnSpacing) / 2
}
