pragma ComponentBehavior: Bound

import QtQuick
import GmCompanion

// Stored texts, each on a card that opens its editor. In child order come first a caption and an
// "Edit" per value, then all the values.
//
// A card takes as much height as its three texts, and none of those is lower than `textHeight`.
// That is how the behaviours, which add up texts, know the height of the list.
Item {
    id: list

    required property list<string> captions
    // The position of the first value among the texts of the screen or page.
    required property int firstPosition
    readonly property int textHeight: 60
    readonly property int heightWithoutValues: captions.length * 2 * textHeight
    // The Repeater is among the children, and not always the last when a binding reads them.
    readonly property list<Item> values:
        Array.from(valueColumn.children).filter(item => item instanceof LongText)
    property string editedCaption

    signal edit(int position)

    width: Theme.pageWidth

    Column {
        x: Theme.gap
        spacing: Theme.gap

        Repeater {
            model: list.captions

            TouchButton {
                id: card

                required property int index
                required property string modelData

                width: Theme.cardWidth
                height: (list.values[index]?.height ?? 0) + 2 * list.textHeight - Theme.gap
                tone: TouchButton.Surface
                text: qsTr("Edit %1").arg(modelData)
                onClicked: {
                    list.editedCaption = modelData
                    list.edit(list.firstPosition + index)
                }

                Caption {
                    x: Theme.gap
                    y: Theme.gap
                    height: list.textHeight
                    text: card.modelData
                }
                EditLabel {
                    y: Theme.gap
                    height: list.textHeight
                }
            }
        }
    }
    Column {
        id: valueColumn

        x: Theme.margin
        y: Theme.gap + list.textHeight
        spacing: 2 * list.textHeight

        Repeater {
            model: list.captions.length

            LongText { height: Math.max(implicitHeight, list.textHeight) }
        }
    }
}
