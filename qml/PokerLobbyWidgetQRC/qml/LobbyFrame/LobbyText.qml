// A text whose content is a text id, translated (and re-translated when the
// language changes).
import QtQuick
import PokerFont 1.0
import PokerStyles 1.0
import TranslationHelper 1.0
import Translator 1.0

Text {
    property string sTextId: ""
    property var textParams: []

    color: PokerStyles.clientPrimaryColor
    font.family: PokerFont.family
    font.pixelSize: PokerFont.normalPixelSize
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    text: sTextId.length > 0 ? Translator.languageChange + TranslationHelper.translate(sTextId, textParams) : ""
}
