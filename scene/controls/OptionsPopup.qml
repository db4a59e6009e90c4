import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import GmCompanion

// The options of a Dropdown. A popup lies outside the scene and is not scaled with it, so it scales
// its own content.
Popup {
    id: popup

    required property ComboBox comboBox
    required property string title
    readonly property real sceneScale: Math.min(comboBox.Window.width / SceneSize.width,
                                                comboBox.Window.height / SceneSize.height)

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: card.width * sceneScale
    height: card.height * sceneScale
    padding: 0
    modal: true
    background: null
    T.Overlay.modal: Rectangle { color: Theme.scrim }
    onAboutToShow: options.positionViewAtIndex(comboBox.currentIndex, ListView.Center)

    DialogCard {
        id: card

        scale: popup.sceneScale
        transformOrigin: Item.TopLeft

        Heading {
            text: popup.title
            font.pixelSize: Theme.titleSize
        }
        ListView {
            id: options

            width: parent.width
            height: Math.min(count * Theme.touchSize, card.roomForList)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: popup.comboBox.delegateModel
            currentIndex: popup.comboBox.highlightedIndex
            highlightMoveDuration: 0
            ScrollIndicator.vertical: ScrollMark {}
        }
        ActionButton {
            width: parent.width
            focusPolicy: Qt.NoFocus
            text: qsTr("Cancel")
            onClicked: popup.close()
        }
    }
}
