// The server's clock and the casino's time zone.
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"
#include "PokerCommon/CommandHandlers/Session/SessionHandlerSupport.h"
#include "notifications/Downtime/CServerTimeNotification.h"

#include "publisher/server_time_push.pb.h"

#include <chrono>
#include <cstdlib>

namespace gen = ::com::corvalde::poker::protocols::generated;
using namespace SessionHandlers;

namespace {

bool SameServerTime(const SServerTime& a, const SServerTime& b)
{
    return a.m_llTimeDiff == b.m_llTimeDiff && a.m_llTimeAdjust == b.m_llTimeAdjust &&
           a.m_sTimeZoneAbbreviation == b.m_sTimeZoneAbbreviation && a.m_sTimeZoneName == b.m_sTimeZoneName &&
           a.m_bApplyEbsOffset == b.m_bApplyEbsOffset;
}

} // namespace

// Whether a clock difference (seconds) is worth a warning. No configured
// allowance (below 0) means no warning; the product is taken in 64 bits.
bool ServerTimeDifferenceTooLarge(long long differenceSeconds, int allowedMinutes)
{
    if (allowedMinutes < 0)
        return false;
    return std::llabs(differenceSeconds) > static_cast<long long>(allowedMinutes) * 60;
}

void CPokerServerTimePushHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::ServerTimePush* body = BodyAs<gen::ServerTimePush>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    CPDataHolder store = central->GetDataHolder();
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    SServerTime time;
    time.m_llTimeDiff = body->db_time() / 1000 - now;
    time.m_llTimeAdjust = static_cast<long long>(body->casino_time_offset()) * 3600;
    time.m_sTimeZoneAbbreviation = body->casino_tz_abbreviation();
    time.m_sTimeZoneName = body->casino_tz_name();
    time.m_bApplyEbsOffset = body->apply_ebs_offset();
    if (!SameServerTime(time, store->GetServerTime())) {
        store->SetServerTime(time);
        CPokerSharedPointer<CServerTimeNotification> notification(
            CServerTimeNotification::Construct(EPN_SERVER_TIME, EPokerModules(0), 0));
        notification->SetTimeDiff(int(time.m_llTimeDiff));
        notification->SetTimeAdjust(int(time.m_llTimeAdjust));
        notification->SetTimeZoneAbbreviation(time.m_sTimeZoneAbbreviation);
        notification->SetTimeZoneName(time.m_sTimeZoneName);
        notification->SetServerTimeShown(store->IsServerTimeShown());
        Notify(notification);
    }
    CSessionStateData& state = store->GetSessionState();
    if (Config().GetValueAsBool("block_client_if_client_server_time_difference", false) &&
        !state.GetLocalServerTimeCheck()) {
        state.SetLocalServerTimeCheck(true);
        const int allowed = Config().GetValueAsInt("local_server_time_allowed_diff_in_minutes", -1);
        if (ServerTimeDifferenceTooLarge(time.m_llTimeDiff, allowed)) {
            auto dialog = MakeDialog(2033);
            central->CalculateDialogPosition(Up(dialog));
            dialog->SetDialogText("local_server_time_diff_err_txt");
            dialog->SetModality(3);
            central->NotifyDialogManager(Up(dialog));
        }
    }
}
