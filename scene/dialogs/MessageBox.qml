import QtQuick
import GmCompanion

// Roll results, refusals, and values too long for their fields. The message is its first text.
DialogFrame {
    id: dialog

    // As large as keeps every line of a roll in one piece, but never smaller than body text.
    function fittingSize(text: string, width: real): int {
        let widest = 1
        for (const line of text.split("\n"))
            widest = Math.max(widest, metrics.advanceWidth(line))
        const size = Theme.resultSize * (width - Theme.margin) / widest
        return Math.max(Theme.bodySize, Math.min(size, Theme.resultSize))
    }

    objectName: "canvasMensaje"
    onBackRequested: GameManager.cerrarMensaje()
    Keys.onReturnPressed: backRequested()
    Keys.onEnterPressed: backRequested()

    FontMetrics {
        id: metrics

        font.family: Theme.strongFace.name
        font.weight: Font.DemiBold
        font.pixelSize: Theme.resultSize
    }
    ScrollPage {
        id: page

        height: Math.min(panel.height, dialog.roomForList)

        Heading {
            id: message

            property string wholeText

            text: LongRuns.breakable(wholeText)
            y: (page.panel.height - height) / 2
            width: page.width
            leftPadding: Theme.smallGap
            rightPadding: Theme.smallGap
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            lineHeight: 1.2
            font.pixelSize: dialog.fittingSize(wholeText, width)
            onTextChanged: page.scrollToTop()
        }
        ModificarContent3 {
            texto: message
            rt: page.panel
        }
    }
    ActionButton {
        width: parent.width
        tone: TouchButton.Primary
        text: qsTr("Close")
        onClicked: dialog.backRequested()
    }
}
