// The classic main menu: one button per module, checked one underlined in
// felt green, badges for notifications; an optional right-aligned row.
import QtQuick
import PokerFont 1.0
import PokerStyles 1.0

Rectangle {
    id: menuBar

    property var menuModel: null
    property var rightMenuModel: null
    property bool rightMenuActive: false

    implicitHeight: 46
    color: PokerStyles.clientRedesignMainMenuNormalColor

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: PokerStyles.clientRedesignTableHeaderSectionColor
    }

    component MenuButton: Item {
        id: button
        required property var model
        required property var ownerModel
        objectName: "mainMenuButton_" + model.iID

        function activate() {
            if (model.bBrowserButton)
                ownerModel.signalMainMenuBrowserButtonClicked(model.sVQSKey)
            else
                ownerModel.signalMainMenuButtonClicked(model.iID)
        }
        visible: model.bVisible
        width: visible ? caption.implicitWidth + 2 * PokerFont.margin + (badge.visible ? badge.width + 4 : 0) : 0
        height: parent ? parent.height : 0

        Rectangle {
            anchors.fill: parent
            color: button.model.bChecked ? PokerStyles.clientRedesignMainMenuCheckedColor
                 : area.pressed ? PokerStyles.clientRedesignMainMenuClickColor
                 : area.containsMouse ? PokerStyles.clientRedesignMainMenuHoverColor : "transparent"
            opacity: button.model.bChecked ? 0.55 : 1
        }
        Rectangle {
            visible: button.model.bChecked
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 3
            color: PokerStyles.clientSpecialColor
        }
        LobbyText {
            id: caption
            anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: PokerFont.margin }
            sTextId: button.model.sTextID
            color: button.model.bChecked ? PokerStyles.clientPrimaryColor : PokerStyles.clientSecondaryColor
            font.pixelSize: PokerFont.mediumPixelSize
            font.bold: button.model.bChecked
            font.capitalization: Font.AllUppercase
        }
        Rectangle {
            id: badge
            visible: button.model.bShowNotificationsCount
            anchors { left: caption.right; leftMargin: 4; verticalCenter: caption.verticalCenter; verticalCenterOffset: -6 }
            width: Math.max(16, badgeText.implicitWidth + 6); height: 16; radius: 8
            color: PokerStyles.toastBackgroundColor
            Text {
                id: badgeText
                anchors.centerIn: parent
                text: button.model.sNotificationsCount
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
            cursorShape: Qt.PointingHandCursor
            onClicked: button.activate()
        }
    }

    Row {
        id: leftRow
        objectName: "lobbyMainMenuRow"
        anchors { left: parent.left; leftMargin: PokerFont.spacing; top: parent.top; bottom: parent.bottom }
        Repeater {
            model: menuBar.menuModel
            delegate: MenuButton { ownerModel: menuBar.menuModel }
        }
    }

    Row {
        anchors { right: parent.right; rightMargin: PokerFont.spacing; top: parent.top; bottom: parent.bottom }
        visible: menuBar.rightMenuActive
        Repeater {
            model: menuBar.rightMenuActive ? menuBar.rightMenuModel : null
            delegate: MenuButton { ownerModel: menuBar.rightMenuModel }
        }
    }
}
