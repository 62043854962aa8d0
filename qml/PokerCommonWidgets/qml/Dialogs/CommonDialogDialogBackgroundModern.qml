// The classic look's dialog background: the dialog surface with a slightly
// darker bottom.
import QtQuick
import PokerStyles 1.0
import PokerFont 1.0

Rectangle {
    radius: PokerFont.radius
    gradient: Gradient {
        GradientStop { position: 0.0; color: PokerStyles.clientRedesignDialogsTableRowColor }
        GradientStop { position: 1.0; color: Qt.darker(PokerStyles.clientRedesignDialogsTableRowColor, 1.25) }
    }
}
