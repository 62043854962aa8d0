// The inside of a generic dialog: background, border and the three loader
// areas (header, body, footer) whose components the program chooses through
// the dialog data. Shown by CommonDialog in a window of its own, or inside
// another window's tree.
import QtQuick
import PokerDialogData 1.0
import PokerStyles 1.0

Item {
    id: frame

    property alias dialogData: dialogData

    signal signalCallToActionKeyPressed()

    function isComponent(url) {
        return url.toString().endsWith(".qml")
    }

    implicitWidth: 440
    implicitHeight: parts.implicitHeight

    PokerDialogData {
        id: dialogData
        objectName: "pokerDialogData"
    }

    Item {
        id: content
        anchors.fill: parent
        opacity: dialogData.dOpacity
        focus: true
        Keys.onReturnPressed: frame.signalCallToActionKeyPressed()
        Keys.onEnterPressed: frame.signalCallToActionKeyPressed()

        Behavior on opacity {
            enabled: dialogData.bEnableOpacityAnimation
            NumberAnimation { duration: 150 }
        }

        Loader {
            anchors.fill: parent
            source: dialogData.uBackgroundUrl
        }
        // Picture of the background, when the look asks for one.
        Image {
            anchors.fill: parent
            visible: dialogData.bCustomBackgroundImage
            fillMode: dialogData.bShouldCutBackgroundImage ? Image.PreserveAspectCrop : Image.Stretch
            source: dialogData.bCustomBackgroundImage ? dialogData.uBackgroundImageUrl : ""
        }
        // The border is a component or, in the redesigned look, a picture.
        Loader {
            anchors.fill: parent
            visible: dialogData.bHasBorder
            source: frame.isComponent(dialogData.uBackgroundBorderUrl) ? dialogData.uBackgroundBorderUrl : ""
        }
        BorderImage {
            anchors.fill: parent
            visible: dialogData.bHasBorder && source != ""
            border { left: 4; top: 4; right: 4; bottom: 4 }
            source: frame.isComponent(dialogData.uBackgroundBorderUrl) ? "" : dialogData.uBackgroundBorderUrl
        }

        HoverHandler {
            onHoveredChanged: dialogData.signalDialogHovered(hovered)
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
