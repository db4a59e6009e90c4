import QtQuick
import GmCompanion

SceneWindow {
    title: qsTr("GM Companion")

    CanvasPrincipal { anchors.fill: parent }
}
