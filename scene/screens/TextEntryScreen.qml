import QtQuick
import GmCompanion

// The view of a free-text entry: the title, then the texts of its `intro`, then its ValueList.
// Each kind adds the behaviour that sizes `panel`.
ScreenFrame {
    id: screen

    property alias captions: list.captions
    property alias firstPosition: list.firstPosition
    property alias intro: intro.data
    readonly property ValueList valueList: list
    readonly property Item panel: page.panel

    signal edit(int position)
    signal deleted

    function scrollToTop() {
        page.scrollToTop()
    }

    actions: HoldToDelete { onActivated: screen.deleted() }

    ScrollPage {
        id: page

        topMargin: Theme.gap

        Column { id: intro }
        ValueList {
            id: list

            y: intro.height
            captions: []
            firstPosition: 0
            onEdit: position => screen.edit(position)
        }
    }
}
