#include "tournament/Model/CTournamentSideInfo.h"

#include "PokerCommon/Helpers/LocaleHelpers.h"
#include "PokerCommon/Helpers/PrizeFormat.h"

void CTournamentSideInfo::AddDescription(const std::string& language, const std::string& text, long long guaranteed,
                                         const std::string& currency, EPrizeType prizeType)
{
    m_mapDescriptions[language] = ReplaceGtdTag(text, guaranteed, currency, prizeType);
}

std::string CTournamentSideInfo::GetDescription(const std::string& language) const
{
    if (!language.empty()) {
        const auto it = m_mapDescriptions.find(ParseLanguageCode(language));
        if (it != m_mapDescriptions.end() && !it->second.empty())
            return it->second;
    }
    const auto en = m_mapDescriptions.find("EN");
    return en == m_mapDescriptions.end() ? std::string() : en->second;
}
