import QtQuick
import GmCompanion

// Roll results and refusals. The message is its first text.
DialogFrame {
    id: dialog

    objectName: "canvasMensaje"
    onBackRequested: GameManager.cerrarMensaje()
    Keys.onReturnPressed: backRequested()
    Keys.onEnterPressed: backRequested()

    ScrollPage {
        id: page

        height: Math.min(panel.height, dialog.roomForList)

        Heading {
            id: message

            y: (page.panel.height - height) / 2
            width: page.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            lineHeight: 1.2
            font.pixelSize: text.length > 200 ? Theme.bodySize : Theme.titleSize
            onTextChanged: page.scrollToTop()
        }
        ModificarContent3 {
            texto: message
            rt: page.panel
        }
    }
    ActionButton {
        width: parent.width
        tone: TouchButton.Primary
        text: qsTr("Close")
        onClicked: dialog.backRequested()
    }
}
