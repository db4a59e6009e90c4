import QtQuick
import GmCompanion

// A campaign, an entry or a creature in a list. Its name is its first text.
TouchButton {
    id: row

    property alias relay: relay

    tone: TouchButton.Surface
    topInset: Theme.smallGap / 2
    bottomInset: topInset
    // Qt draws even what a list clips away, at two calls a row; it skips only what is transparent.
    opacity: Math.abs(y / SceneSize.height - (parent?.scrolledScreens ?? 0)) < 2 ? 1 : 0
    Accessible.name: label.text

    Botones { id: relay }
    Icon {
        width: row.height
        height: row.height
        text: row.glyph
    }
    BodyText {
        id: label

        x: row.height
        width: row.width - x - Theme.gap
        height: row.height
        elide: Text.ElideRight
    }
}
