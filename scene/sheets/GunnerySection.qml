import QtQuick
import GmCompanion

// Five inputs in two grids, then a third grid with the roll and the total, which is text 25.
Section {
    // Four texts.
    component Bonus: LabelledField {
        id: bonus

        required property string note

        span: 4
        numeric: true
        onChanged: GameManager.calcularAtaqueStarShip()

        FieldCaption {
            y: Theme.fieldHeight
            horizontalAlignment: Text.AlignHCenter
            text: bonus.note
        }
    }
    component BonusGrid: PageGrid {
        columns: 12
        cellHeight: Theme.fieldHeight + Theme.captionHeight
    }
    component GroupTitle: BodyText {
        x: Theme.margin
        topPadding: Theme.smallGap
    }

    title: qsTr("Gunnery check")

    Hint { text: qsTr("A d20 plus these five bonuses") }
    GroupTitle { text: qsTr("From the crew") }
    BonusGrid {
        Bonus { caption: qsTr("Attack"); note: qsTr("or piloting") }
        Bonus { caption: qsTr("Dexterity"); note: qsTr("of the gunner") }
        Bonus { caption: qsTr("Captain"); note: qsTr("encouraging") }
    }
    GroupTitle { text: qsTr("From the ship") }
    BonusGrid {
        Bonus { span: 6; caption: qsTr("Computer"); note: qsTr("if it assists") }
        Bonus { span: 6; caption: qsTr("Range"); note: qsTr("a penalty is negative") }
    }
    PageGrid {
        columns: 12

        RollCell {
            span: 6
            name: qsTr("Roll gunnery")
            onRolled: GameManager.lanzarGunneryCheck()
        }
        TotalCell { span: 6; caption: qsTr("Total bonus"); value: "0" }
    }
}
