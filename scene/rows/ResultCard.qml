import QtQuick
import GmCompanion

// One creature of a drawn group: exactly six texts. Values are appended to the captions, and cut
// off them again by length when the cards are stored, so the captions cannot be translated.
Item {
    id: card

    readonly property real detailsY: height * 0.52

    width: Theme.pageWidth
    height: Theme.resultCardHeight

    Card { height: card.height }
    Heading {
        x: Theme.margin
        width: rating.x - x - Theme.gap
        height: card.detailsY
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Heading {
        id: rating

        x: card.width - width - Theme.margin
        height: card.detailsY
        text: "CR: "
        color: Theme.accent
    }
    Caption {
        x: Theme.margin
        y: card.detailsY + tag.height
        text: "Size "
        color: Theme.text
    }
    Caption {
        x: Theme.margin + Theme.contentWidth * 0.35
        y: card.detailsY
        text: "Type:"
        color: Theme.text
    }
    Caption {
        x: card.width - width - Theme.margin
        y: card.detailsY
        horizontalAlignment: Text.AlignRight
        text: "Book: "
    }
    Caption {
        id: tag

        x: Theme.margin
        y: card.detailsY
        text: "Adversary"
    }
}
