import QtQuick

Rectangle {
    color: "#202124"
}
