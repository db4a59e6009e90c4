import QtQuick
import GmCompanion

// A window whose scene keeps the size it got at start-up, and is scaled to fit and centred.
Window {
    id: window

    default property alias content: scene.data

    color: Theme.backdrop

    Item {
        id: scene

        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        width: SceneSize.width
        height: SceneSize.height
        scale: Math.min(window.width / width, window.height / height)
    }
}
