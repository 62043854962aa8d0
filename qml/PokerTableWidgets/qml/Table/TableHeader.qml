import QtQuick
import QtQuick.Controls

// The header strip: table name and stakes, and the table menu.
Rectangle {
    id: header
    property var theme
    property string headerText
    signal leaveRequested()

    height: theme.headerHeight
    color: theme.headerBackground

    Text {
        objectName: "tableHeaderText"
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: menuButton.left
        anchors.rightMargin: 10
        text: header.headerText
        color: header.theme.headerText
        font.pixelSize: header.theme.fontLarge
        font.bold: true
        elide: Text.ElideRight
    }

    Button {
        id: menuButton
        objectName: "tableMenuButton"
        anchors.right: leaveButton.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Menu")
        onClicked: tableMenu.open()

        Menu {
            id: tableMenu
            objectName: "tableMenu"
            y: menuButton.height
            MenuItem {
                objectName: "tableMenuLeave"
                text: qsTr("Leave table")
                onTriggered: header.leaveRequested()
            }
        }
    }

    Button {
        id: leaveButton
        objectName: "tableLeaveButton"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Leave")
        onClicked: header.leaveRequested()
    }
}
