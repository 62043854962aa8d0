#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"

// The end of a file upload, with the request id handed in and the outcome.
class CUploadFileResponseNotification : public CPokerSharedNotification
{
public:
    static CUploadFileResponseNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CUploadFileResponseNotification(id, type, code);
    }
    static void Destruct(CUploadFileResponseNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CUploadFileResponseNotification"; }

    const std::string& GetRequestId() const { return m_sRequestId; }
    void SetRequestId(const std::string& value) { m_sRequestId = value; }
    int GetErrorId() const { return m_iErrorId; }
    void SetErrorId(int value) { m_iErrorId = value; }
    int GetHttpStatus() const { return m_iHttpStatus; }
    void SetHttpStatus(int value) { m_iHttpStatus = value; }

protected:
    CUploadFileResponseNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    std::string m_sRequestId;
    int m_iErrorId = 0;
    int m_iHttpStatus = 0;
};
