// The lobby footer: connection state with the session timer and players
// online, the footer buttons and regulation links, help, contact us and
// support chat, and the clock.
import QtQuick
import PokerFont 1.0
import PokerStyles 1.0

Rectangle {
    id: footer

    property var footerData: null
    property var lobbyData: null
    property string clientVersion: ""
    readonly property bool connected: lobbyData ? lobbyData.bConnected : false

    implicitHeight: 34
    color: PokerStyles.clientRedesignTableHeaderColor

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: PokerStyles.clientRedesignTableHeaderSectionColor
    }

    component FooterLink: LobbyText {
        signal clicked()
        color: linkArea.containsMouse ? PokerStyles.clientPrimaryColor : PokerStyles.clientSecondaryColor
        font.pixelSize: PokerFont.smallPixelSize
        MouseArea {
            id: linkArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: parent.clicked()
        }
    }

    Row {
        id: left
        anchors { left: parent.left; leftMargin: PokerFont.margin; verticalCenter: parent.verticalCenter }
        spacing: PokerFont.spacing

        Rectangle {
            objectName: "lobbyFooterConnectionDot"
            anchors.verticalCenter: parent.verticalCenter
            width: 10; height: 10; radius: 5
            color: footer.connected ? PokerStyles.clientRedesignHeaderCashierGradientStartColor : PokerStyles.toastBackgroundColor
        }
        LobbyText {
            objectName: "lobbyFooterConnectionText"
            sTextId: footer.connected ? "footer_connected_txt" : "footer_disconnected_txt"
            font.pixelSize: PokerFont.smallPixelSize
        }
        Text {
            visible: text.length > 0
            text: footer.footerData ? footer.footerData.sConnectedTimer : ""
            color: PokerStyles.clientSecondaryColor
            font.family: PokerFont.family
            font.pixelSize: PokerFont.smallPixelSize
            anchors.verticalCenter: parent.verticalCenter
        }
        Rectangle {
            visible: playersOnline.visible
            width: 1; height: 14; color: PokerStyles.clientRedesignTableHeaderSectionColor; anchors.verticalCenter: parent.verticalCenter
        }
        LobbyText {
            id: playersOnline
            visible: footer.footerData ? footer.footerData.sPlayersOnline.length > 0 : false
            sTextId: "footer_players_online_txt"
            textParams: [{ "@count": footer.footerData ? footer.footerData.sPlayersOnline : "" }]
            color: PokerStyles.clientSecondaryColor
            font.pixelSize: PokerFont.smallPixelSize
        }
    }

    Row {
        id: middle
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter }
        spacing: PokerFont.margin
        Repeater {
            model: footer.footerData ? footer.footerData.footerButtonsModel : null
            delegate: FooterLink {
                required property int eModuleId
                required property string sText
                required property bool bEnabled
                sTextId: sText
                enabled: bEnabled
                onClicked: footer.footerData.signalFooterButtonClicked(eModuleId)
            }
        }
        Repeater {
            model: footer.footerData && footer.footerData.bRegulationTextsActive ? footer.footerData.regulationsTextModel : null
            delegate: FooterLink {
                required property string sText
                required property string sURL
                sTextId: sText
                onClicked: footer.footerData.signalLinkClicked(sURL)
            }
        }
    }

    Row {
        anchors { right: parent.right; rightMargin: PokerFont.margin; verticalCenter: parent.verticalCenter }
        spacing: PokerFont.margin
        FooterLink {
            objectName: "lobbyFooterSupportChat"
            visible: footer.footerData ? footer.footerData.bSupportChatVisible : false
            enabled: footer.footerData ? footer.footerData.bSupportChatEnabled : false
            sTextId: "footer_support_chat_txt"
            onClicked: footer.footerData.signalSupportButtonClicked()
        }
        FooterLink {
            objectName: "lobbyFooterHelp"
            sTextId: "footer_help_txt"
            onClicked: if (footer.footerData) footer.footerData.signalHelpButtonClicked()
        }
        FooterLink {
            objectName: "lobbyFooterContactUs"
            sTextId: "footer_contact_us_txt"
            onClicked: if (footer.footerData) footer.footerData.signalContactUsButtonClicked()
        }
        Rectangle {
            visible: clock.text.length > 0
            width: 1; height: 14; color: PokerStyles.clientRedesignTableHeaderSectionColor; anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: clock
            objectName: "lobbyFooterClock"
            text: footer.footerData ? footer.footerData.sServerDateTime : ""
            color: PokerStyles.clientPrimaryColor
            font.family: PokerFont.family
            font.pixelSize: PokerFont.smallPixelSize
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            visible: text.length > 0
            text: footer.clientVersion
            color: PokerStyles.clientDisabledColor
            font.family: PokerFont.family
            font.pixelSize: PokerFont.smallPixelSize
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
