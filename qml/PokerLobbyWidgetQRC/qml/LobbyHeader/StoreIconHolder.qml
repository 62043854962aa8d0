import QtQuick

HeaderIconBase {
    id: icon
    glyph: "\u2665"
    sCaptionId: "header_icon_store_txt"
    progress: -1
    alerted: icon.iconData ? icon.iconData.bAlertedState : false
}
