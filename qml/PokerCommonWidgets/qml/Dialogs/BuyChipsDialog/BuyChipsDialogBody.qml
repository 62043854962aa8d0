// Body of the buy chips dialog: the table's game and stakes, the balance,
// the amount between the table's limits (slider, minus and plus, typed
// amount, minimum and maximum), the remember and auto top-up boxes, and the
// reason an amount was refused. Every rule lives in the controller; the body
// shows the data object and reports the player's requests.
import QtQuick
import QtQuick.Controls.Basic
import PokerBuyChipsDialogBodyData 1.0
import TranslationHelper 1.0

Item {
    id: body

    implicitWidth: 440
    implicitHeight: content.implicitHeight + 32

    // The dialog's colours in one place.
    QtObject {
        id: colours
        readonly property color text: "#e8eaed"
        readonly property color muted: "#9aa0a6"
        readonly property color panel: "#2a2b2e"
        readonly property color line: "#3c4043"
        readonly property color accent: "#2e8b3a"
        readonly property color accentLight: "#57c168"
        readonly property color gold: "#f2c14e"
        readonly property color error: "#ff6b5b"
    }

    // A translated text, or the built-in English one when no translation is there.
    function tr(id, fallback) {
        var text = TranslationHelper.translate(id)
        return text === id ? fallback : text
    }

    PokerBuyChipsDialogBodyData {
        id: buyData
        objectName: "pokerBuyChipsDialogBodyData"
    }

    Column {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 12

        // Game and stakes.
        Row {
            spacing: 8
            Text {
                objectName: "buyChipsStakes"
                color: colours.gold
                font.pixelSize: 16
                font.bold: true
                text: buyData.listStakesTextParams.length > 0 ? buyData.listStakesTextParams[0]["@Stakes"] : ""
            }
            Text {
                color: colours.muted
                font.pixelSize: 14
                anchors.baseline: parent.children[0].baseline
                text: buyData.bIsFunTable ? body.tr("play_money_txt", "Play money") : body.tr("real_money_txt", "Real money")
            }
        }

        // Balance.
        Rectangle {
            width: parent.width
            height: 40
            radius: 6
            color: colours.panel
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                color: colours.muted
                font.pixelSize: 13
                text: body.tr("balance_short_txt", "Balance")
            }
            Text {
                objectName: "buyChipsBalance"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                color: colours.text
                font.pixelSize: 15
                font.bold: true
                text: buyData.bHideBalance ? "\u2022\u2022\u2022\u2022" : buyData.sPlayerBalance
            }
        }

        // Limits of the table.
        Item {
            width: parent.width
            height: 18
            Text {
                objectName: "buyChipsMinimum"
                anchors.left: parent.left
                color: colours.muted
                font.pixelSize: 12
                text: body.tr("table_buy_chips_min_txt", "Min") + " " + buyData.sMinBuyIn
            }
            Text {
                objectName: "buyChipsMaximum"
                anchors.right: parent.right
                color: colours.muted
                font.pixelSize: 12
                text: body.tr("table_buy_chips_max_txt", "Max") + " " + buyData.sMaxBuyIn
            }
        }

        // Minus, slider, plus.
        Row {
            width: parent.width
            spacing: 8

            RoundButton {
                id: minus
                objectName: "buyChipsMinus"
                width: 32
                height: 32
                enabled: !buyData.bDisableMinus
                text: "\u2212"
                onClicked: buyData.signalDecreaseAmount()
            }
            Slider {
                id: slider
                objectName: "buyChipsSlider"
                width: parent.width - 2 * 32 - 2 * parent.spacing
                height: 32
                enabled: buyData.bMoneySliderActive
                from: Number(buyData.llPlayerMinBuyIn)
                to: Math.max(Number(buyData.llPlayerMaxBuyIn), 1)
                stepSize: 1
                snapMode: Slider.SnapAlways
                value: Number(buyData.llPlayerCustomAmount)
                onMoved: buyData.signalSliderValueChanged(Math.round(value))
                background: Rectangle {
                    x: slider.leftPadding
                    y: slider.topPadding + slider.availableHeight / 2 - height / 2
                    width: slider.availableWidth
                    height: 6
                    radius: 3
                    color: colours.line
                    Rectangle {
                        width: slider.visualPosition * parent.width
                        height: parent.height
                        radius: 3
                        color: colours.accent
                    }
                }
                handle: Rectangle {
                    x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                    y: slider.topPadding + slider.availableHeight / 2 - height / 2
                    width: 18
                    height: 18
                    radius: 9
                    color: slider.pressed ? colours.accentLight : colours.text
                    border.color: colours.accent
                    border.width: 2
                }
            }
            RoundButton {
                objectName: "buyChipsPlus"
                width: 32
                height: 32
                enabled: !buyData.bDisablePlus
                text: "+"
                onClicked: buyData.signalIncreaseAmount()
            }
        }

        // Typed amount with its currency, and the quick choices.
        Row {
            width: parent.width
            spacing: 8

            Rectangle {
                width: parent.width - minButton.width - maxButton.width - 2 * parent.spacing
                height: 36
                radius: 6
                color: colours.panel
                border.color: amountField.activeFocus ? colours.accent : colours.line

                Text {
                    id: currency
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    color: colours.muted
                    font.pixelSize: 15
                    text: buyData.sCustomAmountCurrencySymbol
                }
                TextInput {
                    id: amountField
                    objectName: "buyChipsAmountInput"
                    anchors.left: currency.right
                    anchors.leftMargin: 6
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    color: colours.text
                    font.pixelSize: 16
                    font.bold: true
                    selectByMouse: true
                    maximumLength: 18
                    text: buyData.sInputAmount
                    onTextEdited: buyData.signalInputAmountEdited(text)
                }
            }
            Button {
                id: minButton
                objectName: "buyChipsMinButton"
                height: 36
                text: body.tr("table_buy_chips_min_txt", "Min")
                onClicked: buyData.signalMinButtonClicked()
            }
            Button {
                id: maxButton
                objectName: "buyChipsMaxButton"
                height: 36
                text: body.tr("table_buy_chips_max_txt", "Max")
                onClicked: buyData.signalMaxButtonClicked()
            }
        }

        // Why the amount was refused.
        Text {
            objectName: "buyChipsError"
            width: parent.width
            visible: text.length > 0
            wrapMode: Text.WordWrap
            color: colours.error
            font.pixelSize: 12
            text: buyData.sErrorText.length === 0 ? ""
                  : buyData.sErrorText === "table_buy_chips_above_maximum_buyin_error_text"
                    ? body.tr(buyData.sErrorText, "The amount is above the table's maximum buy-in.")
                  : buyData.sErrorText === "table_buy_chips_bellow_minimum_buyin_error_text"
                    ? body.tr(buyData.sErrorText, "The amount is below the table's minimum buy-in.")
                    : body.tr(buyData.sErrorText, "Enter an amount to buy in.")
        }

        Rectangle {
            width: parent.width
            height: 1
            color: colours.line
        }

        CheckBox {
            objectName: "buyChipsRememberBuyIn"
            visible: buyData.bRememberBuyInVisible
            enabled: buyData.bRememberBuyInEnabled
            checked: buyData.bRememberBuyInChecked
            text: body.tr("table_buy_chips_remember_txt", "Remember this buy-in for this table")
            onClicked: buyData.signalRememberBuyInCheckboxClicked(checked)
            contentItem: Text {
                leftPadding: parent.indicator.width + parent.spacing
                verticalAlignment: Text.AlignVCenter
                color: parent.enabled ? colours.text : colours.muted
                font.pixelSize: 13
                text: parent.text
            }
        }
        CheckBox {
            objectName: "buyChipsAutoTopUp"
            visible: buyData.bAutoTopUpVisible
            enabled: buyData.bAutoTopUpEnabled
            checked: buyData.bAutoTopUpChecked
            text: body.tr("table_auto_topup_txt", "Auto top-up my stack to the buy-in")
            onClicked: buyData.signalAutoTopUpCheckboxClicked(checked)
            contentItem: Text {
                leftPadding: parent.indicator.width + parent.spacing
                verticalAlignment: Text.AlignVCenter
                color: parent.enabled ? colours.text : colours.muted
                font.pixelSize: 13
                text: parent.text
            }
        }
    }
}
