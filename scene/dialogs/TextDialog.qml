import QtQuick
import QtQuick.Controls.Basic
import GmCompanion

// Edits a text of several lines. However it is closed, the text is taken over.
DialogFrame {
    id: dialog

    property alias title: title.text

    initialFocus: editor
    onVisibleChanged: {
        // Typing replaces the dots of a blank value, and otherwise goes on at the end.
        if (editor.text === "...")
            editor.selectAll()
        else
            editor.cursorPosition = editor.length
    }

    Heading {
        id: title

        width: parent.width
        font.pixelSize: Theme.titleSize
        elide: Text.ElideRight
    }
    Rectangle {
        width: parent.width
        height: dialog.roomForList * 0.6
        radius: Theme.smallRadius
        color: Theme.well
        border.width: Theme.focusLine
        border.color: editor.activeFocus ? Theme.accent : Theme.outline

        Flickable {
            anchors.fill: parent
            anchors.margins: Theme.smallGap
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollMark {}

            TextArea.flickable: TextArea {
                id: editor

                padding: Theme.gap
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                color: Theme.text
                selectionColor: Theme.accent
                selectedTextColor: Theme.textOnAccent
                font.family: Theme.regularFace.name
                font.pixelSize: Theme.bodySize
                Accessible.name: dialog.title
                Component.onCompleted: LongRuns.guard(editor)
            }
        }
    }
    ActionButton {
        width: parent.width
        tone: TouchButton.Primary
        glyph: Icons.done
        text: qsTr("Done")
        onClicked: dialog.backRequested()
    }
}
