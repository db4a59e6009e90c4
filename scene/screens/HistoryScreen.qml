import QtQuick
import GmCompanion

// The roll history is its first text.
ScreenFrame {
    objectName: "canvasDiceHistorial"
    isOverlay: true
    titleFirst: false
    title: qsTr("Roll history")
    subtitle: qsTr("Newest last, kept until you quit")
    onVisibleChanged: page.scrollToEnd()
    onBackRequested: GameManager.cerrarDadosHistorial()

    ScrollPage {
        id: page

        topMargin: Theme.margin
        onContentHeightChanged: scrollToEnd()

        LongText {
            id: history

            x: Theme.margin
            font.pixelSize: Theme.headingSize
        }
        RecolocarTextoHistorialDados {
            texto: history
            rt: page.panel
        }
    }
    EmptyHint {
        visible: history.text === ""
        glyph: Icons.history
        title: qsTr("No rolls yet")
        advice: qsTr("Roll from a sheet, or tap Dice.")
    }
}
