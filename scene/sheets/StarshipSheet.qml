import QtQuick
import GmCompanion

SheetFrame {
    readonly property string editedCaption: page === 0 ? ship.editedCaption : systems.editedCaption

    objectName: "canvasStarship"
    menuName: "gridMenuStarship"
    pageNames: [qsTr("Ship"), qsTr("Systems"), qsTr("Combat")]
    onBackRequested: GameManager.cambioStarshipAtras()
    onForwardRequested: GameManager.cambioStarshipDelante()
    onLockToggled: GameManager.editarStarship()
    onDeleted: GameManager.eliminarStarship()

    ValuesPage {
        id: ship

        objectName: "canvasStarshipBasico"
        captions: [
            qsTr("Hull points"), qsTr("Shields"), qsTr("Damage threshold"),
            qsTr("Critical threshold"), qsTr("Speed"), qsTr("Manoeuvrability"), qsTr("Tier"),
            qsTr("Make and model"), qsTr("Frame"), qsTr("Size"), qsTr("Power core"), qsTr("Cargo"),
            qsTr("Description")
        ]
        onEdit: position => GameManager.abrirEditarStarship1(position)
    }
    ValuesPage {
        id: systems

        objectName: "canvasStarshipBasico2"
        visible: false
        captions: [
            qsTr("Thrusters"), qsTr("Interstellar drive"), qsTr("Armour"), qsTr("Countermeasures"),
            qsTr("Computer"), qsTr("Sensors"), qsTr("Security"), qsTr("Expansion bays"),
            qsTr("Quarters"), qsTr("Captain"), qsTr("Pilot"), qsTr("Engineer"), qsTr("Gunners"),
            qsTr("Science officer")
        ]
        onEdit: position => GameManager.abrirEditarStarship2(position)
    }
    CombatPage {
        objectName: "canvasStarshipAtaque"
        visible: false
    }
}
