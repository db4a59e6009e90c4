pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import GmCompanion

// A choice whose options open in the middle of the scene, where a long list has room.
ComboBox {
    id: box

    property string title

    x: Theme.margin
    implicitWidth: Theme.contentWidth
    implicitHeight: Theme.controlHeight
    leftPadding: Theme.gap
    hoverEnabled: false
    Accessible.name: title

    contentItem: BodyText {
        text: box.displayText
        color: box.currentIndex > 0 ? Theme.text : Theme.muted
        elide: Text.ElideRight
    }
    indicator: Icon {
        x: box.width - width
        width: box.height
        height: box.height
        text: Icons.dropDown
    }
    background: Rectangle {
        radius: Theme.smallRadius
        color: box.down ? Theme.pressed : Theme.well
        border.width: box.visualFocus ? Theme.focusLine : Theme.line
        border.color: box.visualFocus ? Theme.accent : Theme.outline
    }
    delegate: TouchButton {
        id: option

        required property int index
        required property string modelData

        width: ListView.view.width
        height: Theme.touchSize
        focusPolicy: Qt.NoFocus
        tone: box.highlightedIndex === index ? TouchButton.Soft : TouchButton.Flat
        text: modelData

        BodyText {
            anchors.fill: parent
            leftPadding: Theme.gap
            text: option.modelData
            elide: Text.ElideRight
        }
    }
    popup: OptionsPopup { comboBox: box; title: box.title }
}
