// A drop-down list over a DropdownMenuDataModel: the button shows the checked
// entry (or a placeholder), the list shows the visible entries with their
// check and notification marks. A click reports the entry's text and id.
import QtQuick
import PokerStyles 1.0
import PokerFont 1.0
import TranslationHelper 1.0
import Translator 1.0

Item {
    id: dropdown

    property var dropdownModel: null
    property string sPlaceholder: ""
    property bool bEnabled: true
    property bool bOpen: false
    property string sCurrentText: ""
    property var currentTextParams: []

    signal signalItemClicked(string sText, var iId)

    function refreshCurrent() {
        dropdown.sCurrentText = ""
        dropdown.currentTextParams = []
        if (!dropdownModel)
            return
        for (var row = 0; row < tracker.count; ++row) {
            var entry = tracker.itemAt(row)
            if (entry && entry.bEntryChecked) {
                dropdown.sCurrentText = entry.sEntryText
                dropdown.currentTextParams = entry.entryTextParams
                return
            }
        }
    }

    // One invisible tracker per row, whether the list is open or not: the
    // button shows the first checked entry.
    Repeater {
        id: tracker
        model: dropdown.dropdownModel
        delegate: Item {
            required property var model
            readonly property bool bEntryChecked: model.bChecked
            readonly property string sEntryText: model.sText
            readonly property var entryTextParams: model.textParams
            visible: false
            onBEntryCheckedChanged: dropdown.refreshCurrent()
            onSEntryTextChanged: dropdown.refreshCurrent()
        }
        onCountChanged: dropdown.refreshCurrent()
    }

    implicitWidth: 220
    implicitHeight: PokerFont.dropdownHeight
    z: bOpen ? 10 : 0

    Rectangle {
        id: field
        objectName: "pokerDropdownButton"
        anchors.fill: parent
        radius: PokerFont.radius
        color: !dropdown.bEnabled ? PokerStyles.clientRedesignDialogsDropdownButtonDisabledColor
             : fieldArea.pressed ? PokerStyles.clientRedesignDialogsDropdownButtonClickColor
             : fieldArea.containsMouse ? PokerStyles.clientRedesignDialogsDropdownButtonHoverColor
             : PokerStyles.clientRedesignDialogsDropdownButtonColor
        border.width: 1
        border.color: dropdown.bOpen ? PokerStyles.clientSpecialColor : PokerStyles.clientRedesignDialogsTableRowDisabledColor

        Text {
            anchors.left: parent.left
            anchors.leftMargin: PokerFont.spacing
            anchors.right: arrow.left
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            font.family: PokerFont.family
            font.pixelSize: PokerFont.normalPixelSize
            color: dropdown.sCurrentText.length > 0 ? PokerStyles.clientRedesignDialogsDropdownMenuItemColor
                                                    : PokerStyles.clientSecondaryColor
            text: Translator.languageChange + TranslationHelper.translate(
                      dropdown.sCurrentText.length > 0 ? dropdown.sCurrentText : dropdown.sPlaceholder,
                      dropdown.currentTextParams)
        }
        Text {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: PokerFont.spacing
            anchors.verticalCenter: parent.verticalCenter
            font.family: PokerFont.family
            font.pixelSize: PokerFont.smallPixelSize
            color: PokerStyles.clientSecondaryColor
            text: dropdown.bOpen ? "\u25B2" : "\u25BC"
        }
        MouseArea {
            id: fieldArea
            anchors.fill: parent
            hoverEnabled: true
            enabled: dropdown.bEnabled
            onClicked: dropdown.bOpen = !dropdown.bOpen
        }
    }

    Rectangle {
        id: popup
        anchors.top: field.bottom
        anchors.topMargin: 2
        width: field.width
        height: Math.min(list.contentHeight, 8 * PokerFont.dropdownItemHeight) + 2
        visible: dropdown.bOpen
        radius: PokerFont.radius
        color: PokerStyles.clientDropdownItemColor
        border.width: 1
        border.color: PokerStyles.clientRedesignDialogsTableRowDisabledColor
        clip: true

        ListView {
            id: list
            objectName: "pokerDropdownList"
            anchors.fill: parent
            anchors.margins: 1
            model: dropdown.dropdownModel
            boundsBehavior: Flickable.StopAtBounds

            delegate: Rectangle {
                id: entry
                objectName: "pokerDropdownItem_" + model.iID

                required property var model

                function activate() {
                    if (!model.bEnabled)
                        return
                    dropdown.signalItemClicked(model.sText, model.iID)
                    dropdown.bOpen = false
                }

                width: ListView.view.width
                height: model.bVisible ? PokerFont.dropdownItemHeight : 0
                visible: model.bVisible
                color: !model.bEnabled ? PokerStyles.clientDropdownItemDisabledColor
                     : entryArea.containsMouse ? PokerStyles.clientDropdownItemHoveredColor
                     : PokerStyles.clientDropdownItemColor

                Text {
                    id: check
                    anchors.left: parent.left
                    anchors.leftMargin: PokerFont.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    width: PokerFont.margin
                    font.family: PokerFont.family
                    font.pixelSize: PokerFont.normalPixelSize
                    color: PokerStyles.clientSpecialColor
                    text: entry.model.bChecked ? "\u2713" : ""
                }
                Text {
                    anchors.left: check.right
                    anchors.right: mark.left
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    font.family: PokerFont.family
                    font.pixelSize: PokerFont.normalPixelSize
                    color: entry.model.bEnabled ? PokerStyles.clientRedesignDialogsDropdownMenuItemColor
                                                : PokerStyles.clientRedesignDialogsDropdownMenuItemDisabledColor
                    text: Translator.languageChange + TranslationHelper.translate(entry.model.sText, entry.model.textParams)
                }
                Rectangle {
                    id: mark
                    anchors.right: parent.right
                    anchors.rightMargin: PokerFont.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    width: 8
                    height: 8
                    radius: 4
                    visible: entry.model.bNotification
                    color: PokerStyles.clientSpecialColor
                }
                MouseArea {
                    id: entryArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: entry.activate()
                }
            }
        }
    }
}
