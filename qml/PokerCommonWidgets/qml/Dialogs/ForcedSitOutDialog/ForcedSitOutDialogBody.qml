// Body of the forced sit-out countdown: the seconds left in a ring, why the
// player is about to be sat out, and the three ways out (leave the table,
// sit out at every table, or buy chips / come back to play).
import QtQuick
import PokerForcedSitOutDialogBodyData 1.0
import PokerStyles 1.0
import PokerFont 1.0
import TranslationHelper 1.0
import Translator 1.0
import "../../Common"

Item {
    id: body

    implicitWidth: 440
    implicitHeight: content.implicitHeight + 2 * PokerFont.margin

    PokerForcedSitOutDialogBodyData {
        id: sitOut
        objectName: "pokerForcedSitOutDialogBodyData"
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

            // The countdown.
            Rectangle {
                id: ring
                objectName: "forcedSitOutCountdown"
                width: 56
                height: 56
                radius: width / 2
                color: "transparent"
                border.width: 3
                border.color: sitOut.iTimeOutLeft <= 5 ? PokerStyles.clientSpecialColor : PokerStyles.sCTAButtonNormalColor
                Text {
                    anchors.centerIn: parent
                    color: PokerStyles.popDialogBodyColor
                    font.family: PokerFont.family
                    font.pixelSize: PokerFont.keyPixelSize
                    font.bold: true
                    text: sitOut.iTimeOutLeft
                }
            }
            Text {
                objectName: "forcedSitOutText"
                width: parent.width - ring.width - parent.spacing
                anchors.verticalCenter: ring.verticalCenter
                wrapMode: Text.WordWrap
                color: PokerStyles.popDialogBodyColor
                font.family: PokerFont.family
                font.pixelSize: PokerFont.normalPixelSize + 1
                text: Translator.languageChange + TranslationHelper.translate(sitOut.sBodyText)
            }
        }

        Rectangle {
            width: parent.width
            height: PokerFont.separatorHeight
            color: PokerStyles.clientRedesignDialogsTableRowDisabledColor
        }

        Row {
            anchors.right: parent.right
            spacing: PokerFont.spacing
            PokerButton {
                objectName: "forcedSitOutLeaveTable"
                sText: "dialog_leave_table_btn_txt"
                onClicked: sitOut.signalLeaveTableButtonClicked()
            }
            PokerButton {
                objectName: "forcedSitOutAllTables"
                sText: "dialog_sit_out_all_tables_btn_txt"
                onClicked: sitOut.signalSitOutAllTablesButtonClicked()
            }
            PokerButton {
                objectName: "forcedSitOutCallToAction"
                sText: sitOut.sCAButtonText
                bCallToAction: true
                onClicked: sitOut.signalCAButtonClicked()
            }
        }
    }
}
