// Body of the bonus and token pop-up: what was credited, with links to the
// account pages, the buttons to the bonus and token sections, and OK.
import QtQuick
import BonusTokenDialogData 1.0
import PokerStyles 1.0
import PokerFont 1.0
import TranslationHelper 1.0
import Translator 1.0
import "../../Common"

Item {
    id: body

    implicitWidth: 440
    implicitHeight: content.implicitHeight + 2 * PokerFont.margin

    BonusTokenDialogData {
        id: award
        objectName: "bonusTokenDialogData"
    }

    Column {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: PokerFont.margin
        spacing: PokerFont.margin

        Row {
            width: parent.width
            spacing: PokerFont.margin
            // A gift badge.
            Rectangle {
                id: badge
                width: PokerFont.iconSize
                height: PokerFont.iconSize
                radius: width / 2
                color: PokerStyles.sCTAButtonNormalColor
                Text {
                    anchors.centerIn: parent
                    color: PokerStyles.popDialogButtonColor
                    font.family: PokerFont.family
                    font.pixelSize: PokerFont.largePixelSize
                    font.bold: true
                    text: "$"
                }
            }
            Text {
                objectName: "bonusTokenText"
                width: parent.width - badge.width - parent.spacing
                anchors.verticalCenter: badge.verticalCenter
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                color: PokerStyles.popDialogBodyColor
                linkColor: PokerStyles.clientSpecialColor
                font.family: PokerFont.family
                font.pixelSize: PokerFont.normalPixelSize + 1
                text: Translator.languageChange + TranslationHelper.translate(award.sBodyText, award.bodyTextParams)
                onLinkActivated: function (link) {
                    award.signalLinkActivated(link)
                }
            }
        }

        Row {
            anchors.right: parent.right
            spacing: PokerFont.spacing
            PokerButton {
                objectName: "bonusTokenBonusButton"
                visible: award.bHasBonusButton
                sText: "btn_my_bonuses_txt"
                onClicked: award.signalBonusButtonClicked()
            }
            PokerButton {
                objectName: "bonusTokenTokenButton"
                visible: award.bHasTokenButton
                sText: "btn_my_tokens_txt"
                onClicked: award.signalTokenButtonClicked()
            }
            PokerButton {
                objectName: "bonusTokenOkButton"
                sText: "btn_ok_txt"
                bCallToAction: true
                onClicked: award.signalOKButtonClicked()
            }
        }
    }
}
