#pragma once

#include "PokerCommon/Core/CPokerSharedReadData.h"

class QObject;

// Asks the main lobby for its QML root and its lobby data root (read-data 64).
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

protected:
    CPokerReadModuleRoot(EPokerModules type, unsigned long long code) : CPokerSharedReadData(EPRD_MODULE_ROOT, type, code) {}

private:
    QObject* m_pRoot = nullptr;
    QObject* m_pMainLobbyDataRoot = nullptr;
};
