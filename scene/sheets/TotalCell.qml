import QtQuick
import GmCompanion

// Two texts: a computed total, then the caption above it.
Item {
    id: cell

    required property string caption
    property alias value: value.text
    property int span: 2

    Rectangle {
        y: Theme.captionHeight
        width: cell.width
        height: Theme.controlHeight
        radius: Theme.smallRadius
        color: Theme.raised

        Heading {
            id: value

            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            color: Theme.accent
            font.pixelSize: Theme.titleSize
            elide: Text.ElideRight
        }
    }
    FieldCaption {
        horizontalAlignment: Text.AlignHCenter
        text: cell.caption
    }
}
