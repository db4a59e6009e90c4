import QtQuick
import GmCompanion

// A card with a heading, one text, around a sibling. It can be declared after its `target`, where
// its text shifts no position.
Card {
    required property Item target
    property alias title: heading.text

    y: target.y - Theme.headingHeight
    height: Theme.headingHeight + target.height + Theme.cardPadding

    Heading {
        id: heading

        x: Theme.gap
        y: Theme.smallGap
        height: Theme.headingHeight - y
        color: Theme.accent
    }
}
