#include "lobby/Styles/CCardsStaticData.h"

#include <QStringList>

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"

const CCardsStaticData& CCardsStaticData::GetInstance()
{
    static const CCardsStaticData instance(HelpersConfig()->GetValueAsBool("lobby.redesign", false));
    return instance;
}

CCardsStaticData::CCardsStaticData(bool redesign)
{
    InitCards(redesign);
}

void CCardsStaticData::InitCards(bool redesign)
{
    const QString backFolder =
        redesign ? QStringLiteral("qrc:/Redesign/Images/CardsBack/") : QStringLiteral("qrc:/Images/CardsBack/");
    for (int back = 0; back <= 5; ++back)
        m_cards.insert(QStringLiteral("-%1x").arg(back), QUrl(backFolder + QStringLiteral("card-back-%1").arg(back)));
    CreateDecks();
    m_cards.insert(QStringLiteral("card_cover"), QUrl(QStringLiteral("qrc:/Images/card_cover")));
}

void CCardsStaticData::CreateDecks()
{
    const QStringList ranks = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"};
    for (const char* prefix : {"1_", "4c_1_", "2_", "4c_2_", "3_", "4c_3_", "4_", "4c_4_", "5_", "4c_5_", "0_", "4c_0_"})
        CreateDeck(QString::fromLatin1(prefix), ranks);
}

void CCardsStaticData::CreateDeck(const QString& prefix, const QStringList& ranks)
{
    for (const char* suit : {"s", "d", "h", "c"})
        CreateDeckSuit(prefix, QString::fromLatin1(suit), ranks);
}

void CCardsStaticData::CreateDeckSuit(const QString& prefix, const QString& suit, const QStringList& ranks)
{
    for (const QString& rank : ranks) {
        const QString key = prefix + suit + rank;
        m_cards.insert(key, QUrl(QStringLiteral("qrc:/Images/") + key));
    }
}

QUrl CCardsStaticData::GetCardURL(const QString& key) const
{
    return m_cards.value(key);
}
