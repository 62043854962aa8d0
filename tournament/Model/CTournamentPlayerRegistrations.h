#pragma once

#include "tournament/Model/ETournamentModelTypes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// One of the player's own entries in a tournament, keyed by its registration code.
class ITournamentSelfEntry
{
public:
    virtual ~ITournamentSelfEntry() = default;
    virtual long long GetRegistrationCode() const = 0;
    virtual void SetRegistrationCode(long long value) = 0;
    // The table the entry plays at.
    virtual long long GetContainerCode() const = 0;
    virtual void SetContainerCode(long long value) = 0;
    virtual long long GetPlayerAddonCount() const = 0;
    virtual void SetPlayerAddonCount(long long value) = 0;
    virtual long long GetPlayerRebuyCount() const = 0;
    virtual void SetPlayerRebuyCount(long long value) = 0;
    virtual double GetCurrencyRate() const = 0;
    virtual void SetCurrencyRate(double value) = 0;
    virtual bool GetInGame() const = 0;
    virtual void SetInGame(bool value) = 0;
    virtual bool IsDroppedOut() const = 0;
    virtual void SetDroppedOut(bool value) = 0;
    virtual bool GetFromSatellite() const = 0;
    virtual void SetFromSatellite(bool value) = 0;
    virtual bool GetPlayerAddonEnable() const = 0;
    virtual void SetPlayerAddonEnable(bool value) = 0;
    virtual const std::string& GetSelfEntryMessage() const = 0;
    virtual void SetSelfEntryMessage(const std::string& value) = 0;
    virtual int GetSelfEntryRegMethod() const = 0;
    virtual void SetSelfEntryRegMethod(int value) = 0;
    virtual bool GetAutoReg() const = 0;
    virtual void SetAutoReg(bool value) = 0;
    virtual bool GetUnregDisallowed() const = 0;
    virtual void SetUnregDisallowed(bool value) = 0;
};

class CTournamentSelfEntry : public ITournamentSelfEntry
{
public:
    explicit CTournamentSelfEntry(long long registrationCode) : m_llRegistrationCode(registrationCode) {}

    long long GetRegistrationCode() const override { return m_llRegistrationCode; }
    void SetRegistrationCode(long long value) override { m_llRegistrationCode = value; }
    long long GetContainerCode() const override { return m_llContainerCode; }
    void SetContainerCode(long long value) override { m_llContainerCode = value; }
    long long GetPlayerAddonCount() const override { return m_llAddonCount; }
    void SetPlayerAddonCount(long long value) override { m_llAddonCount = value; }
    long long GetPlayerRebuyCount() const override { return m_llRebuyCount; }
    void SetPlayerRebuyCount(long long value) override { m_llRebuyCount = value; }
    double GetCurrencyRate() const override { return m_dCurrencyRate; }
    void SetCurrencyRate(double value) override { m_dCurrencyRate = value; }
    bool GetInGame() const override { return m_bInGame; }
    void SetInGame(bool value) override { m_bInGame = value; }
    bool IsDroppedOut() const override { return m_bDroppedOut; }
    void SetDroppedOut(bool value) override { m_bDroppedOut = value; }
    bool GetFromSatellite() const override { return m_bFromSatellite; }
    void SetFromSatellite(bool value) override { m_bFromSatellite = value; }
    bool GetPlayerAddonEnable() const override { return m_bAddonEnable; }
    void SetPlayerAddonEnable(bool value) override { m_bAddonEnable = value; }
    const std::string& GetSelfEntryMessage() const override { return m_sMessage; }
    void SetSelfEntryMessage(const std::string& value) override { m_sMessage = value; }
    int GetSelfEntryRegMethod() const override { return m_iRegMethod; }
    void SetSelfEntryRegMethod(int value) override { m_iRegMethod = value; }
    bool GetAutoReg() const override { return m_bAutoReg; }
    void SetAutoReg(bool value) override { m_bAutoReg = value; }
    bool GetUnregDisallowed() const override { return m_bUnregDisallowed; }
    void SetUnregDisallowed(bool value) override { m_bUnregDisallowed = value; }

private:
    long long m_llRegistrationCode;
    long long m_llContainerCode = 0;
    long long m_llAddonCount = 0;
    long long m_llRebuyCount = 0;
    double m_dCurrencyRate = 0.0;
    bool m_bInGame = false;
    bool m_bDroppedOut = false;
    bool m_bFromSatellite = false;
    bool m_bAddonEnable = false;
    std::string m_sMessage;
    int m_iRegMethod = ERM_NONE;
    bool m_bAutoReg = false;
    bool m_bUnregDisallowed = false;
};

// The player's own entries per tournament and the tables of each tournament
// the player has open. Callers hold the data store's lock.
class CTournamentPlayerRegistrations
{
public:
    CTournamentPlayerRegistrations() = default;
    virtual ~CTournamentPlayerRegistrations() { ClearAllRegistrations(); }
    CTournamentPlayerRegistrations(const CTournamentPlayerRegistrations&) = delete;
    CTournamentPlayerRegistrations& operator=(const CTournamentPlayerRegistrations&) = delete;

    ITournamentSelfEntry* CreateTournamentSelfRegistration(long long registrationCode) const
    {
        return new CTournamentSelfEntry(registrationCode);
    }
    // Takes ownership. An entry whose code the tournament already holds is
    // deleted and the stored one returned; otherwise the entry itself.
    ITournamentSelfEntry* AddOrUpdateTournamentRegistration(long long tournamentCode, ITournamentSelfEntry* entry);
    ITournamentSelfEntry* GetTournamentSelfEntry(long long tournamentCode, long long registrationCode) const;
    int GetTournamentSelfRegistrationsCount(long long tournamentCode) const;
    int GetTournamentSelfActiveRegistrationsCount(long long tournamentCode) const;
    int GetAllTournamentSelfActiveRegistrationsCount() const;
    int GetAllTournamentSelfRegistrationsCount() const { return int(m_mapRegistrations.size()); }
    std::vector<long long> GetAllRegisteredTournamentsCodes() const;
    // Tournament code to the registration codes of its cash-paid entries.
    std::map<long long, std::vector<long long>> GetAllCashRegisteredTournamentsCodes() const;
    std::vector<long long> GetTournamentRegistrationEntriesCodes(long long tournamentCode) const;
    // The player's entries of one tournament in the order they were added.
    std::vector<const ITournamentSelfEntry*> GetTournamentSelfEntries(long long tournamentCode) const;
    bool RemoveTournamentSelfEntry(long long tournamentCode, long long registrationCode);
    bool RemoveTournamentEntries(long long tournamentCode);
    void ClearAllRegistrations();
    void IncrOpenedTablesCount(long long tournamentCode) { ++m_mapOpenedTables[tournamentCode]; }
    void DecrOpenedTablesCount(long long tournamentCode);
    int GetOpenedTablesCount(long long tournamentCode) const;
    bool HasClosedTables(long long tournamentCode) const;
    bool HasActiveEntryFromSattelite(long long tournamentCode) const;
    int GetUnregDisallowedCount(long long tournamentCode) const;

private:
    using TEntries = std::vector<std::unique_ptr<ITournamentSelfEntry>>;
    const TEntries* Find(long long tournamentCode) const;

    std::map<long long, TEntries> m_mapRegistrations;
    std::map<long long, int> m_mapOpenedTables;
};
