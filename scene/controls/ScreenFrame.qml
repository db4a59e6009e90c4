import QtQuick
import GmCompanion

// What every screen has: a header with the way back, a body, and a bar of buttons at the bottom.
// In child order the title is the first text, the body's follow, and the rest come last.
Layer {
    id: screen

    default property alias body: body.data
    property alias title: title.wholeText
    property alias subtitle: subtitle.text
    property alias subtitleColor: subtitle.color
    property alias actions: actions.data
    property alias footer: footer.data
    property alias footerWidth: footer.width
    // False puts the body's texts first.
    property bool titleFirst: true
    // A screen that lies over another is closed, not gone back from.
    property bool isOverlay: false

    Rectangle {
        id: ground

        anchors.fill: parent
        color: Theme.background
    }
    Item {
        id: body

        y: header.height
        width: parent.width
        height: bar.y - y
    }
    Item {
        id: header

        width: parent.width
        height: Math.max(Theme.headerHeight, title.height + subtitle.height + 2 * Theme.gap)

        IconButton {
            id: back

            x: Theme.smallGap
            y: (Theme.headerHeight - height) / 2
            visible: screen.canGoBack
            glyph: screen.isOverlay ? Icons.close : Icons.back
            text: screen.isOverlay ? qsTr("Close") : qsTr("Back")
            onClicked: screen.backRequested()
        }
        Heading {
            id: title

            property string wholeText
            // A name too long for its line unfolds when it is tapped.
            property bool isUnfolded: false

            parent: screen.titleFirst ? ground : header
            x: screen.canGoBack ? back.x + back.width + Theme.smallGap : Theme.margin
            y: (header.height - height - subtitle.height) / 2
            width: actions.x - x - Theme.smallGap
            text: LongRuns.breakable(wholeText)
            font.pixelSize: isUnfolded ? Theme.bodySize : Theme.titleSize
            wrapMode: isUnfolded ? Text.Wrap : Text.NoWrap
            elide: isUnfolded ? Text.ElideNone : Text.ElideRight
            onTextChanged: isUnfolded = false

            TapHandler {
                margin: Theme.margin
                onTapped: title.isUnfolded = title.truncated
            }
        }
        Caption {
            id: subtitle

            x: title.x
            y: title.y + title.height
            width: title.width
            elide: Text.ElideRight
        }
        Row {
            id: actions

            x: parent.width - width - Theme.gap
            y: back.y
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.line
            color: Theme.divider
        }
    }
    Item {
        id: bar

        y: parent.height - height
        width: parent.width
        height: footer.height > 0 ? footer.height + 2 * Theme.gap : 0

        Rectangle {
            visible: bar.height > 0
            width: parent.width
            height: Theme.line
            color: Theme.divider
        }
        Column {
            id: footer

            anchors.centerIn: parent
            width: Theme.contentWidth
            spacing: Theme.gap
        }
    }
}
