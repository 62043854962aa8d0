#pragma once

#include <string>
#include <vector>

// The lobby grid row of a cash table or fast-fold pool. Amounts in hundredths.
class CCashTableGridInfo
{
public:
    int GetGameType() const { return m_iGameType; } // ETableGametype
    void SetGameType(int type) { m_iGameType = type; }
    int GetBetType() const { return m_iBetType; } // EBetType; 0 is limit
    void SetBetType(int type) { m_iBetType = type; }
    int GetSeatsCount() const { return m_iSeatsCount; }
    void SetSeatsCount(int count) { m_iSeatsCount = count; }
    int GetPlayersCount() const { return m_iPlayersCount; }
    void SetPlayersCount(int count) { m_iPlayersCount = count; }
    long long GetCommonGroup() const { return m_llCommonGroup; }
    void SetCommonGroup(long long group) { m_llCommonGroup = group; }
    long long GetSmallBlind() const { return m_llSmallBlind; }
    void SetSmallBlind(long long amount) { m_llSmallBlind = amount; }
    long long GetBigBlind() const { return m_llBigBlind; }
    void SetBigBlind(long long amount) { m_llBigBlind = amount; }
    long long GetAnte() const { return m_llAnte; }
    void SetAnte(long long amount) { m_llAnte = amount; }
    long long GetBringIn() const { return m_llBringIn; }
    void SetBringIn(long long amount) { m_llBringIn = amount; }
    long long GetMinBet() const { return m_llMinBet; }
    void SetMinBet(long long amount) { m_llMinBet = amount; }
    long long GetMaxBet() const { return m_llMaxBet; }
    void SetMaxBet(long long amount) { m_llMaxBet = amount; }
    long long GetMinChips() const { return m_llMinChips; }
    void SetMinChips(long long amount) { m_llMinChips = amount; }
    long long GetMaxChips() const { return m_llMaxChips; }
    void SetMaxChips(long long amount) { m_llMaxChips = amount; }
    int GetMaxEntries() const { return m_iMaxEntries; }
    void SetMaxEntries(int count) { m_iMaxEntries = count; }
    const std::string& GetTableName() const { return m_sTableName; }
    void SetTableName(const std::string& name) { m_sTableName = name; }
    const std::string& GetCurrency() const { return m_sCurrency; }
    void SetCurrency(const std::string& currency) { m_sCurrency = currency; }
    bool GetTurbo() const { return m_bTurbo; }
    void SetTurbo(bool on) { m_bTurbo = on; }
    bool GetShowAllInOdds() const { return m_bShowAllInOdds; }
    void SetShowAllInOdds(bool on) { m_bShowAllInOdds = on; }
    bool IsRealMode() const { return m_bRealMode; }
    void SetRealMode(bool real) { m_bRealMode = real; }
    bool IsSpeedMode() const { return m_bSpeedMode; }
    void SetSpeedMode(bool speed) { m_bSpeedMode = speed; }
    // The branded-jackpot mode of a cash table.
    bool IsVallorinMode() const { return m_bVallorinMode; }
    void SetVallorinMode(bool on) { m_bVallorinMode = on; }
    bool IsBeginer() const { return m_bBeginner; }
    void SetBeginer(bool on) { m_bBeginner = on; }
    bool GetSupportsRiT() const { return m_bSupportsRiT; }
    void SetSupportsRiT(bool on) { m_bSupportsRiT = on; }
    bool GetSupportAICT() const { return m_bSupportAICT; }
    void SetSupportAICT(bool on) { m_bSupportAICT = on; }
    const std::string& GetUniqueGameIdentifier() const { return m_sUniqueGameIdentifier; }
    void SetUniqueGameIdentifier(const std::string& id) { m_sUniqueGameIdentifier = id; }
    long long GetCashoutFee() const { return m_llCashoutFee; }
    void SetCashoutFee(long long fee) { m_llCashoutFee = fee; }
    bool GetAnonymousTable() const { return m_bAnonymous; }
    void SetAnnonymous(bool on) { m_bAnonymous = on; }
    const std::string& GetCustomTableTheme() const { return m_sCustomTableTheme; }
    void SetCustomTableTheme(const std::string& theme) { m_sCustomTableTheme = theme; }
    const std::string& GetAnimatedBackground() const { return m_sAnimatedBackground; }
    void SetAnimatedBackground(const std::string& background) { m_sAnimatedBackground = background; }
    // Promo tags of the missions that apply to the table, in server order.
    const std::vector<int>& GetPromoTags() const { return m_vecPromoTags; }
    void SetPromoTags(const std::vector<int>& tags) { m_vecPromoTags = tags; }

private:
    int m_iGameType = 0;
    int m_iBetType = 0;
    int m_iSeatsCount = 0;
    int m_iPlayersCount = 0;
    long long m_llCommonGroup = 0;
    long long m_llSmallBlind = 0;
    long long m_llBigBlind = 0;
    long long m_llAnte = 0;
    long long m_llBringIn = 0;
    long long m_llMinBet = 0;
    long long m_llMaxBet = 0;
    long long m_llMinChips = 0;
    long long m_llMaxChips = 0;
    int m_iMaxEntries = 0;
    std::string m_sTableName;
    std::string m_sCurrency;
    bool m_bTurbo = false;
    bool m_bShowAllInOdds = false;
    bool m_bRealMode = false;
    bool m_bSpeedMode = false;
    bool m_bVallorinMode = false;
    bool m_bBeginner = false;
    bool m_bSupportsRiT = false;
    bool m_bSupportAICT = false;
    std::string m_sUniqueGameIdentifier;
    long long m_llCashoutFee = 0;
    bool m_bAnonymous = false;
    std::string m_sCustomTableTheme;
    std::string m_sAnimatedBackground;
    std::vector<int> m_vecPromoTags;
};
