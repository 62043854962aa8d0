import QtQuick
import QtQuick.Window
import TableLayoutData 1.0
import "Table"

// One table window: header, multi-table strip and the felt. The GUI
// controllers find "tableLayout", "tableLayoutDataHolder", "tableLayoutData"
// and "tableLayoutPlaceHolder" by name right after creation.
Window {
    id: tableWindow
    objectName: "tableWindow"
    width: 1024
    height: 726
    minimumWidth: 640
    minimumHeight: 460
    color: tableTheme.windowBackground
    title: layoutData.sHeaderText

    signal signalClosing()
    signal signalActiveChanged(bool active)

    onActiveChanged: signalActiveChanged(active)
    onClosing: function(close) {
        // The table module decides; the window stays until it is destroyed.
        close.accepted = false
        signalClosing()
    }

    TablePalette {
        id: tableTheme
    }

    Item {
        id: tableLayout
        objectName: "tableLayout"
        anchors.fill: parent

        Item {
            id: dataHolder
            objectName: "tableLayoutDataHolder"
            TableLayoutData {
                id: layoutData
                objectName: "tableLayoutData"
            }
        }

        TableHeader {
            id: header
            objectName: "tableHeader"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            theme: tableTheme
            headerText: layoutData.sHeaderText
            onLeaveRequested: tableWindow.signalClosing()
        }

        MultiTableStrip {
            id: strip
            objectName: "multiTableStrip"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: header.bottom
            theme: tableTheme
            model: [{ "sTitle": layoutData.sHeaderText, "bActive": tableWindow.active, "bAlert": false }]
        }

        Item {
            id: placeHolder
            objectName: "tableLayoutPlaceHolder"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: strip.bottom
            anchors.bottom: parent.bottom

            TableFelt {
                id: felt
                objectName: "tableFeltArea"
                anchors.fill: parent
                anchors.margins: 8
                theme: tableTheme
                maxPlayers: layoutData.iMaxPlayers > 1 ? Math.min(10, layoutData.iMaxPlayers) : 10
            }
        }
    }
}
