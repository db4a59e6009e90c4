import QtQuick
import GmCompanion

// A grid across the page that works out its own cell width.
PageGrid {
    cellWidth: Theme.pageWidth / columns
}
