import QtQuick
import GmCompanion

// A stored text of any length.
BodyText {
    property string wholeText

    text: LongRuns.breakable(wholeText)
    width: Theme.contentWidth
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignTop
    lineHeight: 1.1
    color: wholeText === "..." ? Theme.muted : Theme.text
}
