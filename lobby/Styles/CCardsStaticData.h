#pragma once
// The process-wide table from card key ("4c_2_sa", "-3x", ...) to card image URL.
#include <mutex>
#include <unordered_map>

#include <QHash>
#include <QString>
#include <QUrl>

class CCardsStaticData
{
public:
    static CCardsStaticData& GetInstance();

    // The URL of a card key; an unknown key is remembered with an empty URL.
    QUrl GetCardURL(const QString& key);

    // Builds a table; redesign chooses the redesigned card-back folder.
    explicit CCardsStaticData(bool redesign);

private:
    std::mutex m_mutex;
    QHash<QString, QUrl> m_cards;
};
