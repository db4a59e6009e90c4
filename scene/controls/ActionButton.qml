import QtQuick
import GmCompanion

// A label, which is one text, with a picture before it if it has one.
TouchButton {
    id: button

    implicitWidth: face.width + 2 * Theme.gap

    Row {
        id: face

        anchors.centerIn: parent
        spacing: Theme.smallGap

        Icon {
            height: button.height
            visible: text !== ""
            text: button.glyph
            color: button.iconColor
        }
        Heading {
            height: button.height
            text: button.text
            color: button.textColor
            font.pixelSize: Theme.bodySize
        }
    }
}
