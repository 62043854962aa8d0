import QtQuick

// The table window's colours and sizes in one place (the classic look).
QtObject {

    readonly property color windowBackground: "#101418"
    readonly property color headerBackground: "#1c232b"
    readonly property color headerText: "#e8edf2"
    readonly property color headerSubText: "#9fb0c0"
    readonly property color stripBackground: "#151b21"
    readonly property color stripTab: "#26303a"
    readonly property color stripTabActive: "#3b6ea5"
    readonly property color stripTabAlert: "#c8792a"
    readonly property color feltOuter: "#3a2a1c"
    readonly property color feltRail: "#5a3f27"
    readonly property color felt: "#1f6b45"
    readonly property color feltInner: "#247a50"
    readonly property color feltLine: "#2f8a5c"
    readonly property color nameTagBackground: "#1b1f24"
    readonly property color nameTagBorder: "#4a5560"
    readonly property color nickname: "#f2f2f2"
    readonly property color stack: "#f5c542"
    readonly property color seatOpen: "#6d7a86"
    readonly property color heroRing: "#f5c542"
    readonly property color cardFace: "#fbfbf8"
    readonly property color cardBack: "#8c1d2b"
    readonly property color cardRed: "#c0212f"
    readonly property color cardBlack: "#15181c"
    readonly property color potText: "#ffffff"
    readonly property color potBackground: "#80000000"
    readonly property color dealerButton: "#f4f4f4"
    readonly property color dealerText: "#202020"
    readonly property color menuBackground: "#222a33"

    readonly property int headerHeight: 40
    readonly property int stripHeight: 30
    readonly property int fontSmall: 11
    readonly property int fontNormal: 13
    readonly property int fontLarge: 15
}
