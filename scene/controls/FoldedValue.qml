import QtQuick
import GmCompanion

// What a locked field shows of a value wider than itself: the value wrapped, and smaller if need
// be. What does not fit even so ends in dots, and is a button that shows it all.
Item {
    id: folded

    required property LineField field

    // As large as keeps every word in one piece.
    function fittingSize(text: string): int {
        let widest = 1
        for (const word of text.split(" "))
            widest = Math.max(widest, metrics.advanceWidth(word))
        const size = field.font.pixelSize * (width - Theme.line) / widest
        return Math.max(Theme.smallestSize, Math.min(size, field.font.pixelSize))
    }

    FontMetrics {
        id: metrics

        font: folded.field.font
    }
    TouchButton {
        anchors.fill: parent
        visible: label.truncated
        leftInset: -Theme.smallGap
        rightInset: leftInset
        text: qsTr("Show all of %1").arg(folded.field.Accessible.name)
        onClicked: GameManager.mostrarMensaje(folded.field.text)
    }
    BodyText {
        id: label

        anchors.fill: parent
        // A character for each unit of width is more than there is room for, and quick to fit.
        text: folded.field.text.slice(0, width)
        color: folded.field.ink
        horizontalAlignment: folded.field.horizontalAlignment
        // A number on two lines would read as two numbers.
        wrapMode: folded.field.numeric ? Text.NoWrap : Text.Wrap
        elide: Text.ElideRight
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.smallestSize
        font.family: folded.field.font.family
        font.weight: folded.field.font.weight
        font.pixelSize: folded.fittingSize(text)
        Accessible.ignored: true
    }
}
