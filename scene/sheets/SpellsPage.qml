pragma ComponentBehavior: Bound

import QtQuick
import GmCompanion

// Sixteen spells of four inputs, each with three grids.
CardsPage {
    grid.objectName: "gridPlayerSpellC"

    Repeater {
        model: 16

        TwoLineCard {
            id: spell

            required property int index

            PageGrid {
                columns: 4
                shortfall: 80

                LabelledField { span: 2; caption: qsTr("Spell %1").arg(spell.index + 1) }
                LabelledField { caption: qsTr("Level"); isFigure: true }
                LabelledField { caption: qsTr("Per day"); isFigure: true }
            }
            PageGrid {
                columns: 4
                shortfall: 80

                LabelledField { span: 4; caption: qsTr("Effect") }
            }
        }
    }
}
