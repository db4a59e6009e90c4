import QtQuick
import GmCompanion

// What an empty list says in place of its rows.
Column {
    property alias glyph: icon.text
    property alias title: title.text
    property alias advice: advice.text

    anchors.centerIn: parent
    width: Theme.dialogWidth - 2 * Theme.margin
    spacing: Theme.gap

    Icon {
        id: icon

        width: parent.width
        color: Theme.outline
        font.pixelSize: Theme.emptyIconSize
    }
    Heading {
        id: title

        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    BodyText {
        id: advice

        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.muted
    }
}
