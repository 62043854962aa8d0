// Body of a generic dialog: the icon and the translated text with its
// parameters; links in the text are reported to the program.
import QtQuick
import PokerDialogDataBody 1.0
import PokerStyles 1.0
import PokerFont 1.0
import TranslationHelper 1.0
import Translator 1.0

Item {
    id: body

    implicitHeight: Math.max(bodyText.implicitHeight, icon.visible ? icon.height : 0) + 2 * PokerFont.margin + 8

    PokerDialogDataBody {
        id: bodyData
        objectName: "pokerDialogDataBody"
    }

    Image {
        id: icon
        objectName: "commonDialogBodyIcon"
        anchors.left: parent.left
        anchors.leftMargin: PokerFont.margin + 4
        anchors.verticalCenter: parent.verticalCenter
        width: PokerFont.iconSize
        height: PokerFont.iconSize
        fillMode: Image.PreserveAspectFit
        visible: bodyData.bIconVisible
        source: bodyData.bIconVisible ? bodyData.sIconUrl : ""
    }

    Text {
        id: bodyText
        objectName: "commonDialogBodyText"
        anchors.left: icon.visible ? icon.right : parent.left
        anchors.leftMargin: PokerFont.margin + 4
        anchors.right: parent.right
        anchors.rightMargin: PokerFont.margin + 4
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        color: PokerStyles.popDialogBodyColor
        linkColor: PokerStyles.clientSpecialColor
        font.family: PokerFont.family
        font.pixelSize: PokerFont.normalPixelSize + 1
        lineHeight: 1.15
        text: Translator.languageChange
              + (bodyData.bOldTranslate ? TranslationHelper.oldTranslate(bodyData.sBodyText, bodyData.bodyTextParams)
                                        : TranslationHelper.translate(bodyData.sBodyText, bodyData.bodyTextParams))
        onLinkActivated: function (link) {
            bodyData.signalLinkActivated(link)
        }
    }
}
