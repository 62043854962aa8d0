#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "notifications/ResourcePackages/ERequestDownloadType.h"

// Asks the GUI companion to download a file into a folder.
class CRequestDownloadResourceNotification : public CPokerSharedNotification
{
public:
    static CRequestDownloadResourceNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CRequestDownloadResourceNotification(id, type, code);
    }
    static void Destruct(CRequestDownloadResourceNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CRequestDownloadResourceNotification"; }

    const std::string& GetDownloadUrl() const { return m_sDownloadUrl; }
    void SetDownloadUrl(const std::string& value) { m_sDownloadUrl = value; }
    const std::string& GetStoreDir() const { return m_sStoreDir; }
    void SetStoreDir(const std::string& value) { m_sStoreDir = value; }
    ERequestDownloadType GetRequestType() const { return m_eRequestType; }
    void SetRequestType(ERequestDownloadType value) { m_eRequestType = value; }

protected:
    CRequestDownloadResourceNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    std::string m_sDownloadUrl;
    std::string m_sStoreDir;
    ERequestDownloadType m_eRequestType = ERDT_UNKNOWN;
};
