import QtQuick
import GmCompanion

ScreenFrame {
    objectName: "canvasInicio"
    visible: true
    canGoBack: false
    title: qsTr("GM Companion")
    subtitle: qsTr("Your campaigns")

    actions: IconButton {
        glyph: Icons.quit
        text: qsTr("Quit")
        onClicked: GameManager.salir()
    }
    footer: ActionButton {
        width: parent.width
        tone: TouchButton.Primary
        glyph: Icons.add
        text: qsTr("New campaign")
        onClicked: GameManager.abrirCrearCampanna()
    }

    NameList {
        containerName: "contenedorCampannas"
        gridName: "gridInicio"
        empty.glyph: Icons.campaign
        empty.title: qsTr("No campaigns yet")
        empty.advice: qsTr("Tap New campaign below to start your first.")
    }
}
