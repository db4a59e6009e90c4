import QtQuick
import GmCompanion

NameDialog {
    // Only so that Start visibly does something: the import itself reports nothing.
    property bool isStarted: false

    objectName: "canvasImportPlayer"
    title: isStarted ? qsTr("Waiting for the character…") : qsTr("Import a character")
    explanation: qsTr("1. Type the other device's code and tap Start.\n"
                      + "2. Send the character from that device. This dialog closes when it has arrived.\n"
                      + "3. Tap New player: the new sheet is that character. "
                      + "Opening another character first drops the imported one.")
    hint: qsTr("Code")
    confirmText: qsTr("Start")
    cancelText: qsTr("Close")
    onVisibleChanged: isStarted = false
    onConfirmed: {
        isStarted = true
        GameManager.importPlayer()
    }
    onBackRequested: GameManager.cerrarImport()
}
