import QtQuick
import GmCompanion

// Two inputs that read "2 d 6": how many dice, and their faces.
Item {
    id: root

    property alias caption: caption.text
    property int span: 1

    height: Theme.fieldHeight

    FieldCaption {
        id: caption

        horizontalAlignment: Text.AlignHCenter
    }
    LineField {
        id: count

        y: Theme.captionHeight
        width: (root.width - letter.width) / 2
        numeric: true
        Accessible.name: qsTr("%1, dice").arg(root.caption)
    }
    Caption {
        id: letter

        x: count.width
        y: count.y
        width: Theme.bodySize
        height: count.height
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("d")
    }
    LineField {
        x: root.width - width
        y: count.y
        width: count.width
        numeric: true
        Accessible.name: qsTr("%1, faces").arg(root.caption)
    }
}
