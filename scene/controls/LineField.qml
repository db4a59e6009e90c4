import QtQuick
import QtQuick.Controls.Basic
import GmCompanion

// One line of input. Locked, it loses its box and reads like a line written on paper.
TextField {
    id: field

    // A numeric field marks itself while its text is no integer.
    property bool numeric: false
    // Looks like a number, but may hold anything, such as "28 / 35".
    property bool isFigure: numeric
    // Locked and too narrow for its text, it lets a FoldedValue show the text in its place.
    readonly property bool isFolded: readOnly && width > 0 && contentWidth > width
    readonly property color ink: acceptableInput ? Theme.text : Theme.danger

    implicitWidth: 0
    implicitHeight: Theme.controlHeight
    padding: 0
    leftPadding: !isFigure && !readOnly ? Theme.fieldPadding : 0
    rightPadding: leftPadding
    horizontalAlignment: isFigure ? Text.AlignHCenter : Text.AlignLeft
    color: isFolded ? "transparent" : ink
    placeholderTextColor: Theme.muted
    selectionColor: isFolded ? "transparent" : Theme.accent
    selectedTextColor: isFolded ? "transparent" : Theme.textOnAccent
    font.family: isFigure ? Theme.strongFace.name : Theme.regularFace.name
    font.weight: isFigure ? Font.DemiBold : Font.Normal
    font.pixelSize: isFigure ? Theme.headingSize : Theme.bodySize
    hoverEnabled: false
    // Too long a text shows its beginning, except while it is worked on.
    autoScroll: activeFocus
    // The default would cut a text at 32,767 characters, and the next save with it.
    maximumLength: 0x7fffffff
    inputMethodHints: numeric ? Qt.ImhFormattedNumbersOnly
                              : isFigure ? Qt.ImhPreferNumbers : Qt.ImhNone
    validator: LineValidator { numeric: field.numeric }
    // Qt does not announce the verdict on a text that the validator has had to change.
    onTextChanged: acceptableInputChanged()
    onIsFoldedChanged: folded.setSource(isFolded ? "FoldedValue.qml" : "", { field: field })

    // Inside the field, where it counts as no text of the page.
    Loader {
        id: folded

        anchors.fill: parent
    }

    background: Rectangle {
        readonly property bool isBoxed: !field.readOnly || !field.acceptableInput
        readonly property bool isCurrent: field.activeFocus && !field.readOnly

        y: field.height - height
        height: isBoxed ? field.height : Theme.line
        radius: isBoxed ? Theme.smallRadius : 0
        color: Theme.well
        border.width: isCurrent || !field.acceptableInput ? Theme.focusLine : Theme.line
        border.color: !field.acceptableInput ? Theme.danger
                    : isCurrent ? Theme.accent
                    : isBoxed ? Theme.outline : Theme.divider
    }
}
