// The balance pop-up under the header: one row per balance with available,
// in play and total, and the casino and free-blinds rows when shown.
import QtQuick
import PokerFont 1.0
import PokerStyles 1.0

Rectangle {
    id: popup

    property var headerData: null

    objectName: "lobbyBalancePopup"
    visible: headerData ? headerData.bBalancePopupOpened : false
    width: content.implicitWidth + 2 * PokerFont.margin
    height: content.implicitHeight + 2 * PokerFont.margin
    radius: 6
    color: PokerStyles.clientRedesignTableHeaderColor
    border.width: 1
    border.color: PokerStyles.clientRedesignTableHeaderSectionColor

    Component {
        id: balanceRow
        Row {
            required property string sBalanceRowNameText
            required property string sBalanceRowAvailableText
            required property string sBalanceRowInplayText
            required property string sBalanceRowTotalText
            spacing: 4
            LobbyText { width: 130; sTextId: parent.sBalanceRowNameText; font.pixelSize: PokerFont.normalPixelSize }
            LobbyText { width: 90; horizontalAlignment: Text.AlignRight; sTextId: parent.sBalanceRowAvailableText }
            LobbyText { width: 90; horizontalAlignment: Text.AlignRight; sTextId: parent.sBalanceRowInplayText }
            LobbyText {
                width: 90; horizontalAlignment: Text.AlignRight; sTextId: parent.sBalanceRowTotalText
                color: PokerStyles.clientSpecialColor
            }
        }
    }

    Column {
        id: content
        x: PokerFont.margin
        y: PokerFont.margin
        spacing: 6
        Row {
            spacing: 4
            LobbyText { width: 130; sTextId: "balance_popup_balance_txt"; color: PokerStyles.clientSecondaryColor; font.pixelSize: PokerFont.smallPixelSize }
            LobbyText { width: 90; horizontalAlignment: Text.AlignRight; sTextId: "balance_popup_available_txt"; color: PokerStyles.clientSecondaryColor; font.pixelSize: PokerFont.smallPixelSize }
            LobbyText { width: 90; horizontalAlignment: Text.AlignRight; sTextId: "balance_popup_in_play_txt"; color: PokerStyles.clientSecondaryColor; font.pixelSize: PokerFont.smallPixelSize }
            LobbyText { width: 90; horizontalAlignment: Text.AlignRight; sTextId: "balance_popup_total_txt"; color: PokerStyles.clientSecondaryColor; font.pixelSize: PokerFont.smallPixelSize }
        }
        Rectangle { width: content.width; height: 1; color: PokerStyles.clientRedesignTableHeaderSectionColor }
        Repeater {
            model: popup.headerData ? popup.headerData.balanceTooltipDataModel : null
            delegate: balanceRow
        }
        Repeater {
            model: popup.headerData && popup.headerData.bCasinoBlanaceVisible ? popup.headerData.casinoBalanceTooltipDataModel : null
            delegate: balanceRow
        }
        Repeater {
            model: popup.headerData && popup.headerData.bFreeBlindsBalancesVisible ? popup.headerData.freeBlindsBalancesTooltipDataModel : null
            delegate: balanceRow
        }
    }
}
