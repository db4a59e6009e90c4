import QtQuick
import GmCompanion

SheetFrame {
    id: sheet

    property alias editedCaption: stats.editedCaption

    objectName: "canvasFicha"
    menuName: "gridMenuPlayer"
    pageNames: [qsTr("Stats"), qsTr("Attacks"), qsTr("Spells")]
    unsavedText: qsTr("not saved yet")
    canDelete: section !== Sections.Encounter
    buttonCount: 6
    onBackRequested: GameManager.cambioFichaAtras()
    onForwardRequested: GameManager.cambioFichaDelante()
    onLockToggled: GameManager.editarPlayer()
    onDeleted: GameManager.eliminarPlayer()

    extraButtons: StackedButton {
        tone: TouchButton.Primary
        glyph: sheet.unsaved ? Icons.save : Icons.done
        text: qsTr("Save")
        label: sheet.unsaved ? text : qsTr("Saved")
        onClicked: GameManager.guardarFicha()
    }

    StatsPage {
        id: stats

        objectName: "canvasFicha1"
        captions: [
            qsTr("Name"), qsTr("Level or CR"), qsTr("Class"), qsTr("Theme"), qsTr("Size"),
            qsTr("Race or type"), qsTr("Speed"), qsTr("Stamina"), qsTr("Hit points"),
            qsTr("Initiative"), qsTr("Source")
        ]
        longCaptions: [qsTr("Description"), qsTr("Gear and notes")]
        identityGrid { objectName: "gridInfoBasicaPlayer"; shortfall: 80 }
        vitalsGrid.objectName: "vida"
        abilitiesGrid { objectName: "caracteristicas"; shortfall: 60 }
        savesGrid { objectName: "gridSalvacion"; shortfall: 400 }
        onScoreChanged: input => GameManager.fichaCambioCaracteristica(input)
        onCheckRolled: text => GameManager.fichaLanzarCaracteristica(text)
        onSaveRolled: input => GameManager.fichaLanzarSalvacion(input)
        onEdit: text => GameManager.abrirEditarFicha(text)
    }
    AttacksPage {
        objectName: "canvasFicha2"
        visible: false
        attackCount: 8
        grid.objectName: "gridPlayerAtaqueC"
        onRolled: input => GameManager.fichaLanzarAtaque(input)
    }
    SpellsPage {
        objectName: "canvasFicha3"
        visible: false
    }
}
