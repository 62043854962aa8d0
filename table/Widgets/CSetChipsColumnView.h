#pragma once

#include <QVariantList>

#include <map>
#include <string>
#include <vector>

// One amount of chips (hundredths of the table's unit) as up to four columns
// of chip images: split greedily into the table's denominations, largest
// first, and stacked bottom chip first. Made for one amount and thrown away.
class CSetChipsColumnView
{
public:
    explicit CSetChipsColumnView(long long amount);

    // Replaces `chips` with the names of column 0 to 3; other numbers leave
    // it as it is.
    void GetVectorWithChipsImages(int column, std::vector<std::string>& chips) const;
    // One {"chipsPile": [urls]} entry per non-empty column, column 0 first.
    QVariantList GetDesktopQMLChipsImages() const;
    static QVariantList GetDesktopQMLChipImageUrls(const std::vector<std::string>& chips);

private:
    void initiChipsToValueMapping();
    void CreateChipsColums();

    long long m_llAmount;
    std::map<long long, std::string> m_mapValueToChipName;
    std::vector<std::string> m_vecColumn0;
    std::vector<std::string> m_vecColumn1;
    std::vector<std::string> m_vecColumn2;
    std::vector<std::string> m_vecColumn3;
    std::map<std::string, std::vector<std::string>> m_mapChipsColumns;
    long long m_llCurrentChipValue = 0;
};
