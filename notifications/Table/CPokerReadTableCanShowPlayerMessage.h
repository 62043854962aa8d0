#pragma once

#include "PokerCommon/Core/CPokerSharedReadData.h"

// Asks a table window whether it can show a player message now (read-data 67).
class CPokerReadTableCanShowPlayerMessage : public CPokerSharedReadData
{
public:
    static CPokerReadTableCanShowPlayerMessage* Construct(EPokerModules type, unsigned long long code) { return new CPokerReadTableCanShowPlayerMessage(type, code); }
    static void Destruct(CPokerReadTableCanShowPlayerMessage* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerReadTableCanShowPlayerMessage"; }

    bool GetCanShow() const { return m_bCanShow; }
    void SetCanShow(bool value) { m_bCanShow = value; }

protected:
    CPokerReadTableCanShowPlayerMessage(EPokerModules type, unsigned long long code) : CPokerSharedReadData(EPRD_TABLE_CAN_SHOW_PLAYER_MESSAGE, type, code) {}

private:
    bool m_bCanShow = false;
};
