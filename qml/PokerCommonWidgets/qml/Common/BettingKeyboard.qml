// The betting keypad over a KeyboardData: three columns of keys (digits, the
// cents separator, 0 and a back key drawn from its image). A press reports
// the key's add flag and text through the data object.
import QtQuick
import PokerStyles 1.0
import PokerFont 1.0

Rectangle {
    id: keyboard

    property var keyboardData: null

    implicitWidth: grid.implicitWidth + 2 * PokerFont.spacing
    implicitHeight: grid.implicitHeight + 2 * PokerFont.spacing
    radius: PokerFont.radius + 2
    color: PokerStyles.clientRedesignDialogsTableHeaderColor
    border.width: 1
    border.color: PokerStyles.clientRedesignDialogsTableRowDisabledColor

    Grid {
        id: grid
        anchors.centerIn: parent
        columns: 3
        spacing: PokerFont.spacing / 2

        Repeater {
            model: keyboard.keyboardData ? keyboard.keyboardData.keyboardModel : null

            delegate: Rectangle {
                id: key
                objectName: "bettingKey_" + index

                required property int index
                required property string sText
                required property url uImageUrl
                required property bool bCustomImage
                required property bool bAdd
                required property bool bEnabled

                function activate() {
                    if (key.bEnabled)
                        keyboard.keyboardData.signalMobileKeyboardClicked(key.bAdd, key.sText)
                }

                width: PokerFont.keySize
                height: PokerFont.keySize * 0.75
                radius: PokerFont.radius
                color: !key.bEnabled ? PokerStyles.clientRedesignDialogsInputDisabledColor
                     : keyArea.pressed ? PokerStyles.clientRedesignDialogsInputActiveColor
                     : PokerStyles.clientRedesignDialogsInputColor
                border.width: 1
                border.color: Qt.lighter(key.color, 1.3)

                Text {
                    anchors.centerIn: parent
                    visible: !key.bCustomImage
                    font.family: PokerFont.family
                    font.pixelSize: PokerFont.keyPixelSize
                    color: key.bEnabled ? PokerStyles.clientPrimaryColor : PokerStyles.clientDisabledColor
                    text: key.sText
                }
                Image {
                    anchors.centerIn: parent
                    width: parent.height * 0.6
                    height: width
                    fillMode: Image.PreserveAspectFit
                    visible: key.bCustomImage
                    source: key.bCustomImage ? key.uImageUrl : ""
                }
                MouseArea {
                    id: keyArea
                    anchors.fill: parent
                    enabled: key.bEnabled
                    onClicked: key.activate()
                }
            }
        }
    }
}
