// The lobby header: logo, feature icons, notifications, balance with its
// pop-up toggle, cashier, the player's avatar and nickname, window buttons.
import QtQuick
import PokerFont 1.0
import PokerStyles 1.0
import "qrc:/qml/Common"

Rectangle {
    id: header

    property var headerData: null

    implicitHeight: 72
    gradient: Gradient {
        GradientStop { position: 0.0; color: Qt.lighter(PokerStyles.clientRedesignTableHeaderColor, 1.35) }
        GradientStop { position: 1.0; color: PokerStyles.clientRedesignTableHeaderColor }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: PokerStyles.clientRedesignTableHeaderSectionColor
    }

    // Logo: a spade in a gold ring, and the room's name.
    Item {
        id: logo
        objectName: "lobbyHeaderLogo"
        anchors { left: parent.left; leftMargin: PokerFont.margin; verticalCenter: parent.verticalCenter }
        width: logoRow.implicitWidth
        height: 48

        Row {
            id: logoRow
            anchors.verticalCenter: parent.verticalCenter
            spacing: PokerFont.spacing
            Rectangle {
                width: 44; height: 44; radius: 22
                color: PokerStyles.gamesTabMenuButtonColor
                border.width: 2
                border.color: PokerStyles.clientSpecialColor
                Text {
                    anchors.centerIn: parent
                    text: "\u2660"
                    color: PokerStyles.clientPrimaryColor
                    font.pixelSize: 26
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                LobbyText {
                    sTextId: "lobby_logo_title_txt"
                    color: PokerStyles.clientSpecialColor
                    font.pixelSize: 22
                    font.bold: true
                    font.letterSpacing: 2
                }
                LobbyText {
                    sTextId: "lobby_logo_subtitle_txt"
                    color: PokerStyles.clientSecondaryColor
                    font.pixelSize: PokerFont.smallPixelSize
                    font.letterSpacing: 3
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: if (header.headerData) header.headerData.signalLogoClicked()
        }
    }

    HeaderIconsRow {
        id: icons
        anchors { left: logo.right; leftMargin: 28; verticalCenter: parent.verticalCenter }
        iconsModel: header.headerData ? header.headerData.iconsDataModel : null
    }

    Row {
        id: accountRow
        anchors { right: windowButtons.left; rightMargin: PokerFont.margin; verticalCenter: parent.verticalCenter }
        spacing: PokerFont.margin

        // Balance: caption above the amount; a click opens or closes the pop-up.
        Item {
            id: balanceBlock
            objectName: "lobbyHeaderBalance"
            width: Math.max(balanceCaption.implicitWidth, balanceValue.implicitWidth) + 18
            height: 44
            visible: header.headerData ? header.headerData.bBlanaceVisible : false

            function activate() {
                if (header.headerData)
                    header.headerData.signalRequestBalancePopup(!header.headerData.bBalancePopupOpened)
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                LobbyText {
                    id: balanceCaption
                    sTextId: "header_balance_txt"
                    color: PokerStyles.clientRedesignHeaderTicketsTitleColor
                    font.pixelSize: PokerFont.smallPixelSize
                }
                Row {
                    spacing: 6
                    Text {
                        id: balanceValue
                        objectName: "lobbyHeaderBalanceValue"
                        text: header.headerData ? header.headerData.sPlayerBalanceValue : ""
                        color: PokerStyles.clientRedesignHeaderTicketsValueColor
                        font.family: PokerFont.family
                        font.pixelSize: PokerFont.largePixelSize
                        font.bold: true
                    }
                    Text {
                        anchors.verticalCenter: balanceValue.verticalCenter
                        text: header.headerData && header.headerData.bBalancePopupOpened ? "\u25B4" : "\u25BE"
                        color: PokerStyles.clientSecondaryColor
                        font.pixelSize: PokerFont.normalPixelSize
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: balanceBlock.activate()
            }
        }

        PokerButton {
            objectName: "lobbyHeaderCashierButton"
            anchors.verticalCenter: parent.verticalCenter
            sText: "btn_cashier_txt"
            bCallToAction: true
            onClicked: if (header.headerData) header.headerData.signalCashierButtonClicked()
        }

        // Avatar with the notification badge, and the nickname beside it.
        Item {
            objectName: "lobbyHeaderAvatar"
            width: 40; height: 40
            anchors.verticalCenter: parent.verticalCenter
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: PokerStyles.clientRedesignMainMenuHoverColor
                border.width: 2
                border.color: PokerStyles.clientRedesignMainMenuCheckedColor
                Text {
                    anchors.centerIn: parent
                    text: header.headerData && header.headerData.sPlayerNickname.length > 0
                          ? header.headerData.sPlayerNickname.charAt(0).toUpperCase() : "?"
                    color: PokerStyles.clientPrimaryColor
                    font.family: PokerFont.family
                    font.pixelSize: PokerFont.largePixelSize
                    font.bold: true
                }
            }
            Rectangle {
                objectName: "lobbyHeaderNotificationsBadge"
                visible: header.headerData ? header.headerData.bShowNotificationsCount : false
                anchors { right: parent.right; top: parent.top; rightMargin: -6; topMargin: -4 }
                width: Math.max(18, badgeText.implicitWidth + 8); height: 18; radius: 9
                color: PokerStyles.toastBackgroundColor
                Text {
                    id: badgeText
                    anchors.centerIn: parent
                    text: header.headerData ? header.headerData.sNotificationsCount : ""
                    color: PokerStyles.clientRedesignLobbyNotificationTextColor
                    font.family: PokerFont.family
                    font.pixelSize: PokerFont.smallPixelSize
                    font.bold: true
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: if (header.headerData) header.headerData.signalPlayerAvatarClicked()
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text {
                objectName: "lobbyHeaderNickname"
                text: header.headerData ? header.headerData.sPlayerNickname : ""
                color: PokerStyles.clientPrimaryColor
                font.family: PokerFont.family
                font.pixelSize: PokerFont.mediumPixelSize
                font.bold: true
            }
            LobbyText {
                sTextId: "my_poker_buttons_myaccount_txt"
                color: PokerStyles.clientSecondaryColor
                font.pixelSize: PokerFont.smallPixelSize
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (header.headerData) header.headerData.signalMyProfileButtonClicked()
                }
            }
        }
    }

    // Minimise and close, as the frameless lobby draws its own.
    Row {
        id: windowButtons
        anchors { right: parent.right; top: parent.top; rightMargin: 6; topMargin: 6 }
        spacing: 2
        Repeater {
            model: [{ glyph: "\u2013", close: false }, { glyph: "\u2715", close: true }]
            delegate: Rectangle {
                required property var modelData
                width: 26; height: 22; radius: 3
                color: windowArea.containsMouse
                       ? (modelData.close ? PokerStyles.toastBackgroundColor : PokerStyles.clientRedesignMainMenuHoverColor)
                       : "transparent"
                Text {
                    anchors.centerIn: parent
                    text: parent.modelData.glyph
                    color: PokerStyles.clientSecondaryColor
                    font.pixelSize: PokerFont.normalPixelSize
                }
                MouseArea {
                    id: windowArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        if (!header.headerData)
                            return
                        if (parent.modelData.close)
                            header.headerData.signalCloseButtonClicked()
                        else
                            header.headerData.signalMinimizeButtonClicked()
                    }
                }
            }
        }
    }
}
