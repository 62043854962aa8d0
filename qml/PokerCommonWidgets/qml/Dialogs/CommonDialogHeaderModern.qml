// Header of a common dialog: title, close button and separator.
import QtQuick
import PokerDialogDataHeader 1.0
import TranslationHelper 1.0

Item {
    id: header

    implicitHeight: 36

    PokerDialogDataHeader {
        id: headerData
        objectName: "pokerDialogDataHeader"
    }

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: headerData.bHeaderTitleVisible
        color: "#ffffff"
        font.pixelSize: 15
        font.bold: true
        text: TranslationHelper.translate(headerData.sHeaderText)
    }

    Rectangle {
        id: closeButton
        objectName: "commonDialogCloseButton"

        function activate() {
            headerData.signalCloseButtonClicked()
        }

        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        radius: 4
        visible: headerData.bCloseButtonVisible
        color: closeArea.containsMouse ? "#3c4043" : "transparent"

        Text {
            anchors.centerIn: parent
            color: "#e8eaed"
            font.pixelSize: 14
            text: "\u2715"
        }
        MouseArea {
            id: closeArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: closeButton.activate()
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        visible: headerData.bSeparatorVisible
        color: "#3c4043"
    }
}
