import QtQuick
import QtQuick.Controls.Basic
import GmCompanion

// Deletes without asking, and so only after being held.
DelayButton {
    id: button

    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight
    padding: 0
    delay: Theme.holdTime
    hoverEnabled: false
    text: qsTr("Hold to delete")
    onCheckedChanged: checked = false
    onVisibleChanged: progress = 0

    background: Rectangle {
        radius: Theme.radius
        color: button.down ? Theme.pressed : "transparent"
        border.width: button.visualFocus ? Theme.focusLine : 0
        border.color: Theme.text

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.height * button.progress
            radius: Theme.radius
            color: Theme.dangerSoft
        }
    }
    contentItem: Item {
        Column {
            anchors.centerIn: parent

            Icon {
                width: button.width
                text: Icons.remove
                color: button.down ? Theme.danger : Theme.text
            }
            Caption {
                width: button.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Hold")
                font.pixelSize: Theme.smallestSize
            }
        }
    }
}
