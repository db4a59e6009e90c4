import QtQuick
import GmCompanion

// Asks for a name or a code. Its title is its first text, and its field its only input.
DialogFrame {
    id: dialog

    property alias title: title.text
    property alias explanation: explanation.text
    property string hint: qsTr("Name")
    property string confirmText: qsTr("Create")
    property string cancelText: qsTr("Cancel")

    signal confirmed

    initialFocus: field
    onVisibleChanged: field.selectAll()

    Heading {
        id: title

        font.pixelSize: Theme.titleSize
    }
    BodyText {
        id: explanation

        width: parent.width
        visible: text !== ""
        color: Theme.muted
        wrapMode: Text.Wrap
    }
    LineField {
        id: field

        width: parent.width
        placeholderText: dialog.hint
        Accessible.name: dialog.hint
        onAccepted: dialog.confirmed()
    }
    ButtonRow {
        id: buttons

        ActionButton {
            width: buttons.share
            text: dialog.cancelText
            onClicked: dialog.backRequested()
        }
        ActionButton {
            width: buttons.share
            tone: TouchButton.Primary
            text: dialog.confirmText
            onClicked: {
                // If the name is refused, typing goes on where it left off.
                field.forceActiveFocus()
                dialog.confirmed()
            }
        }
    }
}
