import QtQuick

HeaderIconBase {
    id: icon
    glyph: "\u2605"
    sCaptionId: "header_icon_vip_txt"
    progress: icon.iconData ? icon.iconData.dProgress : -1
    alerted: false
}
