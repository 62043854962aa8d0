#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"

// Adds or removes an extra QML file selector.
class CResourceExtraSelectorNotification : public CPokerSharedNotification
{
public:
    static CResourceExtraSelectorNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CResourceExtraSelectorNotification(id, type, code);
    }
    static void Destruct(CResourceExtraSelectorNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CResourceExtraSelectorNotification"; }

    const std::string& GetSelectorName() const { return m_sSelectorName; }
    void SetSelectorName(const std::string& value) { m_sSelectorName = value; }
    bool GetRemove() const { return m_bRemove; }
    void SetRemove(bool value) { m_bRemove = value; }

protected:
    CResourceExtraSelectorNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    std::string m_sSelectorName;
    bool m_bRemove = false;
};
