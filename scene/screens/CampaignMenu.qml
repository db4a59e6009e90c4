pragma ComponentBehavior: Bound

import QtQuick
import GmCompanion

ScreenFrame {
    objectName: "canvasMenu"
    subtitle: qsTr("Campaign")
    onBackRequested: GameManager.cerrarCampanna()

    actions: IconButton {
        glyph: Icons.remove
        text: qsTr("Delete campaign")
        onClicked: GameManager.abrirEliminarCampanna()
    }
    footer: ButtonRow {
        id: buttons

        ActionButton {
            width: buttons.share
            glyph: Icons.dice
            text: qsTr("Dice")
            onClicked: GameManager.abrirDados()
        }
        ActionButton {
            width: buttons.share
            glyph: Icons.history
            text: qsTr("History")
            onClicked: GameManager.abrirDadosHistorial()
        }
    }

    FormPage {
        id: page

        PageGrid {
            readonly property int rows: 6

            objectName: "canvasGrid"
            columns: 2
            shortfall: 80
            cellHeight: Math.max(Theme.shortestTile, Math.min(Theme.tallestTile,
                                 Math.floor((page.height - Theme.gap) / rows) - Theme.gap))

            Repeater {
                model: Sections.Starship

                MenuTile {
                    required property int index
                    readonly property int section: index + 1

                    glyph: Sections.glyphs[section]
                    text: Sections.menuNames[section]
                    onClicked: GameManager.abrirIndice(section)
                }
            }
            MenuTile {
                span: 2
                tone: TouchButton.Soft
                glyph: Icons.calculator
                text: qsTr("Encounter calculator")
                onClicked: GameManager.abrirEncounterCalculator()
            }
        }
    }
}
