import QtQuick

HeaderIconBase {
    id: icon
    glyph: "\u2663"
    sCaptionId: "header_icon_casino_txt"
    progress: -1
    alerted: false
}
