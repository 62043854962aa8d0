// Regulation and report requests that their handlers build themselves,
// checked in the frames the loopback game server receives.
#include "notifications/DataObjects/SendDataClasses.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"

#include "channel/captcha_resolution_request.pb.h"
#include "channel/geolocationcompliance/geo_data_request.pb.h"
#include "channel/rate_the_app_user_action_event.pb.h"
#include "channel/reality_check_request.pb.h"
#include "channel/set_weekly_game_time_limit_request.pb.h"
#include "channel/settings/set_player_settings_mode_request.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

class ComplianceRequestsTest : public CPeerHandlerFixture
{
protected:
    template <class TData>
    CPokerSharedPointer<TData> Make()
    {
        return CPokerSharedPointer<TData>(TData::Construct(EPM_LOBBY_WIDGET, 0));
    }
    template <class TMessage>
    std::vector<TMessage> Await(int classId, size_t count = 1)
    {
        EXPECT_TRUE(WaitUntil([&] { return ReceivedByPeer<TMessage>(classId).size() >= count; }, 10000)) << classId;
        return ReceivedByPeer<TMessage>(classId);
    }
};

} // namespace

TEST_F(ComplianceRequestsTest, RequestsCarryExactlyTheirFields)
{
    ASSERT_TRUE(StartConnected());
    auto reality = Make<CPokerSendRealityCheckRequest>();
    reality->SetServerDialogID("dlg-9");
    reality->SetStopPlaying(true);
    m_pHandler->SendData(reality);
    auto rate = Make<CSendRateTheAppUserActionEvent>();
    rate->SetRTAClientAction(gen::RTA_PLAYER_RATED);
    m_pHandler->SendData(rate);
    auto captcha = Make<CSendCaptchaResolutionRequest>();
    captcha->SetAnswerSeconds(14);
    captcha->SetCaptchaState(gen::CRS_NON_MODAL_RESOLVED);
    captcha->SetCaptchaID(5005);
    m_pHandler->SendData(captcha);
    // An empty captcha object sends nothing.
    EXPECT_FALSE(m_pHandler->SendCaptchaResolutionRequest(CPokerSharedPointer<RIraviShareCommunication>()));
    auto mode = Make<CSendPlayerChangeSettingsModeRequest>();
    mode->SetPlayerSettingsMode(gen::EPSM_GRINDER_MODE);
    m_pHandler->SendData(mode);
    auto limit = Make<CSendSetWeeklyGameTimeLimitRequest>();
    limit->SetTimeLimitInSeconds(0);
    m_pHandler->SendData(limit);
    auto geo = Make<CSendGeoDataRequest>();
    geo->SetGeoData("geo-blob");
    m_pHandler->SendData(geo);

    const auto realities = Await<gen::RealityCheckRequest>(60604);
    EXPECT_EQ(realities.at(0).dialog_id(), "dlg-9");
    EXPECT_TRUE(realities.at(0).is_stop_playing());
    EXPECT_EQ(Await<gen::RateTheAppUserActionEvent>(92011).at(0).action(), gen::RTA_PLAYER_RATED);
    const auto captchas = Await<gen::CaptchaResolutionRequest>(60621);
    ASSERT_EQ(captchas.size(), 1u);
    EXPECT_EQ(captchas[0].resolution_time(), 14);
    EXPECT_EQ(captchas[0].resolution_state(), gen::CRS_NON_MODAL_RESOLVED);
    EXPECT_EQ(captchas[0].captcha_id(), 5005);
    EXPECT_EQ(Await<gen::SetPlayerSettingsModeRequest>(60189).at(0).player_settings_mode(), gen::EPSM_GRINDER_MODE);
    const auto limits = Await<gen::SetWeeklyGameTimeLimitRequest>(60641);
    ASSERT_TRUE(limits.at(0).has_time_limit_seconds());
    EXPECT_EQ(limits.at(0).time_limit_seconds(), 0);
    EXPECT_EQ(Await<gen::GeoDataRequest>(60821).at(0).geo_data(), "geo-blob");
}
