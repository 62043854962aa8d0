import QtQuick
import "../LobbyHeader"

HeaderIconBase {
    id: icon
    glyph: "\u265B"
    sCaptionId: "header_icon_loyalty_txt"
    progress: icon.iconData ? icon.iconData.iProgress / 100 : -1
}
