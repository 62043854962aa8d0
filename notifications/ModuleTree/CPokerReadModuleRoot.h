#pragma once

#include "PokerCommon/Core/CPokerSharedReadData.h"

class QObject;

// Asks the main lobby for its QML root and its lobby data root (read-data 64);
// a dialog manager also asks the window that owns it who that window is.
class CPokerReadModuleRoot : public CPokerSharedReadData
{
public:
    static CPokerReadModuleRoot* Construct(EPokerModules type, unsigned long long code) { return new CPokerReadModuleRoot(type, code); }
    static void Destruct(CPokerReadModuleRoot* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerReadModuleRoot"; }

    QObject* GetRoot() const { return m_pRoot; }
    void SetRoot(QObject* value) { m_pRoot = value; }
    QObject* GetMainLobbyDataRoot() const { return m_pMainLobbyDataRoot; }
    void SetMainLobbyDataRoot(QObject* value) { m_pMainLobbyDataRoot = value; }
    int GetRootForModuleType() const { return m_iRootForModuleType; }
    void SetRootForModuleType(int value) { m_iRootForModuleType = value; }
    int GetInitialModuleType() const { return m_iInitialModuleType; }
    void SetInitialModuleType(int value) { m_iInitialModuleType = value; }
    // The answering window.
    int GetModuleType() const { return m_iModuleType; }
    void SetModuleType(int value) { m_iModuleType = value; }
    unsigned long long GetModuleCode() const { return m_ullModuleCode; }
    void SetModuleCode(unsigned long long value) { m_ullModuleCode = value; }
    long long GetTournamentCode() const { return m_llTournamentCode; }
    void SetTournamentCode(long long value) { m_llTournamentCode = value; }
    long long GetSessionCode() const { return m_llSessionCode; }
    void SetSessionCode(long long value) { m_llSessionCode = value; }

protected:
    CPokerReadModuleRoot(EPokerModules type, unsigned long long code) : CPokerSharedReadData(EPRD_MODULE_ROOT, type, code) {}

private:
    QObject* m_pRoot = nullptr;
    QObject* m_pMainLobbyDataRoot = nullptr;
    int m_iRootForModuleType = 0;
    int m_iInitialModuleType = 0;
    int m_iModuleType = 0;
    unsigned long long m_ullModuleCode = 0;
    long long m_llTournamentCode = 0;
    long long m_llSessionCode = 0;
};
