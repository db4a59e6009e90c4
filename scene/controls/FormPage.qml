import QtQuick
import GmCompanion

// A scrolling column of sections.
ScrollPage {
    id: page

    default property alias sections: column.data

    panel.height: column.height

    Column {
        id: column

        width: page.width
        topPadding: Theme.gap
        bottomPadding: Theme.gap
        spacing: Theme.gap
    }
}
