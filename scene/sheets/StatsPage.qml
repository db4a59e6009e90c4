pragma ComponentBehavior: Bound

import QtQuick
import GmCompanion

// The first page of a character or a drone. Its child order is the order of the file and fixes the
// positions noted below; on screen, what is needed mid-game comes first.
ScrollPage {
    id: page

    // The captions of inputs 0 to 10, and of the two long texts.
    required property list<string> captions
    required property list<string> longCaptions
    property alias identityGrid: identity
    property alias vitalsGrid: vitals
    property alias abilitiesGrid: abilities
    property alias savesGrid: saves
    property string editedCaption

    signal scoreChanged(int input)
    signal checkRolled(int text)
    signal saveRolled(int input)
    signal edit(int text)

    function under(item: Item): real {
        return item.y + item.height + Theme.sectionSpacing
    }

    // Inputs 0 to 10, texts 0 to 32.
    Item {
        id: identityArea

        y: page.under(saves)
        height: identity.height + Theme.gap + source.height

        PageGrid {
            id: identity

            Repeater {
                model: 6

                LabelledField {
                    required property int index

                    caption: page.captions[index]
                }
            }
        }
    }
    PageGrid {
        id: vitals

        y: Theme.gap + Theme.headingHeight
        columns: 2
        shortfall: 120

        Repeater {
            model: 4

            LabelledField {
                required property int index

                caption: page.captions[6 + index]
                isFigure: true
            }
        }
    }
    LabelledField {
        id: source

        x: Theme.margin
        y: identityArea.y + identityArea.height - height
        width: Theme.contentWidth
        caption: page.captions[10]
    }

    // Inputs 11 to 16, texts 33 to 56.
    PageGrid {
        id: abilities

        y: page.under(vitals)
        columns: 6
        cellHeight: Theme.statHeight

        Repeater {
            model: [qsTr("STR"), qsTr("DEX"), qsTr("CON"), qsTr("INT"), qsTr("WIS"), qsTr("CHA")]

            AbilityColumn {
                required property int index
                required property string modelData

                caption: modelData
                onScoreChanged: page.scoreChanged(11 + index)
                onRolled: page.checkRolled(36 + 4 * index)
            }
        }
    }

    // Inputs 17 to 21, texts 57 to 71.
    PageGrid {
        id: saves

        y: page.under(abilities)
        columns: 5
        cellHeight: Theme.statHeight

        SaveColumn { caption: qsTr("Fort"); onRolled: page.saveRolled(17) }
        SaveColumn { caption: qsTr("Ref"); onRolled: page.saveRolled(18) }
        SaveColumn { caption: qsTr("Will"); onRolled: page.saveRolled(19) }
        ArmourColumn { caption: qsTr("Energy") }
        ArmourColumn { caption: qsTr("Kinetic") }
    }

    // Texts 72 to 77.
    LongTexts {
        id: longTexts

        y: page.under(identityArea) - Theme.headingHeight
        captions: page.longCaptions
        firstPosition: 74
        onEdit: (position, caption) => {
            page.editedCaption = caption
            page.edit(position)
        }
    }

    SectionCard { target: vitals; title: qsTr("Vitals") }
    SectionCard { target: abilities; title: qsTr("Abilities") }
    SectionCard { target: saves; title: qsTr("Saving throws and armour") }
    SectionCard { target: identityArea; title: qsTr("Identity") }

    ModificarContent4 {
        t1: longTexts.first
        t2: longTexts.second
        rt: page.panel
    }
}
