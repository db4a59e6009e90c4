import QtQuick
import GmCompanion

// An attack or a spell: a card whose two lines are the cells of one grid.
Item {
    default property alias lines: grid.data

    Card { height: parent.height }
    CellGrid {
        id: grid

        y: Theme.smallGap
        width: Theme.pageWidth
        cellHeight: Theme.fieldHeight
        rowSpacing: Theme.smallGap
    }
}
