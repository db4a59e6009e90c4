import QtQuick
import GmCompanion

// A caption and its input: three texts and one input.
Item {
    id: root

    property alias caption: caption.text
    property alias numeric: field.numeric
    property alias isFigure: field.isFigure
    property int span: 1

    signal changed

    height: Theme.fieldHeight

    FieldCaption {
        id: caption

        horizontalAlignment: field.horizontalAlignment
    }
    LineField {
        id: field

        y: Theme.captionHeight
        width: root.width
        Accessible.name: caption.text
        onTextChanged: root.changed()
    }
}
