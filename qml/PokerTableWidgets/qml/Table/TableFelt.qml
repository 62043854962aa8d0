import QtQuick
import CardsData 1.0
import PotsData 1.0

// The felt with its rail, up to ten seats on an ellipse (seat 1 at the
// bottom, then clockwise), the board, the pot and the dealer button.
Item {
    id: felt
    property var theme
    property int maxPlayers: 10
    // Seat number of the dealer button; 0 hides it.
    property int dealerSeat: 0
    readonly property alias boardData: board
    readonly property alias potData: pot

    readonly property real centerX: width / 2
    readonly property real centerY: height / 2
    readonly property real seatRadiusX: width / 2 - 70
    readonly property real seatRadiusY: height / 2 - 58

    function seatAngle(number) {
        return Math.PI / 2 + (number - 1) * 2 * Math.PI / Math.max(2, felt.maxPlayers)
    }

    CardsData {
        id: board
        objectName: "tableBoardCardsData"
    }
    PotsData {
        id: pot
        objectName: "tablePotsData"
    }

    Rectangle {
        id: rail
        objectName: "tableFelt"
        anchors.centerIn: parent
        width: parent.width - 150
        height: parent.height - 120
        radius: height / 2
        color: felt.theme.feltRail
        border.color: felt.theme.feltOuter
        border.width: 6

        Rectangle {
            anchors.fill: parent
            anchors.margins: 14
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: felt.theme.feltInner }
                GradientStop { position: 1.0; color: felt.theme.felt }
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: 22
                radius: height / 2
                color: "transparent"
                border.color: felt.theme.feltLine
                border.width: 2
            }
        }
    }

    Row {
        objectName: "tableBoardCards"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 6
        spacing: 6
        Repeater {
            model: board.normalBoardModel
            delegate: PlayingCard {
                theme: felt.theme
                imageUrl: cardImageURL
                dimmed: bNotWinningCard
                width: 40
                height: 56
            }
        }
    }

    Rectangle {
        objectName: "tablePot"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.verticalCenter
        anchors.bottomMargin: 40
        visible: pot.bActive
        width: potText.implicitWidth + 24
        height: 24
        radius: 12
        color: felt.theme.potBackground
        Text {
            id: potText
            anchors.centerIn: parent
            text: qsTr("Pot: %1").arg(pot.sChipsAmount)
            color: felt.theme.potText
            font.pixelSize: felt.theme.fontNormal
            font.bold: true
        }
    }

    // Named one by one: the GUI finds each seat by its name right after creation.
    TableSeat { objectName: "tableSeat1"; seatNumber: 1; table: felt }
    TableSeat { objectName: "tableSeat2"; seatNumber: 2; table: felt }
    TableSeat { objectName: "tableSeat3"; seatNumber: 3; table: felt }
    TableSeat { objectName: "tableSeat4"; seatNumber: 4; table: felt }
    TableSeat { objectName: "tableSeat5"; seatNumber: 5; table: felt }
    TableSeat { objectName: "tableSeat6"; seatNumber: 6; table: felt }
    TableSeat { objectName: "tableSeat7"; seatNumber: 7; table: felt }
    TableSeat { objectName: "tableSeat8"; seatNumber: 8; table: felt }
    TableSeat { objectName: "tableSeat9"; seatNumber: 9; table: felt }
    TableSeat { objectName: "tableSeat10"; seatNumber: 10; table: felt }

    Rectangle {
        objectName: "tableDealerButton"
        visible: felt.dealerSeat > 0 && felt.dealerSeat <= felt.maxPlayers
        width: 26
        height: 26
        radius: 13
        color: felt.theme.dealerButton
        border.color: "#909090"
        readonly property real angle: felt.seatAngle(Math.max(1, felt.dealerSeat)) + 0.22
        x: felt.centerX + (felt.seatRadiusX - 95) * Math.cos(angle) - width / 2
        y: felt.centerY + (felt.seatRadiusY - 62) * Math.sin(angle) - height / 2
        Text {
            anchors.centerIn: parent
            text: "D"
            font.bold: true
            font.pixelSize: 13
            color: felt.theme.dealerText
        }
    }
}
