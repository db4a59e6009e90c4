import QtQuick
import GmCompanion

TextEntryScreen {
    id: screen

    objectName: "canvasNotes"
    subtitle: qsTr("Note")
    captions: [qsTr("Text")]
    firstPosition: 3
    onEdit: position => GameManager.editarNotes(position)
    onDeleted: GameManager.eliminarNote()
    onBackRequested: GameManager.cerrarNotes()

    ModificarContent5 {
        c: screen.valueList
        rt: screen.panel
    }
}
