#pragma once

#include "PokerCommon/Core/CPokerSharedReadData.h"

// Asks the main lobby which module it shows; the lobby fills it in place.
class CPokerMainLobbySelectedModuleReadData : public CPokerSharedReadData
{
public:
    static CPokerMainLobbySelectedModuleReadData* Construct(EPokerReadData id, EPokerModules type,
                                                            unsigned long long code)
    {
        return new CPokerMainLobbySelectedModuleReadData(id, type, code);
    }
    static void Destruct(CPokerMainLobbySelectedModuleReadData* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerMainLobbySelectedModuleReadData"; }

    EPokerModules GetSelectedModule() const { return m_eSelectedModule; }
    void SetSelectedModule(EPokerModules module) { m_eSelectedModule = module; }

protected:
    CPokerMainLobbySelectedModuleReadData(EPokerReadData id, EPokerModules type, unsigned long long code)
        : CPokerSharedReadData(id, type, code)
    {
    }

private:
    EPokerModules m_eSelectedModule = EPM_UNKNOWN;
};
