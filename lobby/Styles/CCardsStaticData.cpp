#include "lobby/Styles/CCardsStaticData.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"

CCardsStaticData& CCardsStaticData::GetInstance()
{
    static CCardsStaticData instance(HelpersConfig()->GetValueAsBool("lobby.redesign", false));
    return instance;
}

CCardsStaticData::CCardsStaticData(bool redesign)
{
    static const char* const kSuits[] = {"s", "d", "h", "c"};
    static const char* const kRanks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"};
    for (int deck = 0; deck <= 5; ++deck) {
        for (const QString& prefix : {QStringLiteral("%1_").arg(deck), QStringLiteral("4c_%1_").arg(deck)}) {
            for (const char* suit : kSuits) {
                for (const char* rank : kRanks) {
                    const QString key = prefix + QLatin1String(suit) + QLatin1String(rank);
                    m_cards.insert(key, QUrl(QStringLiteral("qrc:/Images/") + key));
                }
            }
        }
        const QString backFolder =
            redesign ? QStringLiteral("qrc:/Redesign/Images/CardsBack/") : QStringLiteral("qrc:/Images/CardsBack/");
        m_cards.insert(QStringLiteral("-%1x").arg(deck), QUrl(backFolder + QStringLiteral("card-back-%1").arg(deck)));
    }
    m_cards.insert(QStringLiteral("card_cover"), QUrl(QStringLiteral("qrc:/Images/card_cover")));
}

QUrl CCardsStaticData::GetCardURL(const QString& key)
{
    // Lookups come from every table thread; the table may grow on a miss.
    std::lock_guard lock(m_mutex);
    auto it = m_cards.find(key);
    if (it == m_cards.end())
        it = m_cards.insert(key, QUrl());
    return *it;
}
