import QtQuick
import QtQuick.Controls.Basic
import GmCompanion

// Shows how much more there is. It never fades, so it needs no frames of its own.
ScrollIndicator {
    padding: 0
    rightPadding: Theme.line
    minimumSize: 0.05
    visible: size < 1

    contentItem: Rectangle {
        implicitWidth: Theme.scrollBarWidth
        radius: width / 2
        color: Theme.outline
    }
}
