// The help window: a title bar, the topics on the left (top-level items with
// their children) and the selected page on the right. Links inside a page go
// back to the program, which opens web addresses in the browser.
import QtQuick
import QtQuick.Window
import QtQuick.Controls
import HelpData 1.0
import PokerStyles 1.0
import PokerFont 1.0

Window {
    id: helpWindow

    signal signalCloseHelpWindow()

    // A usable size even when no configuration names one.
    readonly property int defaultWidth: 960
    readonly property int defaultHeight: 680
    readonly property int menuWidth: 260

    width: defaultWidth
    height: defaultHeight
    minimumWidth: defaultWidth / 2
    minimumHeight: defaultHeight / 2
    title: qsTr("Help")
    color: PokerStyles.clientDropdownItemColor

    HelpData {
        id: helpData
        objectName: "helpData"
    }

    Rectangle {
        id: titleBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: PokerFont.headerHeight
        color: PokerStyles.sButtonClickColor

        DragHandler {
            target: null
            onActiveChanged: if (active) helpWindow.startSystemMove()
        }
        Text {
            anchors { left: parent.left; leftMargin: PokerFont.margin; verticalCenter: parent.verticalCenter }
            text: helpWindow.title
            color: PokerStyles.clientSpecialColor
            font { family: PokerFont.titleFamily; pixelSize: PokerFont.largePixelSize; bold: true }
        }
        Text {
            objectName: "helpCloseButton"
            anchors { right: parent.right; rightMargin: PokerFont.margin; verticalCenter: parent.verticalCenter }
            text: "\u2715"
            color: closeArea.containsMouse ? PokerStyles.clientSpecialColor : PokerStyles.clientPrimaryColor
            font { family: PokerFont.family; pixelSize: PokerFont.largePixelSize }
            MouseArea {
                id: closeArea
                anchors.fill: parent
                anchors.margins: -PokerFont.spacing
                hoverEnabled: true
                onClicked: helpWindow.signalCloseHelpWindow()
            }
        }
    }

    ListView {
        id: menu
        objectName: "helpMenu"
        anchors { left: parent.left; top: titleBar.bottom; bottom: parent.bottom }
        width: helpWindow.menuWidth
        clip: true
        model: helpData.menuItems
        ScrollBar.vertical: ScrollBar {}
        delegate: Column {
            required property var modelData
            width: menu.width

            HelpMenuEntry {
                width: parent.width
                name: modelData.sName
                index: modelData.iIndex
                level: 0
                selected: helpData.iSelectedIndex === modelData.iIndex
                onClicked: helpData.signalHelpMenuItemClicked(modelData.iIndex)
            }
            Repeater {
                model: modelData.childItems
                delegate: HelpMenuEntry {
                    required property var modelData
                    width: menu.width
                    name: modelData.sName
                    index: modelData.iIndex
                    level: 1
                    selected: helpData.iSelectedIndex === modelData.iIndex
                    onClicked: helpData.signalHelpMenuItemClicked(modelData.iIndex)
                }
            }
        }
    }

    Rectangle {
        id: separator
        anchors { left: menu.right; top: titleBar.bottom; bottom: parent.bottom }
        width: PokerFont.separatorHeight
        color: PokerStyles.clientDisabledColor
    }

    ScrollView {
        id: pageView
        objectName: "helpPage"
        anchors { left: separator.right; right: parent.right; top: titleBar.bottom; bottom: parent.bottom
                  margins: PokerFont.margin }
        clip: true

        Text {
            width: pageView.availableWidth
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            text: helpData.sPageText
            baseUrl: helpData.selectedURL
            color: PokerStyles.clientPrimaryColor
            linkColor: PokerStyles.clientHyperlinkColor
            font { family: PokerFont.family; pixelSize: PokerFont.normalPixelSize }
            onLinkActivated: function(link) { helpData.signalNavigationRequest(link) }
        }
    }
}
