import QtQuick
import GmCompanion

// The surface behind a group of things that belong together.
Rectangle {
    x: Theme.gap
    z: -1
    width: Theme.cardWidth
    radius: Theme.radius
    color: Theme.surface
}
