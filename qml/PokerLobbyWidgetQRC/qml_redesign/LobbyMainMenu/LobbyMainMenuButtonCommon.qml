// One navigation container of the redesigned main menu: caption, badge and
// the checked marker; a click goes to the lobby as a container click or,
// for a browser page, as a page request. A container with sub-containers
// lists them beneath itself.
import QtQuick
import PokerFont 1.0
import PokerStyles 1.0
import "qrc:/qml/LobbyFrame"

Column {
    id: button

    property var containerData: null
    property var lobbyData: null
    readonly property bool checked: containerData ? containerData.bChecked : false
    readonly property bool enabledState: containerData ? containerData.bEnabled : false

    function activate() {
        if (!containerData || !containerData.bEnabled || !lobbyData)
            return
        if (containerData.bShowSubContainers)
            containerData.signalShowSubContainers(!containerData.bSubContainersOpened)
        else if (containerData.bBrowser)
            lobbyData.signalOpenBrowser(containerData.sUrlId, containerData.bExternal)
        else
            lobbyData.signalMainMenuContainerClicked(containerData.iModuleId, containerData.sOnClickData,
                                                     containerData.sTrackingData)
    }

    width: parent ? parent.width : 200

    Rectangle {
        width: button.width
        height: 38
        color: button.checked ? PokerStyles.clientRedesignMainMenuCheckedColor
             : area.containsMouse ? PokerStyles.clientRedesignMainMenuHoverColor : "transparent"

        Rectangle {
            visible: button.checked
            width: 3
            height: parent.height
            color: PokerStyles.clientSpecialColor
        }
        LobbyText {
            anchors { left: parent.left; leftMargin: PokerFont.margin; right: badge.left; verticalCenter: parent.verticalCenter }
            visible: button.containerData ? button.containerData.bShowText : false
            sTextId: button.containerData ? button.containerData.sText : ""
            color: !button.enabledState ? PokerStyles.clientDisabledColor
                 : button.checked ? PokerStyles.clientPrimaryColor : PokerStyles.clientSecondaryColor
            font.bold: button.checked
        }
        Rectangle {
            id: badge
            anchors { right: parent.right; rightMargin: PokerFont.margin; verticalCenter: parent.verticalCenter }
            visible: button.containerData ? button.containerData.bShowNotificationsCount : false
            width: visible ? Math.max(18, badgeText.implicitWidth + 8) : 0
            height: 18
            radius: 9
            color: PokerStyles.toastBackgroundColor
            Text {
                id: badgeText
                anchors.centerIn: parent
                text: button.containerData ? button.containerData.sNotificationsCountText : ""
                color: PokerStyles.clientRedesignLobbyNotificationTextColor
                font.family: PokerFont.family
                font.pixelSize: 10
                font.bold: true
            }
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: button.activate()
        }
    }

    Column {
        width: button.width
        visible: button.containerData ? button.containerData.bShowSubContainers && button.containerData.bSubContainersOpened : false
        Repeater {
            model: button.containerData && button.containerData.bShowSubContainers ? button.containerData.pSubContainers : null
            delegate: Loader {
                required property var itemData
                width: button.width
                visible: itemData.bVisible
                source: itemData.uItemQmlUrl
                onLoaded: {
                    item.containerData = itemData
                    item.lobbyData = button.lobbyData
                    item.x = PokerFont.margin
                }
            }
        }
    }
}
