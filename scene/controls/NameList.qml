import QtQuick
import GmCompanion

// The scrolling container and the grid that rows of names are put in at run time.
Item {
    id: list

    required property string containerName
    required property string gridName
    property alias empty: empty

    function scrollToTop() {
        page.scrollToTop()
    }

    anchors.fill: parent

    ScrollPage {
        id: page

        topMargin: Theme.gap
        bottomMargin: Theme.gap
        panel.objectName: list.containerName

        CellGrid {
            // Whole scene heights, so that a drag does not wake every row on every frame.
            readonly property int scrolledScreens: Math.round(page.contentY / SceneSize.height)

            objectName: list.gridName
            width: page.width
            cellHeight: Theme.touchSize
        }
    }
    EmptyHint {
        id: empty

        visible: page.panel.height === 0
    }
}
