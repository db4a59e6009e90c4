import QtQuick
import GmCompanion

// A heading, one text, with a column of content under it.
Item {
    default property alias content: column.data
    property alias title: card.title

    width: Theme.pageWidth
    height: card.height

    SectionCard {
        id: card

        target: column
    }
    Column {
        id: column

        y: Theme.headingHeight
        width: parent.width
        spacing: Theme.gap
    }
}
