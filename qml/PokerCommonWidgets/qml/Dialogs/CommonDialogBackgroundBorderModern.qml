import QtQuick

Rectangle {
    color: "transparent"
    border.width: 1
    border.color: "#5f6368"
}
