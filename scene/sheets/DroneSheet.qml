import QtQuick
import GmCompanion

SheetFrame {
    property alias editedCaption: stats.editedCaption

    objectName: "canvasDrone"
    menuName: "gridMenuDrone"
    pageNames: [qsTr("Stats"), qsTr("Attacks")]
    onBackRequested: GameManager.cambioDroneAtras()
    onForwardRequested: GameManager.cambioDroneDelante()
    onLockToggled: GameManager.editarDrone()
    onDeleted: GameManager.eliminarDrone()

    StatsPage {
        id: stats

        objectName: "canvasDroneBasico"
        captions: [
            qsTr("Name"), qsTr("Level"), qsTr("Chassis"), qsTr("Owner"), qsTr("Size"),
            qsTr("Skills"), qsTr("Speed"), qsTr("Fly or climb"), qsTr("Hit points"),
            qsTr("Initiative"), qsTr("Senses")
        ]
        longCaptions: [qsTr("Mods and features"), qsTr("Notes")]
        panel.objectName: "gridDronePrincipal"
        abilitiesGrid.shortfall: 50
        savesGrid.shortfall: 60
        onScoreChanged: input => GameManager.droneCambioCaracteristica(input)
        onCheckRolled: text => GameManager.lanzarCaracteristicasDrone(text)
        onSaveRolled: input => GameManager.droneLanzarSalvacion(input)
        onEdit: text => GameManager.abrirEditarDrone(text)
    }
    AttacksPage {
        objectName: "canvasDroneAtaque"
        visible: false
        attackCount: 4
        grid { objectName: "gridDroneAtaque"; cellWidth: Theme.pageWidth }
        onRolled: input => GameManager.droneLanzarAtaque(input)
    }
}
