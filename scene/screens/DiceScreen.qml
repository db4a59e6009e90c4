pragma ComponentBehavior: Bound

import QtQuick
import GmCompanion

// Twelve inputs: the counts of the eight fixed dice, then count and faces of two others.
ScreenFrame {
    objectName: "canvasDice"
    isOverlay: true
    title: qsTr("Dice")
    subtitle: qsTr("Type how many of each to roll")
    onBackRequested: GameManager.cerrarDados()

    footer: ButtonRow {
        id: buttons

        ActionButton {
            width: buttons.share
            glyph: Icons.history
            text: qsTr("History")
            onClicked: GameManager.abrirDadosHistorial()
        }
        ActionButton {
            width: buttons.share
            tone: TouchButton.Primary
            glyph: Icons.dice
            text: qsTr("Roll")
            onClicked: GameManager.lanzarDados()
        }
    }

    FormPage {
        id: page

        Section {
            title: qsTr("Common dice")

            EvenGrid {
                columns: 2
                cellHeight: Math.max(Theme.touchSize, Math.min(Theme.tallestDieField,
                                     (page.height - other.height - Theme.sectionSpacing) / 4 - 2 * Theme.gap))

                Repeater {
                    model: ["d2", "d4", "d6", "d8", "d12", "d20", "d50", "d100"]

                    Item {
                        id: die

                        required property string modelData

                        LineField {
                            id: count

                            width: die.width * 0.55
                            height: die.height
                            numeric: true
                            font.pixelSize: Theme.titleSize
                            Accessible.name: die.modelData
                        }
                        Heading {
                            x: count.width + Theme.gap
                            height: die.height
                            text: die.modelData
                            font.pixelSize: Theme.titleSize
                        }
                    }
                }
            }
        }
        Section {
            id: other

            title: qsTr("Any other die")

            EvenGrid {
                columns: 2
                gap: 2 * Theme.margin

                DicePair { caption: qsTr("How many, and faces") }
                DicePair { caption: qsTr("How many, and faces") }
            }
        }
    }
}
