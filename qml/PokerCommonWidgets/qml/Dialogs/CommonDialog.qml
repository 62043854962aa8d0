// A dialog window of its own: background, border and three loader areas
// (header, body, footer) whose components the program chooses through the
// dialog data.
import QtQuick
import QtQuick.Window
import PokerDialogData 1.0

Window {
    id: root

    signal signalCallToActionKeyPressed()
    signal signalSetParentPointPosition(string position, int x, int y)

    width: 440
    height: Math.max(160, parts.implicitHeight)
    minimumWidth: 320
    flags: Qt.Dialog
    color: "#202124"

    onSignalSetParentPointPosition: function (position, px, py) {
        if (position === "center") {
            root.x = px - root.width / 2
            root.y = py - root.height / 2
        } else {
            root.x = px
            root.y = py
        }
    }

    function isComponent(url) {
        return url.toString().endsWith(".qml")
    }

    PokerDialogData {
        id: dialogData
        objectName: "pokerDialogData"
    }

    Item {
        id: content
        anchors.fill: parent
        opacity: dialogData.dOpacity
        focus: true
        Keys.onReturnPressed: root.signalCallToActionKeyPressed()
        Keys.onEnterPressed: root.signalCallToActionKeyPressed()

        Loader {
            anchors.fill: parent
            source: dialogData.uBackgroundUrl
        }
        // Picture of the background, when the look asks for one.
        Image {
            anchors.fill: parent
            visible: dialogData.bCustomBackgroundImage
            source: dialogData.bCustomBackgroundImage ? dialogData.uBackgroundImageUrl : ""
        }
        // The border is a component or, in the redesigned look, a picture.
        Loader {
            anchors.fill: parent
            visible: dialogData.bHasBorder
            source: root.isComponent(dialogData.uBackgroundBorderUrl) ? dialogData.uBackgroundBorderUrl : ""
        }
        BorderImage {
            anchors.fill: parent
            visible: dialogData.bHasBorder && source != ""
            border { left: 4; top: 4; right: 4; bottom: 4 }
            source: root.isComponent(dialogData.uBackgroundBorderUrl) ? "" : dialogData.uBackgroundBorderUrl
        }

        Column {
            id: parts
            width: parent.width

            CommonDialogLoaderArea {
                objectName: "commonDialogHeader"
                width: parent.width
                source: dialogData.sHeaderQmlUrl
            }
            CommonDialogLoaderArea {
                objectName: "commonDialogBody"
                width: parent.width
                source: dialogData.sBodyQmlUrl
            }
            CommonDialogLoaderArea {
                objectName: "commonDialogFooter"
                width: parent.width
                source: dialogData.sFooterQmlUrl
            }
        }
    }
}
