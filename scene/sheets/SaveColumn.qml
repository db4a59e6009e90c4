import QtQuick
import GmCompanion

// Three texts: the caption and the bonus's two. The button is only a picture.
Item {
    id: column

    property alias caption: bonus.caption

    signal rolled

    LabelledField {
        id: bonus

        width: column.width
        numeric: true
    }
    IconButton {
        anchors.bottom: parent.bottom
        width: column.width
        height: Theme.rollHeight
        tone: TouchButton.Soft
        glyph: Icons.dice
        text: qsTr("Roll %1").arg(column.caption)
        onClicked: column.rolled()
    }
}
