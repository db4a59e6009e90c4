pragma ComponentBehavior: Bound

import QtQuick
import GmCompanion

CardsPage {
    id: page

    // Part of the file's layout.
    required property int attackCount

    signal rolled(int bonusInput)

    Repeater {
        model: page.attackCount

        AttackCard {
            required property int index

            number: index + 1
            onRolled: page.rolled(8 * index + 2)
        }
    }
}
