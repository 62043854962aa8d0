#pragma once

#include "tournament/Model/CPrizeItem.h"
#include "tournament/Model/ETournamentModelTypes.h"

#include <list>
#include <string>

// A player of a tournament's players list; the registration code is its key.
class ITournamentPlayer
{
public:
    virtual ~ITournamentPlayer() = default;
    virtual void SetRegistrationCode(long long value) = 0;
    virtual long long GetRegistrationCode() const = 0;
    virtual void SetNickname(const std::string& value) = 0;
    virtual const std::string& GetNickname() const = 0;
    virtual void SetCity(const std::string& value) = 0;
    virtual const std::string& GetCity() const = 0;
    virtual void SetCountry(const std::string& value) = 0;
    virtual const std::string& GetCountry() const = 0;
    virtual void SetCountryCode(const std::string& value) = 0;
    virtual const std::string& GetCountryCode() const = 0;
    virtual void SetPlace(int value) = 0;
    virtual int GetPlace() const = 0;
    virtual void SetAvatarId(int value) = 0;
    virtual int GetAvatarId() const = 0;
    virtual void SetChips(long long value) = 0;
    virtual long long GetChips() const = 0;
    virtual void SetPrizeItem(const CPrizeItem* item) = 0;
    virtual const CPrizeItem* GetPrizeItem() const = 0;
    virtual void SetIsBounty(bool value) = 0;
    virtual bool GetIsBounty() const = 0;
    virtual void SetContainerId(long long value) = 0;
    virtual long long GetContainerId() const = 0;
    virtual void SetInGame(bool value) = 0;
    virtual bool GetInGame() const = 0;
    virtual void SetTourCode(long long value) = 0;
    virtual long long GetTourCode() const = 0;
    virtual void SetQualified(bool value) = 0;
    virtual bool GetQualified() const = 0;
    virtual long long GetTableIndex() const = 0;
    virtual void SetTableIndex(long long value) = 0;
    virtual long long GetPKOBounty() const = 0;
    virtual void SetPKOBounty(long long value) = 0;
    virtual void SetRound(int value) = 0;
    virtual int GetRound() const = 0;
    virtual long long GetWonAmount() const = 0;
    virtual void SetWonAmount(long long value) = 0;
    virtual void SetFinalTable(bool value) = 0;
    virtual bool GetFinalTable() const = 0;
};

class CTournamentPlayer : public ITournamentPlayer
{
public:
    void SetRegistrationCode(long long value) override { m_llRegistrationCode = value; }
    long long GetRegistrationCode() const override { return m_llRegistrationCode; }
    void SetNickname(const std::string& value) override { m_sNickname = value; }
    const std::string& GetNickname() const override { return m_sNickname; }
    void SetCity(const std::string& value) override { m_sCity = value; }
    const std::string& GetCity() const override { return m_sCity; }
    void SetCountry(const std::string& value) override { m_sCountry = value; }
    const std::string& GetCountry() const override { return m_sCountry; }
    void SetCountryCode(const std::string& value) override { m_sCountryCode = value; }
    const std::string& GetCountryCode() const override { return m_sCountryCode; }
    void SetPlace(int value) override { m_iPlace = value; }
    int GetPlace() const override { return m_iPlace; }
    void SetAvatarId(int value) override { m_iAvatarId = value; }
    int GetAvatarId() const override { return m_iAvatarId; }
    void SetChips(long long value) override { m_llChips = value; }
    long long GetChips() const override { return m_llChips; }
    void SetPrizeItem(const CPrizeItem* item) override
    {
        if (item)
            m_PrizeItem = *item;
    }
    const CPrizeItem* GetPrizeItem() const override { return &m_PrizeItem; }
    void SetIsBounty(bool value) override { m_bIsBounty = value; }
    bool GetIsBounty() const override { return m_bIsBounty; }
    void SetContainerId(long long value) override { m_llContainerId = value; }
    long long GetContainerId() const override { return m_llContainerId; }
    void SetInGame(bool value) override { m_bInGame = value; }
    bool GetInGame() const override { return m_bInGame; }
    void SetTourCode(long long value) override { m_llTourCode = value; }
    long long GetTourCode() const override { return m_llTourCode; }
    void SetQualified(bool value) override { m_bQualified = value; }
    bool GetQualified() const override { return m_bQualified; }
    long long GetTableIndex() const override { return m_llTableIndex; }
    void SetTableIndex(long long value) override { m_llTableIndex = value; }
    long long GetPKOBounty() const override { return m_llPKOBounty; }
    void SetPKOBounty(long long value) override { m_llPKOBounty = value; }
    void SetRound(int value) override { m_iRound = value; }
    int GetRound() const override { return m_iRound; }
    long long GetWonAmount() const override { return m_llWonAmount; }
    void SetWonAmount(long long value) override { m_llWonAmount = value; }
    void SetFinalTable(bool value) override { m_bFinalTable = value; }
    bool GetFinalTable() const override { return m_bFinalTable; }

private:
    bool m_bInGame = true;
    bool m_bIsBounty = false;
    bool m_bQualified = false;
    bool m_bFinalTable = false;
    int m_iPlace = 0;
    int m_iAvatarId = 0;
    int m_iRound = 0;
    long long m_llTourCode = 0;
    long long m_llRegistrationCode = 0;
    long long m_llContainerId = -1;
    long long m_llTableIndex = 0;
    long long m_llChips = 0;
    long long m_llPKOBounty = 0;
    long long m_llWonAmount = 0;
    std::string m_sNickname;
    std::string m_sCountryCode = "00";
    std::string m_sCountry;
    std::string m_sCity;
    CPrizeItem m_PrizeItem;
};

// The players of a tournament with its stack figures (hundredths). Owns its players.
class CTournamentPlayersInfo
{
public:
    CTournamentPlayersInfo() = default;
    virtual ~CTournamentPlayersInfo() { ClearPlayers(); }
    CTournamentPlayersInfo(const CTournamentPlayersInfo&) = delete;
    CTournamentPlayersInfo& operator=(const CTournamentPlayersInfo&) = delete;

    std::list<ITournamentPlayer*>& GetPlayersList() { return m_listPlayers; }
    const std::list<ITournamentPlayer*>& GetPlayersList() const { return m_listPlayers; }
    // Replaces the player of the same registration code; takes ownership.
    void AddPlayer(ITournamentPlayer* player);
    void RemovePlayer(long long registrationCode);
    ITournamentPlayer* GetPlayerByRegistrationCode(long long registrationCode) const;
    void ClearPlayers();
    // Orders the list and rewrites the places of the players still in game.
    void SortPlayers(int gameType);
    static bool compare_func(const ITournamentPlayer* a, const ITournamentPlayer* b);

    long long GetSmallestStack() const { return m_llSmallestStack; }
    void SetSmallestStack(long long value) { m_llSmallestStack = value; }
    long long GetAverageStack() const { return m_llAverageStack; }
    void SetAverageStack(long long value) { m_llAverageStack = value; }
    long long GetLargestStack() const { return m_llLargestStack; }
    void SetLargestStack(long long value) { m_llLargestStack = value; }
    bool GetICMAmountActive() const { return m_bICMAmountActive; }
    void SetICMAmountActive(bool value) { m_bICMAmountActive = value; }
    bool GetHideNextPayout() const { return m_bHideNextPayout; }
    void SetHideNextPayout(bool value) { m_bHideNextPayout = value; }

private:
    std::list<ITournamentPlayer*> m_listPlayers;
    long long m_llSmallestStack = 0;
    long long m_llAverageStack = 0;
    long long m_llLargestStack = 0;
    bool m_bICMAmountActive = false;
    bool m_bHideNextPayout = false;
};
