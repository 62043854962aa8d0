// Background of the redesigned dialog: the dialog's background picture over
// the dialog surface.
import QtQuick
import PokerStyles 1.0
import PokerFont 1.0

Rectangle {
    color: PokerStyles.clientRedesignDialogsTableRowColor
    radius: 2 * PokerFont.radius

    Image {
        anchors.fill: parent
        fillMode: Image.Stretch
        source: dialogData.uBackgroundImageUrl
    }
}
