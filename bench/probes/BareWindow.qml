import QtQuick
import QtQuick.Controls.Basic

// The floor: what any Qt Quick Controls program has to pay for.
Window {
    Column {
        Label { text: "Name" }
        TextField {}
        Button { text: "Create" }
    }
}
