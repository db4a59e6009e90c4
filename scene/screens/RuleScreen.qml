import QtQuick
import GmCompanion

TextEntryScreen {
    id: screen

    objectName: "canvasRules"
    subtitle: qsTr("House rule")
    captions: [qsTr("The rule"), qsTr("Replaces"), qsTr("Exceptions"), qsTr("Example")]
    firstPosition: 11
    onEdit: position => GameManager.editarRule(position)
    onDeleted: GameManager.eliminarRule()
    onBackRequested: GameManager.cerrarRule()
    Component.onCompleted: panel.height = valueList.heightWithoutValues + heading.height

    intro: [
        Heading {
            id: heading

            x: Theme.margin
            height: Theme.captionHeight + Theme.smallGap
            text: qsTr("At this table")
            color: Theme.accent
        },
        Hint {
            id: hint

            bottomPadding: Theme.cardPadding
            text: qsTr("Where this rule and the book disagree, this rule holds.")
        }
    ]

    ModificarContent2 {
        t0: screen.valueList.values[0] ?? null
        t1: screen.valueList.values[1] ?? null
        t2: screen.valueList.values[2] ?? null
        t3: screen.valueList.values[3] ?? null
        t4: hint
        rt: screen.panel
        // What it adds with each change must not pile up from one rule to the next.
        onVisibleChanged: restart()
    }
}
