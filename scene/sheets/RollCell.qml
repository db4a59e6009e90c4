import QtQuick
import GmCompanion

// A roll button that lines up with the captioned fields beside it. Its label is one text.
Item {
    id: cell

    required property string name
    property int span: 1

    signal rolled

    ActionButton {
        y: Theme.captionHeight
        width: cell.width
        tone: TouchButton.Soft
        glyph: Icons.dice
        text: qsTr("Roll")
        Accessible.name: cell.name
        onClicked: cell.rolled()
    }
}
