#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Helpers/EPokerServices.h"

// The outcome of a package (un)registration on the GUI thread.
class CExternalResourceRegisteredNotification : public CPokerSharedNotification
{
public:
    static CExternalResourceRegisteredNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CExternalResourceRegisteredNotification(id, type, code);
    }
    static void Destruct(CExternalResourceRegisteredNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CExternalResourceRegisteredNotification"; }

    EPokerServices GetDownloaderType() const { return m_eDownloaderType; }
    void SetDownloaderType(EPokerServices value) { m_eDownloaderType = value; }
    const std::string& GetRccName() const { return m_sRccName; }
    void SetRccName(const std::string& value) { m_sRccName = value; }
    bool GetUnregister() const { return m_bUnregister; }
    void SetUnregister(bool value) { m_bUnregister = value; }
    bool GetSucceeded() const { return m_bSucceeded; }
    void SetSucceeded(bool value) { m_bSucceeded = value; }

protected:
    CExternalResourceRegisteredNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    EPokerServices m_eDownloaderType = EPokerServices(0);
    std::string m_sRccName;
    bool m_bUnregister = false;
    bool m_bSucceeded = true;
};
