// Body of the table preferences dialog: one feature's logo, title and
// description, its choices with the stored one checked, and what the checked
// choice does. A click reports the choice; the check follows the settings.
import QtQuick
import TablePreferencesDialogData 1.0
import PokerStyles 1.0
import PokerFont 1.0
import TranslationHelper 1.0
import Translator 1.0

Item {
    id: body

    implicitWidth: 440
    implicitHeight: content.implicitHeight + 2 * PokerFont.margin

    TablePreferencesDialogData {
        id: preferences
        objectName: "tablePreferencesDialogData"
    }

    Column {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: PokerFont.margin
        spacing: PokerFont.spacing + 4

        Row {
            width: parent.width
            spacing: PokerFont.margin
            Image {
                id: logo
                objectName: "tablePreferencesLogo"
                width: visible ? PokerFont.iconSize : 0
                height: PokerFont.iconSize
                fillMode: Image.PreserveAspectFit
                visible: preferences.bFeatureLogoEnabled && preferences.sFeatureLogo.toString() !== ""
                source: visible ? preferences.sFeatureLogo : ""
            }
            Column {
                width: parent.width - logo.width - (logo.visible ? parent.spacing : 0)
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text {
                    objectName: "tablePreferencesTitle"
                    color: PokerStyles.clientSpecialColor
                    font.family: PokerFont.family
                    font.pixelSize: PokerFont.mediumPixelSize
                    font.bold: true
                    text: Translator.languageChange + TranslationHelper.translate(preferences.sFeatureTitle)
                }
                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    color: PokerStyles.clientSecondaryColor
                    font.family: PokerFont.family
                    font.pixelSize: PokerFont.normalPixelSize
                    text: Translator.languageChange + TranslationHelper.translate(preferences.sFeatureDescription)
                }
            }
        }

        Column {
            objectName: "tablePreferencesOptions"
            width: parent.width
            spacing: 2
            Repeater {
                model: preferences.optionsDataModel
                delegate: Rectangle {
                    id: option
                    required property string sText
                    required property bool bChecked
                    required property int iId
                    objectName: "tablePreferencesOption_" + iId
                    width: parent.width
                    height: PokerFont.buttonHeight
                    radius: PokerFont.radius
                    color: area.containsMouse ? PokerStyles.clientRedesignDialogsInputColor : "transparent"
                    Rectangle {
                        id: mark
                        anchors.left: parent.left
                        anchors.leftMargin: PokerFont.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        radius: 8
                        color: "transparent"
                        border.width: 2
                        border.color: option.bChecked ? PokerStyles.sCTAButtonNormalColor : PokerStyles.clientSecondaryColor
                        Rectangle {
                            anchors.centerIn: parent
                            width: 8
                            height: 8
                            radius: 4
                            visible: option.bChecked
                            color: PokerStyles.sCTAButtonNormalColor
                        }
                    }
                    Text {
                        anchors.left: mark.right
                        anchors.leftMargin: PokerFont.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        color: PokerStyles.popDialogBodyColor
                        font.family: PokerFont.family
                        font.pixelSize: PokerFont.normalPixelSize
                        font.bold: option.bChecked
                        text: Translator.languageChange + TranslationHelper.translate(option.sText)
                    }
                    MouseArea {
                        id: area
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: preferences.signalOptionClicked(preferences.sSettingKey, option.iId)
                    }
                }
            }
        }

        Text {
            objectName: "tablePreferencesSelectedDescription"
            width: parent.width
            visible: preferences.sSelectedOptionDescription.length > 0
            wrapMode: Text.WordWrap
            color: PokerStyles.clientSecondaryColor
            font.family: PokerFont.family
            font.pixelSize: PokerFont.normalPixelSize
            text: Translator.languageChange + TranslationHelper.translate(preferences.sSelectedOptionDescription)
        }
    }
}
