import QtQuick
import QtQuick.Controls.Basic
import GmCompanion

// Scrolls `panel`, whose height is up to its owner, and keeps the focused field in view.
Flickable {
    id: page

    default property alias content: panel.data
    property alias panel: panel
    readonly property Item focused: visible ? Window.activeFocusItem : null

    function scrollToTop() {
        cancelFlick()
        contentY = -topMargin
    }

    function scrollToEnd() {
        cancelFlick()
        contentY = Math.max(-topMargin, contentHeight + bottomMargin - height)
    }

    function holds(item: Item): bool {
        while (item && item !== panel)
            item = item.parent
        return item === panel
    }

    function reveal(item: Item) {
        const top = item.mapToItem(panel, 0, 0).y
        const showingEnd = top + item.height + Theme.gap - height
        const showingCaption = Math.max(top - Theme.captionHeight, -topMargin)
        cancelFlick()
        contentY = Math.min(Math.max(contentY, showingEnd), showingCaption)
        returnToBounds()
    }

    width: parent.width
    height: parent.height
    contentHeight: panel.height
    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollMark {}

    // A tapped button is in view already, and must not move from under the finger.
    onFocusedChanged: {
        if (holds(focused) && (focused instanceof TextField || (focused as Control)?.visualFocus))
            reveal(focused)
    }

    Item {
        id: panel

        width: page.width
    }
}
