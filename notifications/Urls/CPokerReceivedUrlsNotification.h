#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Records/SUrlPack.h"

// The URLs of the URL ids one module asked for.
class CPokerReceivedUrlsNotification : public CPokerSharedNotification
{
public:
    static constexpr EPokerNotifications kId = EPokerNotifications(22);

    CPokerReceivedUrlsNotification() : CPokerSharedNotification(kId, EPokerModules(0), 0) {}

    std::string GetNotificationIDStr() const override { return "CPokerReceivedUrlsNotification"; }

    EPokerModules GetModuleId() const { return m_eModuleId; }
    void SetModuleId(EPokerModules module) { m_eModuleId = module; }
    long long GetModuleCode() const { return m_llModuleCode; }
    void SetModuleCode(long long code) { m_llModuleCode = code; }
    const UrlPacksById& GetUrlMap() const { return m_mapUrls; }
    void SetUrlMap(const UrlPacksById& urls) { m_mapUrls = urls; }

private:
    EPokerModules m_eModuleId = EPokerModules(0);
    long long m_llModuleCode = 0;
    UrlPacksById m_mapUrls;
};

// Tells every module to ask for its URLs again (after a language change).
class CUrlsUpdateRequiredNotification : public CPokerSharedNotification
{
public:
    static constexpr EPokerNotifications kId = EPokerNotifications(21);

    CUrlsUpdateRequiredNotification() : CPokerSharedNotification(kId, EPokerModules(0), 0) {}

    std::string GetNotificationIDStr() const override { return "CUrlsUpdateRequiredNotification"; }
};
