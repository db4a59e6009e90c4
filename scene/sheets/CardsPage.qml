import QtQuick
import GmCompanion

// A page of TwoLineCards, which are the cells of its grid.
FormPage {
    default property alias cards: grid.data
    property alias grid: grid

    CellGrid {
        id: grid

        width: Theme.pageWidth
        cellHeight: 2 * (Theme.fieldHeight + Theme.smallGap) + Theme.cardPadding
        rowSpacing: Theme.gap
    }
}
