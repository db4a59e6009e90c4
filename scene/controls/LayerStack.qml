import QtQuick
import GmCompanion

// Holds Layers from bottom to top. Only the topmost one shown is enabled, so that neither a tap
// nor a key ever reaches what lies under it.
FocusScope {
    id: stack

    readonly property Layer topLayer: {
        for (let i = children.length - 1; i >= 0; --i) {
            if (children[i].visible)
                return children[i] as Layer
        }
        return null
    }
    property Layer activeLayer: null

    function goBack(): bool {
        if (!topLayer?.canGoBack)
            return false
        // Taking the focus makes an input method hand over the word it is still composing.
        topLayer.forceActiveFocus()
        topLayer.backRequested()
        return true
    }

    focus: true
    onTopLayerChanged: {
        if (activeLayer)
            activeLayer.enabled = false
        activeLayer = topLayer
        if (activeLayer) {
            activeLayer.enabled = true
            activeLayer.initialFocus.forceActiveFocus()
        }
    }
    Keys.onEscapePressed: goBack()
    Keys.onBackPressed: event => event.accepted = goBack()
}
