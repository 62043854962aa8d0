// Body of the auto top-up settings: to which amount the stack is topped up
// and when. The controller keeps each group's choice exclusive.
import QtQuick
import AutoTopUpDialogData 1.0
import TranslationHelper 1.0

Item {
    id: body

    implicitWidth: 440
    implicitHeight: content.implicitHeight + 32

    QtObject {
        id: colours
        readonly property color text: "#e8eaed"
        readonly property color muted: "#9aa0a6"
        readonly property color panel: "#2a2b2e"
        readonly property color line: "#3c4043"
        readonly property color accent: "#2e8b3a"
    }

    function tr(id, fallback) {
        var text = TranslationHelper.translate(id)
        return text === id ? fallback : text
    }

    AutoTopUpDialogData {
        id: topUp
        objectName: "AutoTopUpDialogData"
    }

    Column {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 10

        Choice {
            objectName: "autoTopUpSetup"
            square: true
            checked: topUp.bNoLimitSetupChecked
            label: body.tr("table_auto_topup_amount_txt", "Choose the amount to top up to")
            onActivated: topUp.signalNoLimitSetupChecked(!topUp.bNoLimitSetupChecked)
        }
        Column {
            x: 24
            width: parent.width - 24
            spacing: 8
            enabled: topUp.bNoLimitSetupChecked
            opacity: enabled ? 1.0 : 0.5
            Choice {
                objectName: "autoTopUpTableMin"
                checked: topUp.bNoLimitTableMinChecked
                label: body.tr("table_auto_topup_table_min_txt", "The table minimum")
                onActivated: topUp.signalNoLimitTableMinClicked()
            }
            Choice {
                objectName: "autoTopUpTableMax"
                checked: topUp.bNoLimitTableMaxChecked
                label: body.tr("table_auto_topup_table_max_txt", "The table maximum")
                onActivated: topUp.signalNoLimitTableMaxClicked()
            }
            Choice {
                objectName: "autoTopUpInitialBuyIn"
                checked: topUp.bNoLimitInitBuyinChecked
                label: body.tr("table_auto_topup_initial_buyin_txt", "My initial buy-in")
                onActivated: topUp.signalNoLimitInitBuyinClicked()
            }
            Row {
                spacing: 8
                Choice {
                    objectName: "autoTopUpCustom"
                    width: 120
                    checked: topUp.bNoLimitCustomBBChecked
                    label: body.tr("table_auto_topup_custom_txt", "Custom")
                    onActivated: topUp.signalNoLimitCustomBBClicked()
                }
                Rectangle {
                    width: 64
                    height: 24
                    radius: 4
                    color: colours.panel
                    border.color: customField.activeFocus ? colours.accent : colours.line
                    TextInput {
                        id: customField
                        objectName: "autoTopUpCustomAmount"
                        anchors.fill: parent
                        anchors.leftMargin: 6
                        verticalAlignment: TextInput.AlignVCenter
                        color: colours.text
                        font.pixelSize: 13
                        maximumLength: 3
                        validator: IntValidator { bottom: 0; top: topUp.iNoLimitTextFieldTo }
                        text: topUp.sNoLimitCustomBBText
                        onTextEdited: topUp.signalNoLimitTextFieldEntered(text)
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    color: colours.muted
                    font.pixelSize: 13
                    text: body.tr(topUp.sCustomBBEndText, topUp.sCustomBBEndText === "antes_txt" ? "antes"
                          : topUp.sCustomBBEndText === "table_big_bets_txt" ? "big bets" : "big blinds") + " (" + topUp.iNoLimitTextFieldBottom
                          + "\u2013" + topUp.iNoLimitTextFieldTo + ")"
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: colours.line
        }
        Text {
            color: colours.muted
            font.pixelSize: 13
            text: body.tr("table_auto_topup_when_txt", "Top up")
        }
        Choice {
            objectName: "autoTopUpOutOfChips"
            checked: topUp.bOutOfChipsChecked
            label: body.tr("table_auto_topup_out_of_chips_txt", "When I run out of chips")
            onActivated: topUp.signalOutOfChipsClicked()
        }
        Choice {
            objectName: "autoTopUpFallBelow"
            checked: topUp.bFallBelowStackChecked
            label: body.tr("table_auto_topup_fall_below_txt", "When my stack falls below the chosen amount")
            onActivated: topUp.signalFallBelowStackClicked()
        }
        Row {
            spacing: 8
            Choice {
                objectName: "autoTopUpLessThan"
                width: 200
                checked: topUp.bLessThanInitBuyinChecked
                label: body.tr("table_auto_topup_less_than_txt", "When my stack is less than")
                onActivated: topUp.signalLessThanInitBuyinClicked()
            }
            Repeater {
                model: [100, 80, 50, 30]
                delegate: Rectangle {
                    required property int modelData
                    width: 40
                    height: 24
                    radius: 4
                    color: topUp.sLessThanPercentText === modelData + "%" ? colours.accent : colours.panel
                    border.color: colours.line
                    Text {
                        anchors.centerIn: parent
                        color: colours.text
                        font.pixelSize: 12
                        text: parent.modelData + "%"
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: topUp.signalLessThanPercentClicked(parent.modelData + "%", parent.modelData)
                    }
                }
            }
        }
        Text {
            visible: topUp.bTaxInformationEnabled
            color: colours.muted
            font.pixelSize: 12
            text: topUp.sTaxInformation
        }
    }

    // A round choice of a group, or a square one for the switch.
    component Choice: Item {
        id: choice
        property string label
        property bool checked
        property bool square: false
        signal activated()
        width: parent ? parent.width : 0
        height: 24
        Rectangle {
            id: mark
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            radius: choice.square ? 3 : 8
            color: "transparent"
            border.color: choice.checked ? colours.accent : colours.muted
            border.width: 2
            Rectangle {
                anchors.centerIn: parent
                width: 8
                height: 8
                radius: choice.square ? 1 : 4
                visible: choice.checked
                color: colours.accent
            }
        }
        Text {
            anchors.left: mark.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            color: colours.text
            font.pixelSize: 13
            text: choice.label
        }
        MouseArea {
            anchors.fill: parent
            onClicked: choice.activated()
        }
    }
}
