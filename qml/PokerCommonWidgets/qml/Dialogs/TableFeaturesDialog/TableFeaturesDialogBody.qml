// Body of the table features pop-up: run it twice and all-in cash-out, each
// with a link to its settings.
import QtQuick
import TableFeaturesDialogData 1.0
import TranslationHelper 1.0

Item {
    id: body

    implicitWidth: 440
    implicitHeight: content.implicitHeight + 32

    QtObject {
        id: colours
        readonly property color text: "#e8eaed"
        readonly property color muted: "#9aa0a6"
        readonly property color title: "#f2c14e"
        readonly property color link: "#57c168"
    }

    function tr(id, fallback) {
        var text = TranslationHelper.translate(id)
        return text === id ? fallback : text
    }

    TableFeaturesDialogData {
        id: features
        objectName: "tableFeaturesDialogData"
    }

    Column {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 14

        Column {
            objectName: "tableFeaturesRunItTwice"
            width: parent.width
            spacing: 4
            visible: features.bRITActive
            Text {
                color: colours.title
                font.pixelSize: 15
                font.bold: true
                text: body.tr("table_features_rit_title_txt", "Run it twice")
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                color: colours.text
                font.pixelSize: 13
                textFormat: Text.StyledText
                linkColor: colours.link
                text: body.tr("table_features_rit_txt", "When all players are all in, the rest of the board can be dealt twice and the pot split between the runs.")
                      + " <a href=\"" + features.sRITSettingsNode + "\">" + body.tr("table_features_settings_txt", "Settings") + "</a>"
                onLinkActivated: function (link) { features.signalLinkActivated(link) }
            }
        }
        Column {
            objectName: "tableFeaturesAllInCashOut"
            width: parent.width
            spacing: 4
            visible: features.bAICTActive
            Text {
                color: colours.title
                font.pixelSize: 15
                font.bold: true
                text: body.tr("table_features_aict_title_txt", "All-in cash out")
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                color: colours.text
                font.pixelSize: 13
                textFormat: Text.StyledText
                linkColor: colours.link
                text: (features.bHasCashoutFee
                       ? body.tr("table_features_aict_fee_txt", "When you are all in, you can take your equity in the pot now, for a small fee.")
                       : body.tr("table_features_aict_txt", "When you are all in, you can take your equity in the pot now."))
                      + " <a href=\"" + features.sAICTSettingsNode + "\">" + body.tr("table_features_settings_txt", "Settings") + "</a>"
                onLinkActivated: function (link) { features.signalLinkActivated(link) }
            }
        }
    }
}
