import QtQuick
import GmCompanion

// An event, a location or a help text.
TextEntryScreen {
    id: screen

    firstPosition: 9
    Component.onCompleted: panel.height = valueList.heightWithoutValues

    ModificarContent {
        t0: screen.valueList.values[0] ?? null
        t1: screen.valueList.values[1] ?? null
        t2: screen.valueList.values[2] ?? null
        t3: screen.valueList.values[3] ?? null
        rt: screen.panel
    }
}
