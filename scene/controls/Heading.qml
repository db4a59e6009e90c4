import QtQuick
import GmCompanion

BodyText {
    font.family: Theme.strongFace.name
    font.weight: Font.DemiBold
    font.pixelSize: Theme.headingSize
}
