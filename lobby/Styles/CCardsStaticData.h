#pragma once
// The process-wide table from card key ("4c_2_sa", "-3x", "card_cover") to
// card image URL: twelve face decks, six backs and the cover. Built once,
// never changed afterwards, so lookups from any thread take no lock.
#include <QHash>
#include <QString>
#include <QUrl>

class CCardsStaticData
{
public:
    static const CCardsStaticData& GetInstance();

    // Builds a table; redesign chooses the redesigned card-back folder.
    explicit CCardsStaticData(bool redesign);

    // The URL of a card key; empty for a key the table does not hold.
    QUrl GetCardURL(const QString& key) const;
    int size() const { return int(m_cards.size()); }

private:
    void InitCards(bool redesign);
    void CreateDecks();
    void CreateDeck(const QString& prefix, const QStringList& ranks);
    void CreateDeckSuit(const QString& prefix, const QString& suit, const QStringList& ranks);

    QHash<QString, QUrl> m_cards;
};
