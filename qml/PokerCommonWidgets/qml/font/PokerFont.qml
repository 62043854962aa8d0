// The client's fonts and the sizes shared by its components, in one place:
// QML takes families, pixel sizes, spacings and radii from here.
pragma Singleton
import QtQuick

QtObject {
    readonly property string family: Qt.application.font.family
    readonly property string titleFamily: Qt.application.font.family

    readonly property int smallPixelSize: 11
    readonly property int normalPixelSize: 13
    readonly property int mediumPixelSize: 15
    readonly property int largePixelSize: 18
    readonly property int keyPixelSize: 20

    readonly property int spacing: 8
    readonly property int margin: 16
    readonly property int radius: 4
    readonly property int buttonHeight: 32
    readonly property int buttonMinWidth: 112
    readonly property int dropdownHeight: 30
    readonly property int dropdownItemHeight: 28
    readonly property int keySize: 52
    readonly property int headerHeight: 40
    readonly property int separatorHeight: 1
    readonly property int iconSize: 48
}
