import QtQuick
import GmCompanion

// A picture above a short label, for where there is little width.
TouchButton {
    id: button

    property string label: text
    property int labelSize: Theme.smallestSize

    tone: TouchButton.Flat
    opacity: enabled || !parent.enabled ? 1 : Theme.unavailableOpacity

    Column {
        anchors.centerIn: parent

        Icon {
            width: button.width
            text: button.glyph
            color: button.iconColor
        }
        BodyText {
            width: button.width
            horizontalAlignment: Text.AlignHCenter
            text: button.label
            color: button.textColor
            font.pixelSize: button.labelSize
        }
    }
}
