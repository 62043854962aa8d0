// Body of a common dialog: icon and the translated text.
import QtQuick
import PokerDialogDataBody 1.0
import TranslationHelper 1.0
import Translator 1.0

Item {
    id: body

    property int languageRevision: 0

    implicitHeight: Math.max(bodyText.implicitHeight, icon.visible ? icon.height : 0) + 40

    PokerDialogDataBody {
        id: bodyData
        objectName: "pokerDialogDataBody"
    }

    Connections {
        target: Translator
        function onLanguageChanged() {
            body.languageRevision++
        }
    }

    Image {
        id: icon
        objectName: "commonDialogBodyIcon"
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        fillMode: Image.PreserveAspectFit
        visible: bodyData.bIconVisible
        source: bodyData.bIconVisible ? bodyData.sIconUrl : ""
    }

    Text {
        id: bodyText
        objectName: "commonDialogBodyText"
        anchors.left: icon.visible ? icon.right : parent.left
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        color: "#e8eaed"
        font.pixelSize: 14
        text: body.languageRevision >= 0 ? TranslationHelper.translate(bodyData.sBodyText, bodyData.bodyTextParams) : ""
        onLinkActivated: function (link) {
            bodyData.signalLinkActivated(link)
        }
    }
}
