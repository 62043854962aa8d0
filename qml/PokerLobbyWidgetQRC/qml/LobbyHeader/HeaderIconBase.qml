// One header feature icon: a round glyph with an optional progress ring,
// caption and notification badge. Clicks go back through the icon's signal.
import QtQuick
import PokerFont 1.0
import PokerStyles 1.0
import TranslationHelper 1.0
import Translator 1.0

Item {
    id: icon

    property var iconData: null
    property string glyph: ""
    property string sCaptionId: ""
    property real progress: -1
    property bool alerted: false

    function activate() {
        if (iconData)
            iconData.signalHeaderIconClicked(iconData.iItemID)
    }

    width: 56
    height: 52

    Rectangle {
        id: disc
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        width: 34; height: 34; radius: 17
        color: iconArea.containsMouse ? PokerStyles.clientRedesignMainMenuHoverColor : PokerStyles.clientRedesignMainMenuNormalColor
        border.width: 2
        border.color: icon.alerted ? PokerStyles.clientSpecialColor : PokerStyles.clientRedesignTableHeaderSectionColor
        Text {
            anchors.centerIn: parent
            text: icon.glyph
            color: icon.alerted ? PokerStyles.clientSpecialColor : PokerStyles.clientPrimaryColor
            font.pixelSize: 17
        }
        // Progress towards the next level, as a bar under the disc.
        Rectangle {
            visible: icon.progress >= 0
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 2 }
            width: 30; height: 3; radius: 1
            color: PokerStyles.clientRedesignTableHeaderSectionColor
            Rectangle {
                width: parent.width * Math.max(0, Math.min(1, icon.progress))
                height: parent.height
                radius: 1
                color: PokerStyles.clientSpecialColor
            }
        }
    }

    Text {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        text: icon.sCaptionId.length > 0 ? Translator.languageChange + TranslationHelper.translate(icon.sCaptionId, []) : ""
        color: PokerStyles.clientSecondaryColor
        font.family: PokerFont.family
        font.pixelSize: 10
    }

    Rectangle {
        visible: icon.iconData ? icon.iconData.bShowNotificationsCount : false
        anchors { right: disc.right; top: disc.top; rightMargin: -6; topMargin: -4 }
        width: Math.max(16, count.implicitWidth + 6); height: 16; radius: 8
        color: PokerStyles.toastBackgroundColor
        Text {
            id: count
            anchors.centerIn: parent
            text: icon.iconData ? icon.iconData.sNotificationsCountText : ""
            color: PokerStyles.clientRedesignLobbyNotificationTextColor
            font.family: PokerFont.family
            font.pixelSize: 10
            font.bold: true
        }
    }

    MouseArea {
        id: iconArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: icon.activate()
    }
}
