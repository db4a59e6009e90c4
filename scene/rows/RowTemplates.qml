import QtQuick
import GmCompanion

// The rows that are made at run time.
Item {
    objectName: "rowTemplates"
    visible: false

    readonly property Component botonCampanna: NameRow {
        glyph: Icons.campaign
        onClicked: relay.abrirCampannas()
    }
    readonly property Component botonPlayer: NameRow {
        glyph: Icons.player
        onClicked: relay.abrirPlayer()
    }
    readonly property Component botonNPC: NameRow {
        glyph: Icons.npc
        onClicked: relay.abrirNPC()
    }
    readonly property Component botonEncuentros: NameRow {
        glyph: Icons.encounter
        onClicked: relay.abrirEncuentro()
    }
    readonly property Component botonEvents: NameRow {
        glyph: Icons.event
        onClicked: relay.abrirEvent()
    }
    readonly property Component botonLocations: NameRow {
        glyph: Icons.location
        onClicked: relay.abrirLocation()
    }
    readonly property Component botonHelp: NameRow {
        glyph: Icons.help
        onClicked: relay.abrirHelp()
    }
    readonly property Component botonRules: NameRow {
        glyph: Icons.rule
        onClicked: relay.abrirRules()
    }
    readonly property Component botonNotes: NameRow {
        glyph: Icons.note
        onClicked: relay.abrirNotes()
    }
    readonly property Component botonDrone: NameRow {
        glyph: Icons.drone
        onClicked: relay.abrirDrone()
    }
    readonly property Component botonStarship: NameRow {
        glyph: Icons.starship
        onClicked: relay.abrirStarship()
    }
    readonly property Component botonEncuentros2: NameRow {
        glyph: Icons.creature
        onClicked: relay.abrirEnemigo()
    }
    readonly property Component jugadorLevel: PlayerLevelRow {}
    readonly property Component enemigo: ResultCard {}
}
