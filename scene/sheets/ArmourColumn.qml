import QtQuick
import GmCompanion

// Three texts: the caption and the value's two.
LabelledField {
    id: column

    numeric: true

    Icon {
        anchors.bottom: parent.bottom
        width: column.width
        height: Theme.rollHeight
        text: Icons.armour
        color: Theme.outline
    }
}
