#include "PokerCommon/Helpers/CardImages.h"

#include <atomic>
#include <cctype>

#include "PokerCommon/Helpers/StringHelpers.h"
#include "PokerCommon/Logging/Log.h"

namespace {
std::atomic<QUrl (*)(const QString&)> s_pCardUrlLookup{nullptr};
} // namespace

namespace {

[[maybe_unused]] const int s_registerCardType = qRegisterMetaType<SGameCard>("SGameCard");

const char* SuitLetter(int suit)
{
    switch (suit) {
    case 0: return "d";
    case 1: return "h";
    case 2: return "s";
    case 3: return "c";
    default: return "";
    }
}

std::string RankText(int rank)
{
    if (rank >= 0 && rank <= 7)
        return std::to_string(rank + 2);
    switch (rank) {
    case 8: return "10";
    case 9: return "j";
    case 10: return "q";
    case 11: return "k";
    case 12: return "a";
    default: return {};
    }
}

int SuitOf(char c)
{
    switch (c) {
    case 'd': return 0;
    case 'h': return 1;
    case 's': return 2;
    case 'c': return 3;
    default: return -1;
    }
}

int RankOf(char c)
{
    if (c >= '2' && c <= '9')
        return c - '2';
    switch (c) {
    case 'j': return 9;
    case 'q': return 10;
    case 'k': return 11;
    case 'a': return 12;
    default: return -1;
    }
}

std::string MobileDeck(ECardDecksFrontImage deck)
{
    Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_INF, "%s: front deck %d\n", "GetCardDeckFrontPrefixMobile", int(deck));
    switch (deck) {
    case 1: return "qrc:/i/cards_color-deck-assets/";
    case 2: return "qrc:/i/cards_abstract-deck-assets/";
    case 3: return "qrc:/i/cards_texas-hold-em-deck-assets/";
    case 4: return "qrc:/i/cards_grinder-deck-assets/";
    default: return "qrc:/i/cards_standard-deck-assets/";
    }
}

} // namespace

std::string GetCardDeckFrontPrefix(ECardDecksFrontImage& deck, bool& fourColor)
{
    return GetCardDeckFrontPrefixDesktop(deck, fourColor);
}

std::string GetCardDeckFrontPrefixDesktop(ECardDecksFrontImage& deck, bool& fourColor)
{
    Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_INF, "%s: front deck %d\n", "GetCardDeckFrontPrefixDesktop", int(deck));
    const int number = deck >= 1 && deck <= 5 ? int(deck) : 0;
    std::string prefix = std::to_string(number) + "_";
    return fourColor ? "4c_" + prefix : prefix;
}

std::string GetCommunityCardDeckFrontPrefixMobile(ECardDecksFrontImage& deck, bool&)
{
    return MobileDeck(deck);
}

std::string GetPlayerCardDeckFrontPrefixMobile(ECardDecksFrontImage& deck, bool&)
{
    return MobileDeck(deck);
}

std::string GetCardDeckBackPrefixDesktop(ECardDecksBackImage back)
{
    return back >= 1 && back <= 5 ? "-" + std::to_string(int(back)) : "-0";
}

std::string GetCardDeckBackPrefixMobile(ECardDecksBackImage back)
{
    return back == 1 ? "qrc:/Images/CardsBack/card-back-02" : "qrc:/Images/CardsBack/card-back-01";
}

std::string GetAllInOutsCardDeckPrefix(ECardDecksFrontImage& deck, bool& fourColor)
{
    return deck == 2 || fourColor ? "4c_" : "";
}

QString GetChipsPrefix(EChipsTheme theme)
{
    switch (theme) {
    case 0: return QStringLiteral("qrc:/Images/Chips/0_");
    case 1: return QStringLiteral("qrc:/Images/Chips/1_");
    default: return {};
    }
}

QUrl GetActionButtonsThemePrefix(EActionButtonsTheme& theme)
{
    return QUrl(theme == 1 ? QStringLiteral("qrc:/Images/TableActionsArea/color/")
                           : QStringLiteral("qrc:/Images/TableActionsArea/classic/"),
                QUrl::TolerantMode);
}

std::string GetCardString(SGameCard card)
{
    if (card.m_iSuit == 7)
        return "x";
    return SuitLetter(card.m_iSuit) + RankText(card.m_iRank);
}

std::string GetAllInOutCardString(SGameCard card)
{
    return SuitLetter(card.m_iSuit) + RankText(card.m_iRank);
}

SGameCard GetGameCard(std::string text)
{
    SGameCard card;
    text = strToLower(text);
    if (text.size() == 1) {
        if (text[0] == 'x')
            card.m_iSuit = 7;
    } else if (text.size() == 2) {
        card.m_iSuit = SuitOf(text[0]);
        card.m_iRank = RankOf(text[1]);
    } else if (text.size() == 3) {
        card.m_iSuit = SuitOf(text[0]);
        const int number = StringToInt(text.substr(1));
        if (number == 10)
            card.m_iRank = 8;
    }
    return card;
}

QUrl GetCardUrl(SGameCard card, QString frontPrefix, QString backPrefix)
{
    const QString key = (card.m_iSuit == 7 ? backPrefix : frontPrefix) + QString::fromStdString(GetCardString(card));
    QUrl (*lookup)(const QString&) = s_pCardUrlLookup.load();
    return lookup ? lookup(key) : QUrl();
}

void SetCardUrlLookup(QUrl (*lookup)(const QString& key))
{
    s_pCardUrlLookup.store(lookup);
}

QUrl GetAllInOutCardUrl(SGameCard card, QString prefix)
{
    return QUrl(QStringLiteral("qrc:/Images/AllInOutsCards/") + prefix + QString::fromStdString(GetAllInOutCardString(card)),
                QUrl::TolerantMode);
}
