import QtQuick
import GmCompanion

// The whole scene, from the bottom layer to the top one.
LayerStack {
    objectName: "CanvasPrincipal"

    RowTemplates {}

    StartScreen {}
    CampaignMenu { id: menu }
    SectionIndex { subtitle: menu.title }
    FourTextsScreen {
        id: eventView

        objectName: "canvasEvent"
        subtitle: qsTr("Event")
        captions: [qsTr("When"), qsTr("Where"), qsTr("Who is involved"), qsTr("What happens")]
        onEdit: position => GameManager.editarEvent(position)
        onDeleted: GameManager.eliminarEvent()
        onBackRequested: GameManager.cerrarEvent()
    }
    FourTextsScreen {
        id: locationView

        objectName: "canvasLocation"
        subtitle: qsTr("Location")
        captions: [qsTr("Where it lies"), qsTr("Description"), qsTr("Inhabitants"), qsTr("Secrets")]
        onEdit: position => GameManager.editarLocation(position)
        onDeleted: GameManager.eliminarLocation()
        onBackRequested: GameManager.cerrarLocation()
    }
    FourTextsScreen {
        id: helpView

        objectName: "canvasHelp"
        subtitle: qsTr("Help for the players")
        captions: [qsTr("Topic"), qsTr("In short"), qsTr("Details"), qsTr("Example")]
        onEdit: position => GameManager.editarHelp(position)
        onDeleted: GameManager.eliminarHelp()
        onBackRequested: GameManager.cerrarHelp()
    }
    RuleScreen { id: ruleView }
    NoteScreen { id: noteView }
    RosterScreen {}
    CharacterSheet { id: character }
    DroneSheet { id: drone }
    StarshipSheet { id: starship }
    CalculatorScreen {}
    ResultsScreen {}
    DiceScreen {}
    HistoryScreen {}

    NameDialog {
        objectName: "canvasCrearCampanna"
        title: qsTr("New Campaign")
        onConfirmed: GameManager.crearCampanna()
        onBackRequested: GameManager.cerrarCrearCampanna()
    }
    NameDialog {
        objectName: "canvasCrearGenerico"
        onConfirmed: GameManager.crearGenerico()
        onBackRequested: GameManager.cerrarCrearGenerico()
    }
    NameDialog {
        objectName: "canvasAnnadirEnemigo"
        title: qsTr("New Creature")
        explanation: qsTr("Each creature of an encounter needs a name of its own.")
        onConfirmed: GameManager.crearEnemigoEncuentro()
        onBackRequested: GameManager.cerrarNuevoEnemigo()
    }
    NameDialog {
        objectName: "canvasEncuentroNombre2"
        title: qsTr("Save as encounter")
        confirmText: qsTr("Save")
        onConfirmed: GameManager.annadirEncuentro()
        onBackRequested: GameManager.cerrarAnnadirEncuentro()
    }
    NameDialog {
        objectName: "canvasEncuentroNombre"
        title: qsTr("Save and leave")
        explanation: qsTr("Saves these cards as an encounter and goes to Encounters.")
        confirmText: qsTr("Save")
        onConfirmed: GameManager.annadirEncuentroEC()
        onBackRequested: GameManager.cerrarAnnadirEncuentroEC()
    }
    ImportDialog {}
    DeleteCampaignDialog {}

    TextDialog {
        objectName: "canvasEditarEvent"
        title: eventView.valueList.editedCaption
        onBackRequested: GameManager.cerrarEditarEvento()
    }
    TextDialog {
        objectName: "canvasEditarLocation"
        title: locationView.valueList.editedCaption
        onBackRequested: GameManager.cerrarEditarLocation()
    }
    TextDialog {
        objectName: "canvasEditarHelp"
        title: helpView.valueList.editedCaption
        onBackRequested: GameManager.cerrarEditarHelp()
    }
    TextDialog {
        objectName: "canvasEditarRules"
        title: ruleView.valueList.editedCaption
        onBackRequested: GameManager.cerrarEditarRule()
    }
    TextDialog {
        objectName: "canvasEditarNotes"
        title: noteView.valueList.editedCaption
        onBackRequested: GameManager.cerrarEditarNotes()
    }
    TextDialog {
        objectName: "canvasFichaEdit"
        title: character.editedCaption
        onBackRequested: GameManager.cerrarEditarFicha()
    }
    TextDialog {
        objectName: "canvasDroneEdit"
        title: drone.editedCaption
        onBackRequested: GameManager.cerrarEditarDrone()
    }
    TextDialog {
        objectName: "canvasStarshipEdit"
        title: starship.editedCaption
        onBackRequested: GameManager.cerrarEditaStarship1()
    }
    TextDialog {
        objectName: "canvasStarshipEdit2"
        title: starship.editedCaption
        onBackRequested: GameManager.cerrarEditaStarship2()
    }

    MessageBox {}
}
