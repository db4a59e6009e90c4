import QtQuick
import GmCompanion

// The caption above a field.
Caption {
    width: parent.width
    height: Theme.captionHeight
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.smallestSize * Math.min(1, Theme.pageWidth / 1080)
}
