import QtQuick
import GmCompanion

ScreenFrame {
    objectName: "canvasIndiceEncuentros"
    subtitle: qsTr("Encounter")
    onTitleChanged: list.scrollToTop()
    onBackRequested: GameManager.cerrarListaEncuentros()

    actions: HoldToDelete { onActivated: GameManager.eliminarEncounter() }
    footer: ActionButton {
        width: parent.width
        tone: TouchButton.Primary
        glyph: Icons.add
        text: qsTr("New creature")
        onClicked: GameManager.abrirNuevoEnemigo()
    }

    NameList {
        id: list

        containerName: "contenedorIndiceEncuentros"
        gridName: "gridIndiceEncuentros"
        empty.glyph: Icons.creature
        empty.title: qsTr("No creatures yet")
        empty.advice: qsTr("Tap New creature below to add one.")
    }
}
