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

            StepButton {
                objectName: "buyChipsMinus"
                enabled: !buyData.bDisableMinus
                label: "\u2212"
                onActivated: buyData.signalDecreaseAmount()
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
            StepButton {
                objectName: "buyChipsPlus"
                enabled: !buyData.bDisablePlus
                label: "+"
                onActivated: buyData.signalIncreaseAmount()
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
            QuickAmountButton {
                id: minButton
                objectName: "buyChipsMinButton"
                label: body.tr("table_buy_chips_min_txt", "Min")
                onActivated: buyData.signalMinButtonClicked()
            }
            QuickAmountButton {
                id: maxButton
                objectName: "buyChipsMaxButton"
                label: body.tr("table_buy_chips_max_txt", "Max")
                onActivated: buyData.signalMaxButtonClicked()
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

        OptionBox {
            objectName: "buyChipsRememberBuyIn"
            visible: buyData.bRememberBuyInVisible
            enabled: buyData.bRememberBuyInEnabled
            checked: buyData.bRememberBuyInChecked
            label: body.tr("table_buy_chips_remember_txt", "Remember this buy-in for this table")
            onToggled: function (checked) { buyData.signalRememberBuyInCheckboxClicked(checked) }
        }
        OptionBox {
            objectName: "buyChipsAutoTopUp"
            visible: buyData.bAutoTopUpVisible
            enabled: buyData.bAutoTopUpEnabled
            checked: buyData.bAutoTopUpChecked
            label: body.tr("table_auto_topup_txt", "Auto top-up my stack to the buy-in")
            onToggled: function (checked) { buyData.signalAutoTopUpCheckboxClicked(checked) }
        }
    }

    // A round minus or plus beside the slider.
    component StepButton: Rectangle {
        id: step
        property string label
        signal activated()
        width: 32
        height: 32
        radius: 16
        color: stepArea.pressed ? colours.accent : colours.panel
        border.color: colours.line
        opacity: enabled ? 1.0 : 0.4
        Text {
            anchors.centerIn: parent
            color: colours.text
            font.pixelSize: 18
            font.bold: true
            text: step.label
        }
        MouseArea {
            id: stepArea
            anchors.fill: parent
            onClicked: step.activated()
        }
    }

    // The minimum and maximum quick choices.
    component QuickAmountButton: Rectangle {
        id: quick
        property string label
        signal activated()
        width: 72
        height: 36
        radius: 6
        color: quickArea.pressed ? colours.accent : colours.panel
        border.color: colours.accent
        Text {
            anchors.centerIn: parent
            color: colours.accentLight
            font.pixelSize: 13
            font.bold: true
            text: quick.label
        }
        MouseArea {
            id: quickArea
            anchors.fill: parent
            onClicked: quick.activated()
        }
    }

    // A tick box with its text.
    component OptionBox: Item {
        id: option
        property string label
        property bool checked
        signal toggled(bool checked)
        width: parent ? parent.width : 0
        height: 24
        opacity: enabled ? 1.0 : 0.5
        Rectangle {
            id: box
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            radius: 3
            color: option.checked ? colours.accent : "transparent"
            border.color: option.checked ? colours.accent : colours.muted
            Text {
                anchors.centerIn: parent
                visible: option.checked
                color: colours.text
                font.pixelSize: 13
                font.bold: true
                text: "\u2713"
            }
        }
        Text {
            anchors.left: box.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            color: colours.text
            font.pixelSize: 13
            text: option.label
        }
        MouseArea {
            anchors.fill: parent
            onClicked: option.toggled(!option.checked)
        }
    }
}
