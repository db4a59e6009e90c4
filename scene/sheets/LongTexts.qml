pragma ComponentBehavior: Bound

import QtQuick
import GmCompanion

// The two long texts at the end of a first page: a caption, an edit button and the text, twice.
Item {
    id: root

    required property list<string> captions
    required property int firstPosition
    readonly property Item first: firstText
    readonly property Item second: secondText

    signal edit(int position, string caption)

    component Title: Heading {
        x: Theme.margin
        height: Theme.touchSize
        color: Theme.accent
    }
    component EditButton: TouchButton {
        required property Heading title
        required property int position

        // Raised a little, to stay clear of the text, which starts before its title's box ends.
        x: Theme.pageWidth - width - Theme.gap
        y: title.y - topInset
        width: Theme.contentWidth / 4
        height: title.height
        topInset: Theme.smallGap
        tone: TouchButton.Flat
        text: qsTr("Edit %1").arg(title.text)
        onClicked: root.edit(position, title.text)

        EditLabel {
            y: Theme.gap
            height: parent.height - y
        }
    }

    Card { y: firstTitle.y; height: firstText.y + firstText.height + Theme.gap - y }
    Title { id: firstTitle; text: root.captions[0] }
    EditButton { title: firstTitle; position: root.firstPosition }
    LongText { id: firstText; x: Theme.margin }

    Card { y: secondTitle.y; height: secondText.y + secondText.height + Theme.gap - y }
    Title { id: secondTitle; text: root.captions[1] }
    EditButton { title: secondTitle; position: root.firstPosition + 3 }
    LongText { id: secondText; x: Theme.margin }

    DistanciasTextos { textoArriva: firstTitle; textoAbajo: firstText }
    DistanciasTextos2 { textoArriva: firstText; textoAbajo: secondTitle }
    DistanciasTextos { textoArriva: secondTitle; textoAbajo: secondText }
}
