pragma ComponentBehavior: Bound

import QtQuick
import GmCompanion

// The starship's attack page. Its child order is the order of the file and fixes the positions
// noted below; on screen, what is rolled comes first.
ScrollPage {
    id: page

    function under(item: Item): real {
        return item.y + item.height + Theme.gap
    }

    panel.objectName: "gridStarshipAtaques"
    panel.height: under(targetLock)

    // Inputs 0 to 3, total in text 14.
    DefenceSection {
        id: armour

        y: page.under(weaponsCard)
        title: qsTr("Armour class")
        captions: [qsTr("Pilot"), qsTr("Armour"), qsTr("Size"), qsTr("Other")]
    }
    // Inputs 4 to 7, total in text 30.
    DefenceSection {
        id: targetLock

        y: page.under(armour)
        title: qsTr("Target lock")
        captions: [qsTr("Pilot"), qsTr("Jammer"), qsTr("Size"), qsTr("Other")]
    }
    // Text 32.
    SectionCard {
        id: weaponsCard

        target: weapons
        title: qsTr("Weapon damage")
    }
    // Inputs 8 to 12, total in text 58.
    GunnerySection {
        id: gunnery

        y: Theme.gap
    }
    // Inputs 13 to 36.
    Column {
        id: weapons

        y: page.under(gunnery) + Theme.headingHeight
        spacing: Theme.gap

        Repeater {
            model: 6

            WeaponRow {
                required property int index

                number: index + 1
                onRolled: GameManager.lanzarAtaqueStarship(14 + 4 * index)
            }
        }
    }
}
