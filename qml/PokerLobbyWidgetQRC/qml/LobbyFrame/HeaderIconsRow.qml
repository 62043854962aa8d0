// The header's feature icons: each row loads its own icon holder and hands
// it the icon object.
import QtQuick
import PokerFont 1.0

Row {
    id: row

    property var iconsModel: null

    spacing: PokerFont.spacing
    height: 52

    Repeater {
        model: row.iconsModel
        delegate: Loader {
            required property var itemData
            required property url itemURL
            required property bool bActive
            objectName: "lobbyHeaderIcon" + itemData.iItemID
            visible: bActive && status === Loader.Ready
            source: itemURL
            onLoaded: item.iconData = itemData
        }
    }
}
