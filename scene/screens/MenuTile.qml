import QtQuick
import GmCompanion

TouchButton {
    id: tile

    property int span: 1

    tone: TouchButton.Surface

    Icon {
        id: icon

        x: Theme.gap
        width: Theme.largeIconSize + Theme.smallGap
        height: tile.height
        text: tile.glyph
        font.pixelSize: Theme.largeIconSize
    }
    Heading {
        anchors.left: icon.right
        anchors.right: parent.right
        anchors.margins: Theme.smallGap
        fontSizeMode: Text.HorizontalFit
        height: tile.height
        text: tile.text
    }
}
