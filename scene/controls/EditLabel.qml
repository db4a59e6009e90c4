import QtQuick
import GmCompanion

// A pencil and "Edit", one text, at the right of a button that opens a text dialog.
Caption {
    x: parent.width - width - Theme.gap
    text: qsTr("Edit")
    color: Theme.accent

    Icon {
        x: -width - Theme.smallGap
        height: parent.height
        text: Icons.edit
        font.pixelSize: Theme.bodySize
    }
}
