import QtQuick
import GmCompanion

Text {
    // Keeps it from being counted among a panel's texts.
    readonly property bool isIcon: true

    textFormat: Text.PlainText
    color: Theme.accent
    font.family: Theme.iconFace.name
    font.pixelSize: Theme.iconSize
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
