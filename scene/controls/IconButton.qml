import QtQuick
import GmCompanion

// A picture alone, so no text. Its `text` is its accessible name.
TouchButton {
    id: button

    tone: TouchButton.Flat
    implicitWidth: Theme.controlHeight

    Icon {
        anchors.centerIn: parent
        text: button.glyph
        color: button.tone === TouchButton.Flat ? Theme.text : button.iconColor
    }
}
