import QtQuick
import QtQuick.Controls
import PokerStyles 1.0
import PokerFont 1.0
import Translator 1.0
import TranslationHelper 1.0
import ActionButtonDesktopData 1.0
import ActionButtonSliderAreaData 1.0
import ActionButtonTimeBankData 1.0
import ActionButtonsData 1.0

// The action panel of a table: four action buttons, the bet slider with its
// amount field, four preset bets, the time bank and the I-am-back and
// unregister buttons. The panel's controller finds every data object below
// by name and fills it; a press goes back through the data object's signal.
Item {
    id: actionButtons
    objectName: "actionButtons"
    width: 560
    height: 150

    ActionButtonsData { id: panelData; objectName: "actionButtonsData" }

    component PanelButton: Rectangle {
        id: button
        readonly property ActionButtonDesktopData buttonData: holderData
        width: 128
        height: 44
        radius: 6
        visible: holderData.bVisible
        color: holderData.bEnabled ? PokerStyles.clientSpecialColor : PokerStyles.clientDisabledColor

        function press() {
            if (holderData.bVisible && holderData.bEnabled)
                holderData.signalActionButtonPressed(holderData.iSequenceNumber, holderData.iActionId,
                                                     holderData.iActionAmount)
        }

        ActionButtonDesktopData { id: holderData; objectName: "ActionButtonDesktopData" }
        Column {
            anchors.centerIn: parent
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: PokerStyles.clientSecondaryColor
                font.pixelSize: PokerFont.smallPixelSize
                textFormat: Text.StyledText
                text: Translator.languageChange + TranslationHelper.translate(holderData.sTextId)
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: holderData.bHasAmount
                color: PokerStyles.clientSecondaryColor
                font.pixelSize: PokerFont.smallPixelSize
                text: holderData.bShowAmountInBB ? holderData.sAmountInBB : holderData.sActionAmountTxt
            }
        }
        MouseArea { anchors.fill: parent; onClicked: button.press() }
    }

    Row {
        id: presets
        x: 140
        y: 0
        spacing: 6
        PanelButton { objectName: "bettingButtonPos1"; width: 64; height: 24 }
        PanelButton { objectName: "bettingButtonPos2"; width: 64; height: 24 }
        PanelButton { objectName: "bettingButtonPos3"; width: 64; height: 24 }
        PanelButton { objectName: "bettingButtonPos4"; width: 64; height: 24 }
    }

    Item {
        id: sliderArea
        objectName: "TableActionButtonSliderArea"
        x: 140
        y: 30
        width: 410
        height: 32
        visible: sliderData.bVisible

        ActionButtonSliderAreaData { id: sliderData; objectName: "ActionButtonSliderAreaData" }
        Slider {
            id: slider
            width: 300
            from: Number(sliderData.iSliderMin)
            to: Number(sliderData.iSliderMax)
            stepSize: 1
            value: Number(sliderData.iSliderValue)
            onMoved: sliderData.signalSliderValueChanged(value)
        }
        TextField {
            id: amountField
            x: 310
            width: 100
            text: sliderData.bShowAmountInBB ? sliderData.sTextFieldInBBValueVisible : sliderData.sTexFieldValueVisible
            onTextEdited: sliderData.signalTextFieldChanged(text, sliderData.bShowAmountInBB)
            onAccepted: sliderData.signalTextFieldEnterPressed(sliderData.bShowAmountInBB)
            onActiveFocusChanged: sliderData.signalTextFieldActiveFocus(activeFocus)
        }
    }

    Row {
        y: 70
        spacing: 8
        PanelButton { objectName: "actionButtonPos1" }
        PanelButton { objectName: "actionButtonPos2" }
        PanelButton { objectName: "actionButtonPos3" }
        PanelButton { objectName: "actionButtonPos4" }
    }

    Row {
        y: 120
        spacing: 8
        PanelButton { objectName: "actionButtonIamBack"; height: 28 }
        PanelButton { objectName: "actionButtonUnregister"; height: 28 }
        PanelButton { objectName: "actionButtonSpeedFold"; height: 28 }
        PanelButton { objectName: "actionButtonSpeedFoldAndWatch"; height: 28 }
        PanelButton { objectName: "actionButtonNextSpeedHand"; height: 28 }
    }

    Rectangle {
        id: timeBank
        objectName: "actionButtonTimeBank"
        x: 0
        y: 0
        width: 128
        height: 60
        radius: 6
        visible: timeBankData.bVisible
        color: timeBankData.bEnabled ? PokerStyles.clientSpecialColor : PokerStyles.clientDisabledColor

        ActionButtonTimeBankData { id: timeBankData; objectName: "ActionButtonTimeBankData" }
        Text {
            anchors.centerIn: parent
            color: PokerStyles.clientSecondaryColor
            font.pixelSize: PokerFont.smallPixelSize
            text: timeBankData.sActionAmountTxt
        }
        MouseArea {
            anchors.fill: parent
            enabled: timeBankData.bEnabled && !timeBankData.bTimeBankRunning
            onClicked: timeBankData.signalActivateTimeBank()
        }
    }
}
