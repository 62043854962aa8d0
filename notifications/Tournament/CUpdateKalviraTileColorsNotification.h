#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "notifications/Tournament/SKalviraTextColorData.h"

// New tile text colours of one colours file URL.
class CUpdateKalviraTileColorsNotification : public CPokerSharedNotification
{
public:
    static CUpdateKalviraTileColorsNotification* Construct(EPokerNotifications id, EPokerModules type,
                                                           unsigned long long code)
    {
        return new CUpdateKalviraTileColorsNotification(id, type, code);
    }
    static void Destruct(CUpdateKalviraTileColorsNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CUpdateKalviraTileColorsNotification"; }

    const SKalviraTextColorData& GetKalviraTextColorData() const { return m_Data; }
    void SetKalviraTextColorData(const SKalviraTextColorData& data) { m_Data = data; }
    const std::string& GetUrl() const { return m_sUrl; }
    void SetUrl(const std::string& url) { m_sUrl = url; }

protected:
    CUpdateKalviraTileColorsNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    SKalviraTextColorData m_Data;
    std::string m_sUrl;
};
