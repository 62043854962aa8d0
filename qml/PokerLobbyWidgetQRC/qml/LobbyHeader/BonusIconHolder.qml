import QtQuick

HeaderIconBase {
    id: icon
    glyph: "\u2666"
    sCaptionId: "header_icon_bonus_txt"
    progress: icon.iconData && icon.iconData.bHasActiveBonus ? icon.iconData.dProgress : -1
    alerted: false
}
