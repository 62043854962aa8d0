import QtQuick

HeaderIconBase {
    id: icon
    glyph: "\u2691"
    sCaptionId: "header_icon_missions_txt"
    progress: -1
    alerted: icon.iconData ? icon.iconData.bAlertedState : false
}
