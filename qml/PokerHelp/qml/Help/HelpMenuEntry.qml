// One topic of the help menu; children are indented under their parent.
import QtQuick
import PokerStyles 1.0
import PokerFont 1.0

Rectangle {
    id: entry

    property string name
    property int index
    property int level
    property bool selected

    signal clicked()

    height: PokerFont.dropdownItemHeight
    color: selected ? PokerStyles.sButtonNormalColor
                    : (area.containsMouse ? PokerStyles.clientDropdownItemHoveredColor : "transparent")

    Text {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                  leftMargin: PokerFont.margin * (entry.level + 1) }
        text: entry.name
        elide: Text.ElideRight
        color: entry.selected ? PokerStyles.clientSpecialColor
                              : (entry.level === 0 ? PokerStyles.clientPrimaryColor : PokerStyles.clientSecondaryColor)
        font { family: PokerFont.family; pixelSize: PokerFont.normalPixelSize; bold: entry.level === 0 }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: entry.clicked()
    }
}
