import QtQuick
import GmCompanion

// A card over the dimmed screen. One with a field sits high, clear of the keyboard.
Layer {
    id: dialog

    default property alias content: card.content
    property alias roomForList: card.roomForList
    readonly property bool hasField: initialFocus !== dialog

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    DialogCard {
        id: card

        x: (dialog.width - width) / 2
        y: dialog.hasField ? (dialog.height - Theme.dialogHeight) / 2 : (dialog.height - height) / 2
    }
}
