import QtQuick

HeaderIconBase {
    id: icon
    glyph: "\u2660"
    sCaptionId: "header_icon_rewards_txt"
    progress: -1
    alerted: icon.iconData ? icon.iconData.bRandomRewardActive : false
}
