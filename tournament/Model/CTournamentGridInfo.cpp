#include "tournament/Model/CTournamentGridInfo.h"

#include "PokerCommon/Helpers/LocaleHelpers.h"
#include "PokerCommon/Helpers/PrizeFormat.h"

void CTournamentGridInfo::AddTournamentName(const std::string& language, const std::string& text)
{
    m_mapNames[language] = ReplaceGtdTag(text, m_llGuaranteedPrize, m_sCurrency, m_ePrizeType);
}

std::string CTournamentGridInfo::GetTournamentNameByLanguageCode(const std::string& language) const
{
    const auto it = m_mapNames.find(ParseLanguageCode(language));
    return it == m_mapNames.end() ? std::string() : it->second;
}

std::string CTournamentGridInfo::GetTournamentName(const std::string& language) const
{
    if (language.empty())
        return m_sDefaultName;
    std::string name = GetTournamentNameByLanguageCode(language);
    if (name.empty())
        name = GetTournamentNameByLanguageCode("EN");
    return name.empty() ? m_sDefaultName : name;
}

std::string CTournamentGridInfo::GetRegisterConfirmPopupTranslation(const std::string& language) const
{
    auto it = m_mapConfirmTexts.find(ParseLanguageCode(language));
    if (it != m_mapConfirmTexts.end())
        return it->second;
    it = m_mapConfirmTexts.find(ParseLanguageCode("EN"));
    if (it != m_mapConfirmTexts.end())
        return it->second;
    return "confirm_register_tournament_txt";
}
