import QtQuick
import GmCompanion

// A stored text of any length.
BodyText {
    width: Theme.contentWidth
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignTop
    lineHeight: 1.1
    color: text === "..." ? Theme.muted : Theme.text
}
