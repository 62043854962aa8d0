// Footer of a generic dialog: separator, a left button apart from the row, a
// check box and the row of buttons from the buttons model; a click reports
// the button's id.
import QtQuick
import PokerDialogDataFooter 1.0
import PokerStyles 1.0
import PokerFont 1.0
import TranslationHelper 1.0
import Translator 1.0
import "../Common"

Item {
    id: footer

    property url buttonsQmlUrl: ""

    implicitHeight: PokerFont.buttonHeight + 2 * PokerFont.margin

    PokerDialogDataFooter {
        id: footerData
        objectName: "pokerDialogDataFooter"
    }

    Connections {
        target: footerData
        function onSignalSetButtonsQmlURL(qmlURL) {
            footer.buttonsQmlUrl = qmlURL
        }
    }

    Rectangle {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: PokerFont.margin
        anchors.rightMargin: PokerFont.margin
        height: PokerFont.separatorHeight
        visible: footerData.bSeparatorVisible
        color: PokerStyles.clientRedesignDialogsTableRowDisabledColor
    }

    PokerButton {
        id: leftButton
        objectName: "commonDialogLeftButton"
        anchors.left: parent.left
        anchors.leftMargin: PokerFont.margin
        anchors.verticalCenter: parent.verticalCenter
        visible: footerData.bLeftButtonVisible
        sText: footerData.sLeftButtonText
        bCallToAction: footerData.bLeftButtonCallToAction
        border.color: footerData.bLeftButtonDepositAlert ? PokerStyles.clientSpecialColor : Qt.lighter(color, 1.25)
        onClicked: footerData.signalButtonClicked(footerData.iLeftButtonId)
    }

    Row {
        id: checkBox
        objectName: "commonDialogCheckBox"
        anchors.left: leftButton.visible ? leftButton.right : parent.left
        anchors.leftMargin: PokerFont.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: PokerFont.spacing
        visible: footerData.bCheckBoxVisible

        function activate() {
            footerData.signalCheckBoxChecked(!footerData.bCheckBoxChecked)
        }

        Rectangle {
            width: 16
            height: 16
            radius: 2
            color: PokerStyles.clientRedesignDialogsInputColor
            border.width: 1
            border.color: PokerStyles.clientRedesignDialogsTableRowDisabledColor
            Text {
                anchors.centerIn: parent
                color: PokerStyles.clientSpecialColor
                font.pixelSize: PokerFont.normalPixelSize
                text: footerData.bCheckBoxChecked ? "\u2713" : ""
            }
            MouseArea {
                anchors.fill: parent
                onClicked: checkBox.activate()
            }
        }
        Text {
            color: PokerStyles.clientSecondaryColor
            font.family: PokerFont.family
            font.pixelSize: PokerFont.normalPixelSize
            text: Translator.languageChange + TranslationHelper.translate(footerData.sCheckBoxText)
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: PokerFont.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: PokerFont.spacing
        visible: footerData.bButtonsVisible && footer.buttonsQmlUrl.toString() === ""

        Repeater {
            model: footerData.buttonsModel

            delegate: PokerButton {
                id: button
                objectName: "commonDialogButton_" + model.buttonId

                required property var model
                property int buttonId: model.buttonId
                property bool callToAction: model.callToAction

                visible: model.bVisible
                // The model's width is a minimum: a longer caption widens its button.
                width: footerData.bSingleLandscapeButton ? footer.width - 2 * PokerFont.margin
                                                         : Math.max(model.iButtonWidth, implicitWidth)
                sText: model.buttonText
                bCallToAction: model.callToAction
                bEnabled: model.bEnabled
                onClicked: footerData.signalButtonClicked(button.buttonId)
            }
        }
    }

    // A buttons component of the program's choice replaces the row.
    Loader {
        anchors.fill: parent
        active: footer.buttonsQmlUrl.toString() !== ""
        source: footer.buttonsQmlUrl
    }
}
