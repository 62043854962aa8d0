#pragma once

#include "PokerCommon/Core/CPokerSharedReadData.h"

// Asks a closed module whether it may be destroyed now (read-data 75).
class CPokerReadReadyToDestroy : public CPokerSharedReadData
{
public:
    static CPokerReadReadyToDestroy* Construct(EPokerModules type, unsigned long long code) { return new CPokerReadReadyToDestroy(type, code); }
    static void Destruct(CPokerReadReadyToDestroy* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerReadReadyToDestroy"; }

    bool GetReady() const { return m_bReady; }
    void SetReady(bool value) { m_bReady = value; }

protected:
    CPokerReadReadyToDestroy(EPokerModules type, unsigned long long code) : CPokerSharedReadData(EPRD_READY_TO_DESTROY, type, code) {}

private:
    bool m_bReady = false;
};
