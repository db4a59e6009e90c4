import QtQuick
import GmCompanion

DialogFrame {
    id: dialog

    objectName: "canvasEliminarCampanna"
    onBackRequested: GameManager.cerrarEliminarCampanna()

    Heading {
        text: qsTr("Delete this campaign?")
        font.pixelSize: Theme.titleSize
    }
    BodyText {
        width: parent.width
        text: qsTr("All its sheets, encounters and notes go with it. This cannot be undone.")
        color: Theme.muted
        wrapMode: Text.Wrap
    }
    ButtonRow {
        id: buttons

        ActionButton {
            width: buttons.share
            text: qsTr("Cancel")
            onClicked: dialog.backRequested()
        }
        ActionButton {
            width: buttons.share
            tone: TouchButton.Danger
            glyph: Icons.remove
            text: qsTr("Delete")
            onClicked: GameManager.eliminarCampanna()
        }
    }
}
