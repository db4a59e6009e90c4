import QtQuick
import GmCompanion

// Buttons side by side, the main one last. Each takes `share` as its width.
Row {
    readonly property real share: (width + spacing) / Math.max(1, visibleChildren.length) - spacing

    width: parent.width
    spacing: Theme.gap
}
