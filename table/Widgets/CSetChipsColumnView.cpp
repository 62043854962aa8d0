#include "table/Widgets/CSetChipsColumnView.h"

#include "table/Geometry/CTableGUIStaticData.h"

#include <QUrl>
#include <QVariantMap>

#include <algorithm>

CSetChipsColumnView::CSetChipsColumnView(long long amount) : m_llAmount(amount)
{
    initiChipsToValueMapping();
    CreateChipsColums();
}

void CSetChipsColumnView::initiChipsToValueMapping()
{
    m_mapValueToChipName = {{1, "1c"},          {5, "5c"},          {10, "10c"},       {25, "25c"},
                            {50, "50c"},        {100, "1"},         {500, "5"},        {1000, "10"},
                            {2500, "25"},       {10000, "100"},     {50000, "500"},    {100000, "1k"},
                            {500000, "5k"},     {1000000, "10k"},   {2500000, "25k"},  {5000000, "50k"},
                            {10000000, "100k"}, {50000000, "500k"}, {100000000, "1m"}, {500000000, "5m"}};
}

void CSetChipsColumnView::CreateChipsColums()
{
    std::vector<long long> chips;
    for (auto it = m_mapValueToChipName.rbegin(); it != m_mapValueToChipName.rend(); ++it) {
        while (m_llAmount >= it->first) {
            m_llCurrentChipValue = it->first;
            chips.push_back(it->first);
            m_llAmount -= it->first;
        }
    }
    const size_t n = chips.size();
    const size_t h = n < 17 ? 4 : 8;
    // The last column takes every chip the first three leave, so a large
    // amount shows all its chips rather than a quarter of them.
    const size_t last = std::max(h, n > 3 * h ? n - 3 * h : 0);
    std::vector<std::string>* columns[] = {&m_vecColumn0, &m_vecColumn1, &m_vecColumn2, &m_vecColumn3};
    size_t column = 0;
    for (long long value : chips) {
        while (column < 4 && columns[column]->size() >= (column == 3 ? last : h))
            ++column;
        if (column == 4)
            break;
        columns[column]->push_back(m_mapValueToChipName[value]);
    }
    m_mapChipsColumns = {{"P0", m_vecColumn0}, {"P1", m_vecColumn1}, {"P2", m_vecColumn2}, {"P3", m_vecColumn3}};
}

void CSetChipsColumnView::GetVectorWithChipsImages(int column, std::vector<std::string>& chips) const
{
    if (column < 0 || column > 3)
        return;
    chips = m_mapChipsColumns.at("P" + std::to_string(column));
}

QVariantList CSetChipsColumnView::GetDesktopQMLChipsImages() const
{
    QVariantList piles;
    for (int column = 0; column < 4; ++column) {
        std::vector<std::string> chips;
        GetVectorWithChipsImages(column, chips);
        if (chips.empty())
            continue;
        QVariantMap pile;
        pile.insert(QStringLiteral("chipsPile"), GetDesktopQMLChipImageUrls(chips));
        piles.append(pile);
    }
    return piles;
}

QVariantList CSetChipsColumnView::GetDesktopQMLChipImageUrls(const std::vector<std::string>& chips)
{
    QVariantList urls;
    for (const std::string& chip : chips)
        urls.append(CTableGUIStaticData::GetInstance()->GetChipURL(QString::fromStdString(chip)));
    return urls;
}
