#pragma once

#include "PokerCommon/Records/ETournamentTypes.h"
#include "PokerCommon/Records/SPokerReadTournamentPrizePlayer.h"

#include <string>
#include <vector>

// One prize of a tournament's prize list, or the prize a player holds.
class CPrizeItem
{
public:
    CPrizeItem() = default;
    CPrizeItem(const std::string& stringValue, const std::string& stringShortValue, long long numericValue,
               const std::string& currency, int place, const std::string& nickname, EPrizeType prizeType,
               const std::vector<SPokerReadTournamentPrizePlayer>& extraPrizes)
        : m_sStringValue(stringValue), m_sStringShortValue(stringShortValue), m_llNumericValue(numericValue),
          m_sCurrency(currency), m_iPlace(place), m_sNickname(nickname), m_ePrizeType(prizeType),
          m_vecExtraPrizes(extraPrizes)
    {
    }

    const std::string& GetStringValue() const { return m_sStringValue; }
    void SetStringValue(const std::string& value) { m_sStringValue = value; }
    const std::string& GetStringShortValue() const { return m_sStringShortValue; }
    void SetStringShortValue(const std::string& value) { m_sStringShortValue = value; }
    long long GetNumericValue() const { return m_llNumericValue; }
    void SetNumericValue(long long value) { m_llNumericValue = value; }
    const std::string& GetCurrency() const { return m_sCurrency; }
    void SetCurrency(const std::string& value) { m_sCurrency = value; }
    int GetPlace() const { return m_iPlace; }
    void SetPlace(int value) { m_iPlace = value; }
    const std::string& GetNickname() const { return m_sNickname; }
    void SetNickname(const std::string& value) { m_sNickname = value; }
    EPrizeType GetPrizeType() const { return m_ePrizeType; }
    void SetPrizeType(EPrizeType value) { m_ePrizeType = value; }
    const std::vector<SPokerReadTournamentPrizePlayer>& GetExtraPrizes() const { return m_vecExtraPrizes; }
    void SetExtraPrizes(const std::vector<SPokerReadTournamentPrizePlayer>& value) { m_vecExtraPrizes = value; }

private:
    std::string m_sStringValue;
    std::string m_sStringShortValue;
    long long m_llNumericValue = -1;
    std::string m_sCurrency;
    int m_iPlace = -1;
    std::string m_sNickname;
    EPrizeType m_ePrizeType = EPT_NONE;
    std::vector<SPokerReadTournamentPrizePlayer> m_vecExtraPrizes;
};

// Carries one prize into the making of a prize row.
struct STournamentPrize
{
    STournamentPrize(const std::string& stringValue, const std::string& stringShortValue, long long numericValue,
                     const std::string& currency, int place, const std::string& nickname, EPrizeType prizeType)
        : m_sStringValue(stringValue), m_sStringShortValue(stringShortValue), m_llNumericValue(numericValue),
          m_sCurrency(currency), m_iPlace(place), m_sNickname(nickname), m_ePrizeType(prizeType)
    {
    }
    std::string m_sStringValue;
    std::string m_sStringShortValue;
    long long m_llNumericValue;
    std::string m_sCurrency;
    int m_iPlace;
    std::string m_sNickname;
    EPrizeType m_ePrizeType;
};
