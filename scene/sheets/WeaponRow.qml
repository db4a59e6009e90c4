import QtQuick
import GmCompanion

// Four inputs: name, dice, faces, multiplier. Three grids.
CellGrid {
    id: weapon

    required property int number

    signal rolled

    width: Theme.pageWidth
    cellHeight: Theme.fieldHeight

    Item {
        CellGrid {
            x: -Theme.smallGap / 2
            width: cellWidth
            cellHeight: Theme.fieldHeight
            cellPadding: Theme.smallGap / 2

            LabelledField { caption: qsTr("Weapon %1").arg(weapon.number) }
        }
        CellGrid {
            x: parent.width / 2 + Theme.smallGap / 2
            width: columns * cellWidth
            columns: 5
            cellHeight: Theme.fieldHeight
            cellPadding: Theme.smallGap / 2

            LabelledField { caption: qsTr("Dice"); numeric: true }
            LabelledField { caption: qsTr("Faces"); numeric: true }
            LabelledField { caption: qsTr("Times"); numeric: true }
            RollCell {
                span: 2
                name: qsTr("Roll weapon %1").arg(weapon.number)
                onRolled: weapon.rolled()
            }
        }
    }
}
