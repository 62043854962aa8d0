// One area of a common dialog: loads its component when the program
// activates it and reports when the component is there.
import QtQuick

Item {
    id: area

    property url source

    signal signalSetLoaderActive(bool active)
    signal signalLoaderLoaded()

    implicitHeight: loader.item ? loader.item.implicitHeight : 0
    height: implicitHeight

    onSignalSetLoaderActive: function (active) {
        loader.active = active
    }

    Loader {
        id: loader
        width: parent.width
        active: false
        source: area.source
        onLoaded: area.signalLoaderLoaded()
    }
}
