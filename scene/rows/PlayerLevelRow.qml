import QtQuick
import GmCompanion

// The row itself is only a thin line, which the calculator places; its content is centred on it.
Item {
    id: row

    width: Theme.pageWidth
    height: 20

    BodyText {
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Player level")
    }
    LineField {
        anchors.right: padlock.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.contentWidth / 4
        height: Theme.touchSize
        numeric: true
        Accessible.name: qsTr("Player level")
    }
    IconButton {
        id: padlock

        x: row.width - width - Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        height: Theme.touchSize
        tone: TouchButton.Raised
        glyph: Icons.unlocked
        text: code.candado ? qsTr("Padlock, closed") : qsTr("Padlock, open")
        onClicked: code.bloquearDesbloquear()
    }
    EncounterCode {
        id: code

        open: Icons.unlocked
        close: Icons.locked
    }
}
