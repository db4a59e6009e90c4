import QtQuick
import GmCompanion

BodyText {
    color: Theme.muted
    font.pixelSize: Theme.captionSize
}
