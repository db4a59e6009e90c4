import QtQuick
import GmCompanion

// Its first four texts are the summary: level, rating, budget and total.
ScreenFrame {
    function scrollToTop() {
        page.scrollToTop()
    }

    objectName: "canvasResultadosEncuentros"
    isOverlay: true
    titleFirst: false
    title: qsTr("Drawn group")
    subtitle: qsTr("Save it as an encounter, or draw again")
    onBackRequested: GameManager.cerrarResultadosencounter()

    footer: [
        ButtonRow {
            id: buttons

            ActionButton {
                width: buttons.share
                glyph: Icons.redraw
                text: qsTr("Draw again")
                onClicked: GameManager.reloadEncounters()
            }
            ActionButton {
                width: buttons.share
                text: qsTr("Save and leave")
                onClicked: relay.annadirEnceuntro()
            }
        },
        ActionButton {
            width: parent.width
            tone: TouchButton.Primary
            glyph: Icons.save
            text: qsTr("Save as encounter")
            onClicked: GameManager.abrirAnnadirEcuentro()
        }
    ]

    EvenGrid {
        id: summary

        y: Theme.gap
        columns: 2
        cellHeight: Theme.captionHeight + Theme.smallGap
        rowSpacing: 0

        BodyText {}
        BodyText { horizontalAlignment: Text.AlignRight }
        BodyText {}
        Heading {
            horizontalAlignment: Text.AlignRight
            color: Theme.accent
            font.pixelSize: Theme.bodySize
        }
    }
    ScrollPage {
        id: page

        y: summary.height + 2 * Theme.gap
        height: parent.height - y
        bottomMargin: Theme.smallGap
        panel.height: cards.height

        // Holds the cards and no other text, since storing them reads every text under it.
        Item {
            id: cards

            objectName: "contenedorEnemigos"
            width: page.width

            Botones { id: relay }
        }
    }
}
