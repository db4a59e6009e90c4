import QtQuick
import GmCompanion

// Eight inputs: name, damage type, bonus, dice, faces, range, critical dice, critical faces.
// Five grids, counting the card's own.
TwoLineCard {
    id: card

    required property int number
    readonly property real columnWidth: (Theme.contentWidth + Theme.gap) / 4

    signal rolled

    PageGrid {
        id: firstLine

        columns: 4
        shortfall: 30

        LabelledField { span: 2; caption: qsTr("Attack %1").arg(card.number) }
        LabelledField { caption: qsTr("Damage type") }
        RollCell {
            name: qsTr("Roll attack %1").arg(card.number)
            onRolled: card.rolled()
        }
    }
    Item {
        CellGrid {
            x: Theme.margin
            width: 2 * card.columnWidth - Theme.gap
            columns: 4
            cellHeight: Theme.fieldHeight
            columnSpacing: (width - columns * cellWidth) / (columns - 1)

            LabelledField { caption: qsTr("Bonus"); numeric: true }
            DicePair { span: 3; caption: qsTr("Damage") }
        }
        CellGrid {
            x: Theme.margin + 2 * card.columnWidth
            cellHeight: Theme.fieldHeight
            cellPadding: firstLine.cellPadding

            LabelledField { caption: qsTr("Range"); numeric: true }
        }
        CellGrid {
            x: Theme.margin + 3 * card.columnWidth
            cellHeight: Theme.fieldHeight
            cellPadding: firstLine.cellPadding

            DicePair { caption: qsTr("Critical") }
        }
    }
}
