#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "notifications/ResourcePackages/ERequestDownloadType.h"

// The end of a resource download: the stored file, or the failure.
class CDownloadResourceResponseNotification : public CPokerSharedNotification
{
public:
    static CDownloadResourceResponseNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CDownloadResourceResponseNotification(id, type, code);
    }
    static void Destruct(CDownloadResourceResponseNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CDownloadResourceResponseNotification"; }

    const std::wstring& GetFilePath() const { return m_sFilePath; }
    void SetFilePath(const std::wstring& value) { m_sFilePath = value; }
    const std::string& GetDownloadUrl() const { return m_sDownloadUrl; }
    void SetDownloadUrl(const std::string& value) { m_sDownloadUrl = value; }
    ERequestDownloadType GetRequestType() const { return m_eRequestType; }
    void SetRequestType(ERequestDownloadType value) { m_eRequestType = value; }
    bool GetSucceeded() const { return m_bSucceeded; }
    void SetSucceeded(bool value) { m_bSucceeded = value; }
    int GetErrorId() const { return m_iErrorId; }
    void SetErrorId(int value) { m_iErrorId = value; }
    const std::string& GetErrorString() const { return m_sErrorString; }
    void SetErrorString(const std::string& value) { m_sErrorString = value; }

protected:
    CDownloadResourceResponseNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    std::wstring m_sFilePath;
    std::string m_sDownloadUrl;
    ERequestDownloadType m_eRequestType = ERDT_UNKNOWN;
    bool m_bSucceeded = true;
    int m_iErrorId = 0;
    std::string m_sErrorString;
};
