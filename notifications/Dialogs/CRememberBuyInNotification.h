#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

// The buy chips dialog's remembered buy-in (626): whether the player asked to
// remember it, and the amount.
class CRememberBuyInNotification : public CPokerSharedNotification
{
public:
    static CRememberBuyInNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CRememberBuyInNotification(id, type, code);
    }
    static void Destruct(CRememberBuyInNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CRememberBuyInNotification"; }

    bool GetRemember() const { return m_bRemember; }
    void SetRemember(bool remember) { m_bRemember = remember; }
    double GetAmount() const { return m_dAmount; }
    void SetAmount(double amount) { m_dAmount = amount; }

protected:
    CRememberBuyInNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    bool m_bRemember = false;
    double m_dAmount = 0;
};
