import QtQuick
import GmCompanion

// The frame of a sheet: its title, its pages, and the menu under them.
ScreenFrame {
    id: sheet

    // Set by the controller.
    property int section: Sections.None
    property int page: 0
    property bool unlocked: false
    property bool unsaved: false

    required property list<string> pageNames
    required property string menuName
    property string unsavedText: qsTr("saved when you leave")
    property bool canDelete: true
    property alias extraButtons: menu.data
    property int buttonCount: 5

    signal forwardRequested
    signal lockToggled
    signal deleted

    subtitle: qsTr("%1 %2/%3 · %4").arg(pageNames[page]).arg(page + 1).arg(pageNames.length)
                  .arg(unsaved ? unsavedText : unlocked ? qsTr("editing") : qsTr("unlock to edit"))
    subtitleColor: unsaved ? Theme.accent : Theme.muted
    footerWidth: Theme.pageWidth

    actions: HoldToDelete {
        visible: sheet.canDelete
        onActivated: sheet.deleted()
    }
    footer: CellGrid {
        id: menu

        objectName: sheet.menuName
        width: Theme.pageWidth
        columns: sheet.buttonCount
        cellWidth: Theme.menuCell.width
        cellHeight: Theme.menuCell.height

        // Stops at the first page, so that paging back never leaves the sheet by accident.
        StackedButton {
            enabled: sheet.page > 0
            glyph: Icons.previous
            text: qsTr("Previous page")
            label: sheet.pageNames[sheet.page - 1] ?? qsTr("Back")
            onClicked: sheet.backRequested()
        }
        StackedButton {
            enabled: sheet.page + 1 < sheet.pageNames.length
            glyph: Icons.next
            text: qsTr("Next page")
            label: sheet.pageNames[sheet.page + 1] ?? qsTr("Next")
            onClicked: sheet.forwardRequested()
        }
        StackedButton {
            glyph: Icons.dice
            text: qsTr("Dice")
            onClicked: GameManager.abrirDados()
        }
        StackedButton {
            glyph: Icons.history
            text: qsTr("History")
            onClicked: GameManager.abrirDadosHistorial()
        }
        StackedButton {
            tone: sheet.unlocked ? TouchButton.Soft : TouchButton.Raised
            glyph: sheet.unlocked ? Icons.unlocked : Icons.locked
            text: sheet.unlocked ? qsTr("Lock") : qsTr("Unlock")
            onClicked: sheet.lockToggled()
        }
    }
}
