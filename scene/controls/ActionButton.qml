import QtQuick
import GmCompanion

// A label, which is one text, with a picture before it if it has one.
TouchButton {
    id: button

    Row {
        anchors.centerIn: parent
        spacing: Theme.smallGap

        Icon {
            height: button.height
            // Where there is room for only one of the two, the label stays.
            visible: text !== "" && button.width > width + label.width + 2 * Theme.smallGap
            text: button.glyph
            color: button.iconColor
        }
        Heading {
            id: label

            height: button.height
            text: button.text
            color: button.textColor
            font.pixelSize: Theme.bodySize
        }
    }
}
