// A dialog window of its own around the generic dialog frame.
import QtQuick
import QtQuick.Window
import PokerStyles 1.0

Window {
    id: root

    signal signalCallToActionKeyPressed()
    signal signalSetParentPointPosition(string position, int x, int y)

    width: 440
    height: Math.max(160, frame.implicitHeight)
    minimumWidth: 320
    flags: Qt.Dialog
    color: PokerStyles.clientRedesignDialogsTableRowColor

    onSignalSetParentPointPosition: function (position, px, py) {
        if (position === "center") {
            root.x = px - root.width / 2
            root.y = py - root.height / 2
        } else {
            root.x = px
            root.y = py
        }
    }
    onActiveChanged: {
        if (!root.active)
            frame.dialogData.signalDialogLostFocus()
    }

    CommonDialogFrame {
        id: frame
        anchors.fill: parent
        onSignalCallToActionKeyPressed: root.signalCallToActionKeyPressed()
    }
}
