import QtQuick

// The strip of open tables above the felt: one tab per table, the active one
// highlighted and a table waiting for the player's decision marked.
Rectangle {
    id: strip
    property var theme
    // Entries with "sTitle", "bActive" and "bAlert"; the multi-table model
    // replaces the single entry of this window.
    property var model: []

    height: theme.stripHeight
    color: theme.stripBackground

    ListView {
        objectName: "multiTableStripList"
        anchors.fill: parent
        anchors.leftMargin: 8
        orientation: ListView.Horizontal
        spacing: 4
        interactive: false
        model: strip.model
        delegate: Rectangle {
            required property var modelData
            y: 4
            height: strip.height - 8
            width: Math.min(220, tabText.implicitWidth + 24)
            radius: 4
            color: modelData.bAlert ? strip.theme.stripTabAlert
                                    : modelData.bActive ? strip.theme.stripTabActive : strip.theme.stripTab
            Text {
                id: tabText
                anchors.centerIn: parent
                width: parent.width - 12
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                text: modelData.sTitle
                color: strip.theme.headerText
                font.pixelSize: strip.theme.fontSmall
            }
        }
    }
}
