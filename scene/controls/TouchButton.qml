import QtQuick
import QtQuick.Controls.Basic
import GmCompanion

// What all buttons share: a rounded face that answers a press and shows the keyboard's focus.
AbstractButton {
    id: button

    enum Tone { Flat, Surface, Raised, Soft, Primary, Danger }

    property int tone: TouchButton.Raised
    property string glyph
    readonly property bool isBright: tone === TouchButton.Primary || tone === TouchButton.Danger
    readonly property color textColor: isBright ? Theme.textOnAccent : Theme.text
    readonly property color iconColor: isBright ? Theme.textOnAccent : Theme.accent

    implicitHeight: Theme.controlHeight
    focusPolicy: Qt.StrongFocus
    hoverEnabled: false
    Accessible.role: Accessible.Button

    background: Rectangle {
        radius: Theme.radius
        border.width: button.visualFocus ? Theme.focusLine : 0
        border.color: Theme.text
        color: {
            switch (button.tone) {
            case TouchButton.Primary: return button.down ? Theme.accentPressed : Theme.accent
            case TouchButton.Danger: return button.down ? Theme.dangerPressed : Theme.danger
            case TouchButton.Soft: return button.down ? Theme.accentSoftPressed : Theme.accentSoft
            case TouchButton.Raised: return button.down ? Theme.pressed : Theme.raised
            case TouchButton.Surface: return button.down ? Theme.pressed : Theme.surface
            default: return button.down ? Theme.pressed : "transparent"
            }
        }
    }
}
