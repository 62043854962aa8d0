// The client's push button: a caption text id (translated), an optional
// call-to-action look, and the state of an optional CommonButtonData.
import QtQuick
import PokerStyles 1.0
import PokerFont 1.0
import TranslationHelper 1.0
import Translator 1.0

Rectangle {
    id: button

    property string sText: ""
    property var textParams: []
    property bool bCallToAction: false
    property bool bEnabled: buttonData ? buttonData.bEnabled : true
    // A CommonButtonData to follow (visible, enabled), or null.
    property var buttonData: null
    readonly property bool bPressed: area.pressed
    readonly property bool bHovered: area.containsMouse

    signal clicked()

    function activate() {
        if (button.bEnabled)
            button.clicked()
    }

    visible: buttonData ? buttonData.bVisible : true
    implicitWidth: Math.max(PokerFont.buttonMinWidth, caption.implicitWidth + 2 * PokerFont.margin)
    implicitHeight: PokerFont.buttonHeight
    radius: PokerFont.radius
    color: {
        if (!bEnabled)
            return bCallToAction ? PokerStyles.sCTAButtonDisabledColor : PokerStyles.sButtonDisabledColor
        if (bPressed)
            return bCallToAction ? PokerStyles.sCTAButtonClickedColor : PokerStyles.sButtonClickColor
        if (bHovered)
            return bCallToAction ? PokerStyles.callTAButtonHoveredColor : PokerStyles.commonButtonHoveredColor
        return bCallToAction ? PokerStyles.sCTAButtonNormalColor : PokerStyles.sButtonNormalColor
    }
    border.width: 1
    border.color: Qt.lighter(button.color, 1.25)

    // A soft top highlight, as desktop client buttons have.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: parent.radius
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.lighter(button.color, 1.18) }
            GradientStop { position: 0.55; color: button.color }
        }
    }

    Text {
        id: caption
        anchors.centerIn: parent
        color: button.bEnabled ? PokerStyles.popDialogButtonColor : PokerStyles.clientDisabledColor
        font.family: PokerFont.family
        font.pixelSize: PokerFont.normalPixelSize
        font.bold: button.bCallToAction
        text: Translator.languageChange + TranslationHelper.translate(button.sText, button.textParams)
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.bEnabled
        onClicked: button.activate()
    }
}
