import QtQuick
import GmCompanion

// All text derives from this, so that nothing a user wrote is ever taken for markup.
Text {
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.regularFace.name
    font.pixelSize: Theme.bodySize
    verticalAlignment: Text.AlignVCenter
}
