#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "notifications/FileUpload/SRequestUploadFileData.h"

// Asks the GUI companion to post a local file as a multipart form.
class CRequestUploadFileNotification : public CPokerSharedNotification
{
public:
    static CRequestUploadFileNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CRequestUploadFileNotification(id, type, code);
    }
    static void Destruct(CRequestUploadFileNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CRequestUploadFileNotification"; }

    const SRequestUploadFileData& GetUploadData() const { return m_UploadData; }
    void SetUploadData(const SRequestUploadFileData& value) { m_UploadData = value; }

protected:
    CRequestUploadFileNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    SRequestUploadFileData m_UploadData;
};
