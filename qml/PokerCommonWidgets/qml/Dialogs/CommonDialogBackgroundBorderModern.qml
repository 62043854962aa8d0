// The classic look's dialog border.
import QtQuick
import PokerStyles 1.0
import PokerFont 1.0

Rectangle {
    color: "transparent"
    radius: PokerFont.radius
    border.width: 1
    border.color: PokerStyles.clientRedesignDialogsTableRowDisabledColor
}
