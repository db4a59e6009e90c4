pragma Singleton

import QtQuick
import GmCompanion

// Every colour, size and spacing. Lengths are in scene units.
QtObject {
    readonly property color backdrop: "#000000"
    readonly property color background: "#0f141b"
    readonly property color surface: "#1a222d"
    readonly property color raised: "#283342"
    readonly property color pressed: "#364457"
    readonly property color well: "#0b0f15"
    readonly property color divider: "#3a4757"
    readonly property color outline: "#66778c"
    readonly property color scrim: "#cc05070a"
    readonly property color text: "#e9eef4"
    readonly property color muted: "#a9b7c7"
    readonly property color accent: "#5fcfdc"
    readonly property color accentPressed: "#a5e8f0"
    readonly property color accentSoft: "#17414a"
    readonly property color accentSoftPressed: "#1d535e"
    readonly property color textOnAccent: "#06222a"
    readonly property color danger: "#ff9a90"
    readonly property color dangerPressed: "#ffc4be"
    readonly property color dangerSoft: "#5a2422"
    readonly property real unavailableOpacity: 0.35

    readonly property FontLoader regularFace: FontLoader { source: "fonts/text-regular.otf" }
    readonly property FontLoader strongFace: FontLoader { source: "fonts/text-strong.otf" }
    readonly property FontLoader iconFace: FontLoader { source: "fonts/icons.ttf" }

    // Heights are the same on every screen, so type follows the width only a little.
    readonly property real typeScale: Math.max(0.75, Math.min(SceneSize.width / 1080, 1.1))
    readonly property int smallestSize: 30 * typeScale
    readonly property int captionSize: 32 * typeScale
    readonly property int detailSize: 34 * typeScale
    readonly property int bodySize: 40 * typeScale
    readonly property int headingSize: 44 * typeScale
    readonly property int titleSize: 54 * typeScale
    readonly property int resultSize: 76 * typeScale
    readonly property int iconSize: 60 * typeScale
    readonly property int largeIconSize: 84 * typeScale
    readonly property int emptyIconSize: 200 * typeScale

    readonly property int margin: 40
    readonly property int gap: 20
    readonly property int smallGap: 10
    readonly property int fieldPadding: pageWidth < 900 ? 12 : 20
    readonly property int radius: 20
    readonly property int smallRadius: 14
    readonly property int line: 2
    readonly property int focusLine: 4
    readonly property int scrollBarWidth: 8

    readonly property int touchSize: 115
    readonly property int controlHeight: 125
    readonly property int captionHeight: 55
    readonly property int fieldHeight: captionHeight + controlHeight
    readonly property int rollHeight: 140
    readonly property int statHeight: 335
    readonly property int headingHeight: 100
    readonly property int cardPadding: 30
    // From the end of one section's content to the start of the next one's.
    readonly property int sectionSpacing: cardPadding + gap + headingHeight
    readonly property int headerHeight: Math.max(140, 170 * typeScale)
    readonly property size menuCell: Qt.size(150, 130)
    readonly property int shortestTile: 130
    readonly property int tallestTile: 360
    readonly property int tallestDieField: 200
    readonly property int resultCardHeight: 300

    readonly property real pageWidth: SceneSize.width
    readonly property real contentWidth: pageWidth - 2 * margin
    readonly property real cardWidth: pageWidth - 2 * gap
    readonly property real dialogWidth: Math.min(contentWidth, 1300)
    readonly property real dialogHeight: SceneSize.height * 0.8

    readonly property int holdTime: 800
}
