// The redesigned lobby window: the data objects sit in "lobbyDataHolder";
// the main menu is a side column of navigation groups; module views are
// parented to "lobbyModulesItem". Header and footer follow the classic look.
import QtQuick
import QtQuick.Window
import PokerFont 1.0
import PokerStyles 1.0
import LobbyData 1.0
import LobbyHeaderData 1.0
import LobbyFooterData 1.0
import LobbyNavigationData 1.0
import MainMenuGroupsModel 1.0
import "qrc:/qml/LobbyFrame"

Window {
    id: lobbyWindow

    signal signalCloseLobbyWindow()

    width: lobbyData.iDefaultWidth
    height: lobbyData.iDefaultHeight
    minimumWidth: lobbyData.iMinimumWidth
    minimumHeight: lobbyData.iMinimumHeight
    color: PokerStyles.clientRedesignDialogsTableHeaderColor
    title: "Poker"

    onClosing: function(close) {
        close.accepted = false
        lobbyWindow.signalCloseLobbyWindow()
    }

    Item {
        id: lobbyDataHolder
        objectName: "lobbyDataHolder"

        LobbyData { id: lobbyData; objectName: "lobbyData" }
        LobbyNavigationData { id: lobbyNavigationData; objectName: "lobbyNavigationData" }
        LobbyHeaderData { id: lobbyHeaderData; objectName: "lobbyHeaderData" }
        LobbyFooterData { id: lobbyFooterData; objectName: "lobbyFooterData" }
        MainMenuGroupsModel { id: mainMenuGroupsModel; objectName: "MainMenuGroupsModel" }
    }

    LobbyHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        headerData: lobbyHeaderData
    }

    Rectangle {
        id: sideMenu
        objectName: "lobbyMainMenuGroups"
        anchors { left: parent.left; top: header.bottom; bottom: footer.top }
        width: 200
        color: PokerStyles.clientRedesignMainMenuNormalColor

        ListView {
            anchors { fill: parent; topMargin: PokerFont.spacing }
            model: mainMenuGroupsModel
            spacing: PokerFont.spacing
            interactive: contentHeight > height
            delegate: Column {
                required property var itemData
                width: ListView.view.width
                Repeater {
                    model: parent.itemData.pContainersModel
                    delegate: Loader {
                        required property var itemData
                        width: parent ? parent.width : 0
                        visible: itemData.bVisible
                        source: itemData.uItemQmlUrl
                        onLoaded: {
                            item.containerData = itemData
                            item.lobbyData = lobbyData
                        }
                    }
                }
                Rectangle {
                    width: parent.width - 2 * PokerFont.margin
                    x: PokerFont.margin
                    height: 1
                    color: PokerStyles.clientRedesignTableHeaderSectionColor
                }
            }
        }
    }

    Item {
        id: lobbyContentItem
        objectName: "lobbyContentItem"
        anchors { left: sideMenu.right; right: parent.right; top: header.bottom; bottom: footer.top }
        clip: true

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: PokerStyles.gamesTabMenuButtonCheckedColor }
                GradientStop { position: 1.0; color: PokerStyles.gamesTabMenuButtonColor }
            }
        }
        Item {
            id: lobbyModulesItem
            objectName: "lobbyModulesItem"
            anchors.fill: parent
        }
    }

    LobbyFooter {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        footerData: lobbyFooterData
        lobbyData: lobbyData
        clientVersion: lobbyHeaderData.sClientVersion
    }

    BalancePopup {
        headerData: lobbyHeaderData
        anchors { right: parent.right; top: header.bottom; rightMargin: 150; topMargin: -6 }
        z: 10
    }
}
