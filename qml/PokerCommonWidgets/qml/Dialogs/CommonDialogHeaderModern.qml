// Header of a generic dialog: icon, title, countdown, close button and
// separator.
import QtQuick
import PokerDialogDataHeader 1.0
import PokerStyles 1.0
import PokerFont 1.0
import TranslationHelper 1.0
import Translator 1.0

Rectangle {
    id: header

    implicitHeight: PokerFont.headerHeight
    color: PokerStyles.clientRedesignDialogsTableHeaderColor

    PokerDialogDataHeader {
        id: headerData
        objectName: "pokerDialogDataHeader"
    }

    Image {
        id: headerIcon
        anchors.left: parent.left
        anchors.leftMargin: PokerFont.spacing
        anchors.verticalCenter: parent.verticalCenter
        width: headerData.bHeaderIconVisible ? PokerFont.headerHeight - PokerFont.spacing : 0
        height: width
        fillMode: Image.PreserveAspectFit
        visible: headerData.bHeaderIconVisible
        source: headerData.bHeaderIconVisible ? headerData.urlHeaderIcon : ""
    }

    Text {
        objectName: "commonDialogHeaderTitle"
        anchors.left: headerIcon.right
        anchors.leftMargin: PokerFont.margin - (headerIcon.visible ? PokerFont.spacing : 0)
        anchors.right: timer.left
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        visible: headerData.bHeaderTitleVisible
        color: headerData.bHasTitleCustomColor ? headerData.titleColor : PokerStyles.popDialogTitleColor
        font.family: headerData.bSpecificFontFamily ? PokerFont.titleFamily : PokerFont.family
        font.pixelSize: PokerFont.mediumPixelSize
        font.bold: true
        style: headerData.bTextStyledRaise ? Text.Raised : Text.Normal
        text: Translator.languageChange + TranslationHelper.translate(headerData.sHeaderText, headerData.headerTextParams)
    }

    // Countdown: the label and the seconds left, over a shrinking bar.
    Row {
        id: timer
        anchors.right: closeButton.visible ? closeButton.left : parent.right
        anchors.rightMargin: PokerFont.spacing
        anchors.verticalCenter: parent.verticalCenter
        spacing: PokerFont.spacing / 2
        visible: headerData.bTimerVisible

        Text {
            color: PokerStyles.clientSecondaryColor
            font.family: PokerFont.family
            font.pixelSize: PokerFont.smallPixelSize
            text: Translator.languageChange + TranslationHelper.translate(headerData.sTimerText)
        }
        Text {
            color: PokerStyles.clientSpecialColor
            font.family: PokerFont.family
            font.pixelSize: PokerFont.smallPixelSize
            font.bold: true
            text: headerData.iTimerModelIndex >= 0 && headerData.iTimerModelIndex < headerData.timerModel.length
                  ? headerData.timerModel[headerData.iTimerModelIndex] : "0"
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        height: 2
        width: parent.width * Math.max(0, Math.min(1, headerData.dTimerProgress))
        visible: headerData.bTimerVisible
        color: PokerStyles.clientSpecialColor
    }

    Rectangle {
        id: closeButton
        objectName: "commonDialogCloseButton"

        function activate() {
            headerData.signalCloseButtonClicked()
        }

        anchors.right: parent.right
        anchors.rightMargin: PokerFont.spacing
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        radius: PokerFont.radius
        visible: headerData.bCloseButtonVisible
        color: closeArea.containsMouse ? PokerStyles.commonButtonHoveredColor : "transparent"

        Text {
            anchors.centerIn: parent
            color: PokerStyles.clientSecondaryColor
            font.family: PokerFont.family
            font.pixelSize: PokerFont.mediumPixelSize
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
        height: PokerFont.separatorHeight
        visible: headerData.bSeparatorVisible && !headerData.bTimerVisible
        color: PokerStyles.clientRedesignDialogsTableRowDisabledColor
    }
}
