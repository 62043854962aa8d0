// Background of the redesigned dialog: the dialog's background picture.
import QtQuick

Rectangle {
    color: "#16181d"
    radius: 8

    Image {
        anchors.fill: parent
        fillMode: Image.Stretch
        source: dialogData.uBackgroundImageUrl
    }
}
