import QtQuick
import SeatData 1.0

// One seat around the felt: the avatar disc, the name plate with nickname
// and stack, and the seat's hole cards. The play zone fills the seat's data.
Item {
    id: seat
    property int seatNumber: 1
    // The felt the seat sits around: it places the seat on its ellipse.
    property var table
    property var theme: table ? table.theme : null

    visible: table ? seatNumber <= table.maxPlayers : true
    x: table ? table.centerX + table.seatRadiusX * Math.cos(table.seatAngle(seatNumber)) - width / 2 : 0
    y: table ? table.centerY + table.seatRadiusY * Math.sin(table.seatAngle(seatNumber)) - height / 2 : 0
    readonly property alias seatData: seatModel
    readonly property bool occupied: seatModel.avatarElementData !== null && seatModel.avatarElementData.sPlayerNickname !== ""

    width: 132
    height: 112

    SeatData {
        id: seatModel
        objectName: "avatarElementSeatData"
        iSeatIndex: seat.seatNumber
    }

    Row {
        id: cards
        objectName: "seatCards"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: plate.top
        anchors.bottomMargin: -10
        spacing: -8
        z: 1
        Repeater {
            model: seatModel.cardsElementData ? seatModel.cardsElementData.cardsModel : null
            delegate: PlayingCard {
                theme: seat.theme
                imageUrl: cardImageURL
                dimmed: bNotWinningCard
            }
        }
    }

    Rectangle {
        id: avatar
        objectName: "seatAvatar"
        width: 46
        height: 46
        radius: 23
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: plate.top
        anchors.bottomMargin: 2
        visible: seat.occupied
        color: "#2b3540"
        border.color: seatModel.bIsItMe ? seat.theme.heroRing : seat.theme.nameTagBorder
        border.width: 2
        Text {
            anchors.centerIn: parent
            text: seat.occupied ? seatModel.avatarElementData.sPlayerNickname.charAt(0).toUpperCase() : ""
            color: seat.theme.nickname
            font.pixelSize: seat.theme.fontLarge
            font.bold: true
        }
    }

    Rectangle {
        id: plate
        objectName: "seatNamePlate"
        width: parent.width
        height: 42
        anchors.bottom: parent.bottom
        radius: 8
        color: seat.theme.nameTagBackground
        border.color: seatModel.bIsItMe ? seat.theme.heroRing : seat.theme.nameTagBorder
        border.width: seatModel.bIsItMe ? 2 : 1
        opacity: seat.occupied && seatModel.avatarElementData.bIsSitOut ? 0.6 : 1

        Column {
            anchors.centerIn: parent
            spacing: 1
            Text {
                objectName: "seatNickname"
                anchors.horizontalCenter: parent.horizontalCenter
                text: seat.occupied ? seatModel.avatarElementData.sPlayerNickname : qsTr("Open seat")
                color: seat.occupied ? seat.theme.nickname : seat.theme.seatOpen
                font.pixelSize: seat.theme.fontNormal
                font.bold: seat.occupied
                elide: Text.ElideRight
                width: Math.min(implicitWidth, plate.width - 12)
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                objectName: "seatStack"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: seat.occupied
                text: seat.occupied ? (seatModel.avatarElementData.bIsSitOut ? qsTr("Sitting out")
                                                                         : seatModel.avatarElementData.sPlayerMoney) : ""
                color: seat.theme.stack
                font.pixelSize: seat.theme.fontSmall
            }
        }
    }
}
