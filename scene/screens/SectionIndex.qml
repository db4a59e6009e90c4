import QtQuick
import GmCompanion

ScreenFrame {
    id: screen

    // Set by the controller.
    property int section: Sections.None
    readonly property string newText: qsTr("New %1").arg(Sections.entryNames[section])

    objectName: "canvasIndice"
    onSectionChanged: list.scrollToTop()
    onBackRequested: GameManager.cerrarIndice()

    footer: ButtonRow {
        id: buttons

        ActionButton {
            width: buttons.share
            visible: screen.section === Sections.Player
            glyph: Icons.importing
            text: qsTr("Import")
            onClicked: GameManager.abrirImport()
        }
        ActionButton {
            width: buttons.share
            tone: TouchButton.Primary
            glyph: Icons.add
            text: screen.newText
            onClicked: GameManager.abrirCrearGenerico()
        }
    }

    NameList {
        id: list

        containerName: "contenedorIndice"
        gridName: "gridIndice"
        empty.glyph: Sections.glyphs[screen.section]
        empty.title: qsTr("Nothing here yet")
        empty.advice: qsTr("Tap %1 below to add one.").arg(screen.newText)
    }
}
