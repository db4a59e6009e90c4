import QtQuick
import GmCompanion

// Four texts: the caption, the score's two, and the modifier on the button that rolls the check.
Item {
    id: column

    property alias caption: score.caption

    signal scoreChanged
    signal rolled

    LabelledField {
        id: score

        width: column.width
        numeric: true
        onChanged: column.scoreChanged()
    }
    StackedButton {
        anchors.bottom: parent.bottom
        width: column.width
        height: Theme.rollHeight
        tone: TouchButton.Soft
        glyph: Icons.dice
        text: qsTr("Roll %1").arg(column.caption)
        label: "0"
        labelSize: Theme.headingSize
        onClicked: column.rolled()
    }
}
