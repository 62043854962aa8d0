#pragma once

#include "PokerCommon/Records/ETournamentTypes.h"

#include <map>
#include <string>

// The side record of a tournament: late registration, entry limits, dates
// (seconds unless stated) and descriptions by language.
class CTournamentSideInfo
{
public:
    virtual ~CTournamentSideInfo() = default;

    int GetLateRegistrationLevel() const { return m_iLateRegistrationLevel; }
    void SetLateRegistrationLevel(int value) { m_iLateRegistrationLevel = value; }
    int GetTableSize() const { return m_iTableSize; }
    void SetTableSize(int value) { m_iTableSize = value; }
    int GetMaxReEntriesAllowCount() const { return m_iMaxReEntries; }
    void SetMaxReEntiesAllowCount(int value) { m_iMaxReEntries = value; }
    int GetMaxMultiEntriesAllowCount() const { return m_iMaxMultiEntries; }
    void SetMaxMultiEntriesAllowCount(int value) { m_iMaxMultiEntries = value; }
    int GetLeftPlayers() const { return m_iLeftPlayers; }
    void SetLeftPlayers(int value) { m_iLeftPlayers = value; }
    // Milliseconds.
    long long GetMainEventStartDate() const { return m_llMainEventStartDate; }
    void SetMainEventStartDate(long long value) { m_llMainEventStartDate = value; }
    long long GetStartDate() const { return m_llStartDate; }
    void SetStartDate(long long value) { m_llStartDate = value; }
    long long GetEndDate() const { return m_llEndDate; }
    void SetEndDate(long long value) { m_llEndDate = value; }
    long long GetLREndTime() const { return m_llLREndTime; }
    void SetLREndTime(long long value) { m_llLREndTime = value; }
    const std::string& GetMainEventName() const { return m_sMainEventName; }
    void SetMainEventName(const std::string& value) { m_sMainEventName = value; }
    int GetPrizeType() const { return m_iPrizeType; }
    void SetPrizeType(int value) { m_iPrizeType = value; }

    const std::map<std::string, std::string>& GetDescriptionList() const { return m_mapDescriptions; }
    void ClearDescriptionsList() { m_mapDescriptions.clear(); }
    void AddDescription(const std::string& language, const std::string& text, long long guaranteed,
                        const std::string& currency, EPrizeType prizeType);
    // The text in the language when there is one, else the English text.
    std::string GetDescription(const std::string& language) const;

private:
    int m_iLateRegistrationLevel = 0;
    int m_iTableSize = 0;
    int m_iMaxReEntries = 0;
    int m_iMaxMultiEntries = 0;
    int m_iLeftPlayers = 0;
    long long m_llMainEventStartDate = 0;
    long long m_llStartDate = 0;
    long long m_llEndDate = 0;
    long long m_llLREndTime = 0;
    std::string m_sMainEventName;
    std::map<std::string, std::string> m_mapDescriptions;
    int m_iPrizeType = 0;
};
