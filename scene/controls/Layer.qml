import QtQuick

// A screen or a dialog. Handlers show and hide it; the LayerStack lets only the topmost one act.
Item {
    id: root

    property Item initialFocus: root
    property bool canGoBack: true

    // Its back or close button, Escape or the back key was pressed.
    signal backRequested

    anchors.fill: parent
    visible: false
    enabled: false
}
