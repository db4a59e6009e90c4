import QtQuick
import GmCompanion

// A line or two of explanation inside a section.
Caption {
    x: Theme.margin
    width: Theme.contentWidth
    wrapMode: Text.Wrap
}
