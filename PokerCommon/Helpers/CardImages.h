#pragma once
// Card, chip and action-button image paths and the text form of a card.
#include <string>

#include <QMetaType>
#include <QString>
#include <QUrl>

enum ECardDecksFrontImage : int { ECDFI_DEFAULT = 0, ECDFI_DECK_1, ECDFI_DECK_2, ECDFI_DECK_3, ECDFI_DECK_4, ECDFI_DECK_5 };
enum ECardDecksBackImage : int { ECDBI_DEFAULT = 0, ECDBI_BACK_1, ECDBI_BACK_2, ECDBI_BACK_3, ECDBI_BACK_4, ECDBI_BACK_5 };
enum EChipsTheme : int { ECT_CHIPS_0 = 0, ECT_CHIPS_1 = 1 };
enum EActionButtonsTheme : int { EABT_CLASSIC = 0, EABT_COLOR = 1 };

// One playing card (protocol rank, suit and board values).
struct SGameCard
{
    int m_iRank = -1;
    int m_iSuit = -1;
    int m_iBoardType = -1;
    bool m_bCommunityCard = false;
    bool m_bShown = false;
    bool m_bDimmed = false;
    bool m_bSelectable = true;
    bool m_bCashOutCard = false;
    bool m_bAllInOutCard = false;

    bool operator==(const SGameCard& o) const
    {
        return m_iRank == o.m_iRank && m_iSuit == o.m_iSuit && m_iBoardType == o.m_iBoardType &&
               m_bCommunityCard == o.m_bCommunityCard;
    }
};
Q_DECLARE_METATYPE(SGameCard)

std::string GetCardDeckFrontPrefix(ECardDecksFrontImage& deck, bool& fourColor);
std::string GetCardDeckFrontPrefixDesktop(ECardDecksFrontImage& deck, bool& fourColor);
std::string GetCommunityCardDeckFrontPrefixMobile(ECardDecksFrontImage& deck, bool& fourColor);
std::string GetPlayerCardDeckFrontPrefixMobile(ECardDecksFrontImage& deck, bool& fourColor);
std::string GetCardDeckBackPrefixDesktop(ECardDecksBackImage back);
std::string GetCardDeckBackPrefixMobile(ECardDecksBackImage back);
std::string GetAllInOutsCardDeckPrefix(ECardDecksFrontImage& deck, bool& fourColor);
QString GetChipsPrefix(EChipsTheme theme);
QUrl GetActionButtonsThemePrefix(EActionButtonsTheme& theme);
std::string GetCardString(SGameCard card);
std::string GetAllInOutCardString(SGameCard card);
SGameCard GetGameCard(std::string text);
QUrl GetCardUrl(SGameCard card, QString frontPrefix, QString backPrefix);
// The styles' card table (key to image URL), registered from above at
// start-up; without it every card URL is empty.
void SetCardUrlLookup(QUrl (*lookup)(const QString& key));
QUrl GetAllInOutCardUrl(SGameCard card, QString prefix);
