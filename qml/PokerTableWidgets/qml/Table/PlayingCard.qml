import QtQuick

// One card drawn from its image key ("…/1_sa", "…/card-back-0"): rank and
// suit on a white face, or the back when the key names none.
Rectangle {
    id: card
    property url imageUrl
    property var theme
    property bool dimmed: false

    readonly property string key: {
        var text = imageUrl.toString()
        return text.substring(text.lastIndexOf("/") + 1)
    }
    // The deck keys end with suit letter and rank: "<prefix>_<suit><rank>".
    readonly property string face: key.indexOf("_") >= 0 ? key.substring(key.lastIndexOf("_") + 1) : ""
    readonly property bool faceUp: face.length >= 2 && "sdhc".indexOf(face.charAt(0)) >= 0
    readonly property string suit: faceUp ? face.charAt(0) : ""
    readonly property string rank: faceUp ? face.substring(1).toUpperCase() : ""

    width: 34
    height: 48
    radius: 4
    color: faceUp ? theme.cardFace : theme.cardBack
    border.color: "#40000000"
    border.width: 1
    opacity: dimmed ? 0.45 : 1

    Text {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 3
        visible: card.faceUp
        text: card.rank
        font.pixelSize: 14
        font.bold: true
        color: card.suit === "d" || card.suit === "h" ? card.theme.cardRed : card.theme.cardBlack
    }
    Text {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 6
        visible: card.faceUp
        text: card.suit === "s" ? "\u2660" : card.suit === "h" ? "\u2665" : card.suit === "d" ? "\u2666" : "\u2663"
        font.pixelSize: 20
        color: card.suit === "d" || card.suit === "h" ? card.theme.cardRed : card.theme.cardBlack
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: 2
        visible: !card.faceUp
        color: "transparent"
        border.color: "#60ffffff"
        border.width: 1
    }
}
