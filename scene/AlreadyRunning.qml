import QtQuick
import GmCompanion

// All that a second copy of the program shows.
SceneWindow {
    id: window

    title: qsTr("GM Companion is already running")

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        focus: true
        Keys.onEscapePressed: window.close()
        Keys.onReturnPressed: window.close()
        Keys.onEnterPressed: window.close()

        EmptyHint {
            glyph: Icons.locked
            title: window.title
            advice: qsTr("Go on in its other window. Two copies would overwrite each other's entries.")
        }
        ActionButton {
            x: Theme.margin
            y: parent.height - height - Theme.gap
            width: Theme.contentWidth
            tone: TouchButton.Primary
            text: qsTr("Close")
            onClicked: window.close()
        }
    }
}
