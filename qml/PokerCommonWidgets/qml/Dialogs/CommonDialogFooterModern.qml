// Footer of a common dialog: separator and the row of buttons; a click
// reports the button's id.
import QtQuick
import PokerDialogDataFooter 1.0
import TranslationHelper 1.0

Item {
    id: footer

    implicitHeight: 64

    PokerDialogDataFooter {
        id: footerData
        objectName: "pokerDialogDataFooter"
    }

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        visible: footerData.bSeparatorVisible
        color: "#3c4043"
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        visible: footerData.bButtonsVisible

        Repeater {
            model: footerData.buttonsModel

            delegate: Rectangle {
                id: button
                objectName: "commonDialogButton_" + model.buttonId

                property int buttonId: model.buttonId
                property bool callToAction: model.callToAction

                function activate() {
                    if (model.bEnabled)
                        footerData.signalButtonClicked(button.buttonId)
                }

                visible: model.bVisible
                width: model.iButtonWidth
                height: 32
                radius: 4
                color: callToAction ? (area.pressed ? "#1f6f2c" : "#2e8b3a") : (area.pressed ? "#2b2c2f" : "#3c4043")
                opacity: model.bEnabled ? 1.0 : 0.5

                Text {
                    anchors.centerIn: parent
                    color: "#ffffff"
                    font.pixelSize: 13
                    font.bold: button.callToAction
                    text: TranslationHelper.translate(model.buttonText)
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    onClicked: button.activate()
                }
            }
        }
    }
}
