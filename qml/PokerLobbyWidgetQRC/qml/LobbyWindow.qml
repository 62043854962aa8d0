// The classic lobby window: header with balances and account, the main menu,
// the content area holding one placeholder per lobby module, and the footer
// with connection state and clock. The controller finds the data objects and
// items below by their object names right after creation.
import QtQuick
import QtQuick.Window
import PokerStyles 1.0
import LobbyData 1.0
import LobbyHeaderData 1.0
import LobbyFooterData 1.0
import MainMenuDataModel 1.0
import "LobbyFrame"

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

    LobbyData { id: lobbyData; objectName: "lobbyData" }
    LobbyHeaderData { id: lobbyHeaderData; objectName: "lobbyHeaderData" }
    LobbyFooterData { id: lobbyFooterData; objectName: "lobbyFooterData" }
    MainMenuDataModel { id: mainMenuModel; objectName: "mainMenuModel" }
    MainMenuDataModel { id: rightMainMenuModel; objectName: "rightMainMenuModel" }

    LobbyHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        headerData: lobbyHeaderData
    }

    LobbyMainMenu {
        id: mainMenu
        anchors { left: parent.left; right: parent.right; top: header.bottom }
        menuModel: mainMenuModel
        rightMenuModel: rightMainMenuModel
        rightMenuActive: lobbyData.bRightAlignedMenuActive
    }

    LobbyContent {
        id: content
        objectName: "lobbyContentItem"
        anchors { left: parent.left; right: parent.right; top: mainMenu.bottom; bottom: footer.top }
        lobbyData: lobbyData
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
