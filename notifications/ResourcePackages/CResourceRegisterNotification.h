#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Helpers/EPokerServices.h"

// Asks the GUI companion to register or unregister a resource package file. A registration must carry the package's checksum from the manifest.
class CResourceRegisterNotification : public CPokerSharedNotification
{
public:
    static CResourceRegisterNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CResourceRegisterNotification(id, type, code);
    }
    static void Destruct(CResourceRegisterNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CResourceRegisterNotification"; }

    const std::wstring& GetResourcePath() const { return m_sResourcePath; }
    void SetResourcePath(const std::wstring& value) { m_sResourcePath = value; }
    bool GetUnregister() const { return m_bUnregister; }
    void SetUnregister(bool value) { m_bUnregister = value; }
    EPokerServices GetDownloaderType() const { return m_eDownloaderType; }
    void SetDownloaderType(EPokerServices value) { m_eDownloaderType = value; }
    const std::string& GetExpectedChecksum() const { return m_sExpectedChecksum; }
    void SetExpectedChecksum(const std::string& value) { m_sExpectedChecksum = value; }

protected:
    CResourceRegisterNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    std::wstring m_sResourcePath;
    bool m_bUnregister = false;
    EPokerServices m_eDownloaderType = EPokerServices(0);
    std::string m_sExpectedChecksum;
};
