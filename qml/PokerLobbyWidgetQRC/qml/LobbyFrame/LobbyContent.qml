// The content area on the felt: the modules container holds one placeholder
// per lobby module side by side, 1024 apart; the controller shows a module by
// moving the container (signalSetModuleContainerX). Each placeholder holds
// the item the module's own view is built into.
import QtQuick
import PokerFont 1.0
import PokerStyles 1.0

Item {
    id: content

    property var lobbyData: null
    readonly property bool anyModuleShown: gamesTabModuleRoot.visible || myAccountModuleRoot.visible
        || casinoModuleRoot.visible || promotionsModuleRoot.visible || eventsModuleRoot.visible
        || leaderboardsModuleRoot.visible || missionsModuleRoot.visible

    clip: true

    // Felt: a soft spotlight over dark green.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: PokerStyles.gamesTabMenuButtonCheckedColor }
            GradientStop { position: 1.0; color: PokerStyles.gamesTabMenuButtonColor }
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 0.9
        height: parent.height * 0.8
        radius: height / 2
        color: PokerStyles.clientRedesignMainMenuCheckedColor
        opacity: 0.18
    }

    Item {
        id: lobbyModulesContainer
        objectName: "lobbyModulesContainer"
        width: 1024 * 7
        height: parent.height

        Connections {
            target: content.lobbyData
            function onSignalSetModuleContainerX(iX) { lobbyModulesContainer.x = iX }
        }

        component ModulePlaceholder: Item {
            width: 1024
            height: lobbyModulesContainer.height
            visible: false
        }

        ModulePlaceholder {
            id: gamesTabModuleRoot
            objectName: "gamesTabModuleRoot"
            Item { objectName: "gamesTabModule"; anchors.fill: parent }
        }
        ModulePlaceholder {
            id: myAccountModuleRoot
            objectName: "myAccountModuleRoot"
            Item { objectName: "myAccountModule"; anchors.fill: parent }
        }
        ModulePlaceholder {
            id: casinoModuleRoot
            objectName: "casinoModuleRoot"
            Item { objectName: "casinoModule"; anchors.fill: parent }
        }
        ModulePlaceholder {
            id: promotionsModuleRoot
            objectName: "promotionsModuleRoot"
            Item { objectName: "promotionsModule"; anchors.fill: parent }
        }
        ModulePlaceholder {
            id: eventsModuleRoot
            objectName: "eventsModuleRoot"
            Item { objectName: "eventsModule"; anchors.fill: parent }
        }
        ModulePlaceholder {
            id: leaderboardsModuleRoot
            objectName: "leaderboardsModuleRoot"
            Item { objectName: "leaderboardsModule"; anchors.fill: parent }
        }
        ModulePlaceholder {
            id: missionsModuleRoot
            objectName: "missionsModuleRoot"
            Item { objectName: "missionsModule"; anchors.fill: parent }
        }
    }

    // Until a module is shown: a welcome card, or the connecting notice.
    Rectangle {
        objectName: "lobbyWelcomeCard"
        visible: !content.anyModuleShown
        anchors.centerIn: parent
        width: Math.min(parent.width - 80, 520)
        height: 180
        radius: 10
        color: PokerStyles.clientRedesignTableHeaderColor
        opacity: 0.92
        border.width: 1
        border.color: PokerStyles.clientRedesignTableHeaderSectionColor

        Column {
            anchors.centerIn: parent
            spacing: PokerFont.spacing
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "\u2660 \u2665 \u2663 \u2666"
                color: PokerStyles.clientSpecialColor
                font.pixelSize: 28
            }
            LobbyText {
                anchors.horizontalCenter: parent.horizontalCenter
                sTextId: content.lobbyData && content.lobbyData.bConnected ? "lobby_welcome_title_txt" : "lobby_connecting_txt"
                font.pixelSize: PokerFont.largePixelSize
                font.bold: true
            }
            LobbyText {
                anchors.horizontalCenter: parent.horizontalCenter
                sTextId: "lobby_welcome_body_txt"
                color: PokerStyles.clientSecondaryColor
            }
        }
    }
}
