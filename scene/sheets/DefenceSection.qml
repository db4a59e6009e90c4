pragma ComponentBehavior: Bound

import QtQuick
import GmCompanion

// Sixteen texts, of which the total is number 14, around four inputs in one grid.
Section {
    id: section

    required property list<string> captions

    Hint { text: qsTr("10 plus these four bonuses") }
    PageGrid {
        columns: 12
        gap: Theme.smallGap

        Repeater {
            model: section.captions

            LabelledField {
                required property string modelData

                span: 2
                caption: modelData
                numeric: true
                onChanged: GameManager.calcularAtaqueStarShip()
            }
        }
        TotalCell { span: 4; caption: qsTr("Total"); value: "10" }
    }
}
