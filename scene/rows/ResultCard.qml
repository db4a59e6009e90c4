import QtQuick
import GmCompanion

// One creature of a drawn group: exactly six texts. Values are appended to the captions, and cut
// off them again by length when the cards are stored, so the captions cannot be translated.
Item {
    id: card

    readonly property real detailsY: height - 2 * tag.height - Theme.margin

    width: Theme.pageWidth
    height: Theme.resultCardHeight

    component Detail: BodyText { font.pixelSize: Theme.detailSize }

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
    Detail {
        x: Theme.margin
        y: card.detailsY + tag.height
        text: "Size "
    }
    Detail {
        x: Theme.margin + Theme.contentWidth * 0.36
        y: card.detailsY
        text: "Type:"
    }
    Detail {
        x: card.width - width - Theme.margin
        y: card.detailsY
        horizontalAlignment: Text.AlignRight
        text: "Book: "
    }
    Detail {
        id: tag

        x: Theme.margin
        y: card.detailsY
        text: "Adversary"
        color: Theme.muted
    }
}
