import QtQuick
import GmCompanion

// The card of a dialog, as tall as the column of things in it.
Rectangle {
    default property alias content: column.data
    // What a scrolling part may take and still leave a heading and the buttons in reach.
    readonly property real roomForList: Theme.dialogHeight - Theme.headingHeight
                                        - Theme.controlHeight - 3 * Theme.margin

    width: Theme.dialogWidth
    height: column.height + 2 * Theme.margin
    radius: Theme.radius
    color: Theme.surface
    border.width: Theme.line
    border.color: Theme.divider

    Column {
        id: column

        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.cardPadding
    }
}
