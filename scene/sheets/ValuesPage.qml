import QtQuick
import GmCompanion

// A starship page of stored values. They must be its last texts.
ScrollPage {
    id: page

    property alias captions: list.captions
    property alias editedCaption: list.editedCaption

    signal edit(int position)

    topMargin: Theme.gap

    ValueList {
        id: list

        captions: []
        firstPosition: 2 * captions.length
        onEdit: position => page.edit(position)
    }
    ModificarContent5 {
        c: list
        rt: page.panel
    }
}
