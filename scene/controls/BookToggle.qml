import QtQuick
import QtQuick.Controls.Basic
import GmCompanion

CheckBox {
    id: toggle

    checked: true
    padding: 0
    hoverEnabled: false

    indicator: Icon {
        x: Theme.gap
        height: toggle.height
        text: toggle.checked ? Icons.checked : Icons.unchecked
        color: toggle.checked ? Theme.accent : Theme.muted
    }
    contentItem: BodyText {
        leftPadding: Theme.iconSize + Theme.gap + Theme.smallGap
        text: toggle.text
    }
    background: Rectangle {
        radius: Theme.smallRadius
        color: toggle.down ? Theme.pressed : toggle.checked ? Theme.accentSoft : Theme.well
        border.width: toggle.visualFocus ? Theme.focusLine : 0
        border.color: Theme.text
    }
}
