pragma ComponentBehavior: Bound

import QtQuick
import GmCompanion

// Inputs: players, level, most enemies. Drop-downs: difficulty, then the four filters, whose
// options come from the catalogue. Toggles: the twelve books.
ScreenFrame {
    function scrollToTop() {
        page.scrollToTop()
    }

    objectName: "canvasEncounter"
    title: qsTr("Encounter calculator")
    subtitle: qsTr("Draws a group to match the party")
    onBackRequested: GameManager.cerrarEncounterCalculator()

    footer: ActionButton {
        width: parent.width
        tone: TouchButton.Primary
        glyph: Icons.calculator
        text: qsTr("Calculate")
        onClicked: GameManager.calcularEncuentros()
    }

    FormPage {
        id: page

        Section {
            title: qsTr("Party and difficulty")

            EvenGrid {
                columns: 3

                LabelledField { caption: qsTr("Players"); numeric: true }
                LabelledField { caption: qsTr("Party level"); numeric: true }
                LabelledField { caption: qsTr("Max. enemies*"); numeric: true }
            }
            Hint { text: qsTr("* Empty means 1. Topping a group up to its XP budget may exceed it.") }
            Dropdown {
                title: qsTr("Difficulty")
                model: [qsTr("Choose a difficulty"), qsTr("Easy"), qsTr("Average"),
                        qsTr("Challenging"), qsTr("Hard"), qsTr("Epic")]
            }
        }
        Section {
            title: qsTr("Filters")

            Hint {
                text: qsTr("They apply among the creatures of the rating needed. "
                           + "A higher Max. enemies widens the choice.")
            }
            Dropdown { title: qsTr("Size") }
            Dropdown { title: qsTr("Creature type") }
            Dropdown { title: qsTr("Environment") }
            Dropdown { title: qsTr("Planet") }
        }
        Section {
            title: qsTr("Books")

            EvenGrid {
                columns: Theme.pageWidth < 1080 ? 3 : 4
                cellHeight: Theme.touchSize

                Repeater {
                    model: ["AA", "AA2", "AA3", "AA4", "PW", "DS", "AIT", "SS", "DF", "AS", "TTC", "TDA"]

                    BookToggle {
                        required property string modelData

                        text: modelData
                    }
                }
            }
        }
        Section {
            title: qsTr("Player levels")

            Hint { text: qsTr("For your own reference: the calculation does not read them.") }
            // The controller adds the rows under the button, and makes room for each.
            Item {
                objectName: "contenedorEncounter"
                width: Theme.pageWidth
                height: 120

                ActionButton {
                    x: Theme.margin
                    width: Theme.contentWidth
                    height: Theme.touchSize
                    glyph: Icons.add
                    text: qsTr("Add player")
                    onClicked: GameManager.annadirPlayerEncounter()
                }
            }
        }
    }
}
