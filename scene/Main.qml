import QtQuick
import GmCompanion

// The window. The scene keeps the size it got at start-up, and is scaled to fit and centred.
Window {
    id: window

    title: qsTr("GM Companion")
    color: Theme.backdrop

    CanvasPrincipal {
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        width: SceneSize.width
        height: SceneSize.height
        scale: Math.min(window.width / width, window.height / height)
    }
}
