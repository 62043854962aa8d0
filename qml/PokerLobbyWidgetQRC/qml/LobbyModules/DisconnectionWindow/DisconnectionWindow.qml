// The disconnection window, centred over the lobby: a looping progress bar,
// the message, and either a restart button or the restart countdown.
import QtQuick
import QtQuick.Window
import PokerFont 1.0
import PokerStyles 1.0
import DisconnectionData 1.0
import "qrc:/qml/Common"
import "../../LobbyFrame"

Window {
    id: window

    width: 460
    height: 220
    flags: Qt.FramelessWindowHint | Qt.Dialog
    color: PokerStyles.clientRedesignTableHeaderColor

    DisconnectionData { id: disconnectionData; objectName: "disconnectionData" }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: PokerStyles.clientRedesignTableHeaderSectionColor
    }

    Column {
        anchors { fill: parent; margins: 24 }
        spacing: 14

        Text {
            objectName: "disconnectionBrand"
            text: disconnectionData.sBrandName
            visible: text.length > 0
            color: PokerStyles.clientSpecialColor
            font.family: PokerFont.family
            font.pixelSize: PokerFont.largePixelSize
            font.bold: true
        }
        LobbyText {
            objectName: "disconnectionMessage"
            width: parent.width
            wrapMode: Text.WordWrap
            sTextId: disconnectionData.bNoInternet ? "disconnection_no_internet_txt"
                     : (disconnectionData.sDisconnectionText.length > 0 ? disconnectionData.sDisconnectionText : "disconnection_dialog_txt")
            textParams: [{ "@seconds": String(disconnectionData.iAutoRestartTimeoutLeft) }]
            font.pixelSize: PokerFont.mediumPixelSize
        }
        Rectangle {
            width: parent.width
            height: 6
            radius: 3
            color: PokerStyles.clientRedesignMainMenuNormalColor
            Rectangle {
                objectName: "disconnectionProgress"
                width: parent.width * disconnectionData.dProgress
                height: parent.height
                radius: 3
                color: PokerStyles.clientRedesignMainMenuCheckedColor
            }
        }
        PokerButton {
            objectName: "disconnectionRestartButton"
            visible: disconnectionData.bAddRestart && !disconnectionData.bAutoRestart
            sText: "disconnection_restart_btn_txt"
            bCallToAction: true
            onClicked: disconnectionData.signalRequestRestart()
        }
    }
}
