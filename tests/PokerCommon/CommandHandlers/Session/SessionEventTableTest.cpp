// One frame of the loopback server per case, each for another session
// handler, and the notification, dialog, store change or flow step it makes.
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/Helpers/SessionTime.h"
#include "notifications/Session/SessionMessages.h"
#include "tests/PokerCommon/CommandHandlers/Session/SessionHandlerFixture.h"

#include "channel/aams_external_codes_event.pb.h"
#include "channel/authorize_response.pb.h"
#include "channel/cgt/submit_vqs_dialog_response.pb.h"
#include "channel/change_language_response.pb.h"
#include "channel/change_nickname_event.pb.h"
#include "channel/change_nickname_response.pb.h"
#include "channel/close_vqs_dialog_event.pb.h"
#include "channel/extended_session_timer_event.pb.h"
#include "channel/fun_balance_reset_response.pb.h"
#include "channel/gambling_session_data.pb.h"
#include "channel/game_play_allowed_event.pb.h"
#include "channel/get_poker_temporary_token_response.pb.h"
#include "channel/nickname_changed_event.pb.h"
#include "channel/pending_events_notification_event.pb.h"
#include "channel/player_logged_out_event.pb.h"
#include "channel/postlogin/post_login_message_event.pb.h"
#include "channel/quick_deposit_configuration_event.pb.h"
#include "channel/reality_check_event.pb.h"
#include "channel/regulation_game_time_limit_event.pb.h"
#include "channel/responsible_games_session_response.pb.h"
#include "channel/rg/panic_button_configuration_event.pb.h"
#include "channel/rg/responsible_gaming_dialog_event.pb.h"
#include "channel/rg/rg_confirm_pending_deposit_limits_event.pb.h"
#include "channel/rg/terminate_gambling_session_response.pb.h"
#include "channel/self_exclusion_data.pb.h"
#include "channel/set_weekly_game_time_limit_event.pb.h"
#include "channel/set_weekly_game_time_limit_response.pb.h"
#include "channel/settings/set_player_settings_mode_response.pb.h"
#include "channel/show_captcha_event.pb.h"
#include "channel/side_games_allowed_response.pb.h"
#include "channel/wqm_get_waiting_messages_response.pb.h"

#include <functional>
#include <memory>

class SessionEventTableTest;

struct SEventCase
{
    const char* name;
    int classId;
    std::function<std::unique_ptr<::google::protobuf::Message>()> message;
    std::function<void(SessionEventTableTest&)> check;
    std::function<void(SessionEventTableTest&)> prepare = nullptr;
};

class SessionEventTableTest : public CSessionHandlerFixture, public ::testing::WithParamInterface<SEventCase>
{
public:
    using CSessionHandlerFixture::Called;
    using CSessionHandlerFixture::Received;
    using CSessionHandlerFixture::Settle;
    using CSessionHandlerFixture::WaitCalled;
    using CSessionHandlerFixture::Find;
    using CSessionHandlerFixture::Push;

    CTestTopModule* Lobby() { return lobby; }
    CTestTopModule* Manager() { return manager; }
    CPDataHolder Store() { return m_pHandler->GetDataHolder(); }
    CCommonHandler* Central() { return m_pHandler; }
    SSessionFlow& Flow() { return m_flow; }
    void Reinstall() { Install(); }
    // A dialog request of `type` that reached the dialog manager.
    CCreatePokerDialogNotification* ManagerDialog(int type)
    {
        CCreatePokerDialogNotification* found = nullptr;
        WaitUntil([&] {
            for (size_t i = 0; (found = Find<CCreatePokerDialogNotification>(manager, 592, i)); ++i)
                if (found->GetDialogId() == EPokerModules(type))
                    return true;
            return false;
        });
        return found;
    }
};

namespace {

template <class T>
std::unique_ptr<::google::protobuf::Message> Msg(std::function<void(T&)> fill = nullptr)
{
    auto message = std::make_unique<T>();
    if (fill)
        fill(*message);
    return message;
}

void Amount(gen::BigDecimal* amount, long long hundredths)
{
    amount->set_val(hundredths);
    amount->set_scale(2);
}

// clang-format off
const SEventCase kCases[] = {
    {"PlayerRecap", 540,
     [] { return Msg<gen::PostLoginMessageEvent>([](auto& m) {
         m.set_post_login_message_type(gen::PLMT_PLAYER_RECAP);
         auto* refund = m.add_player_recap_info();
         refund->set_winning_source_type(gen::WST_REAL_CASH_BE);
         auto* win = m.add_player_recap_info();
         win->set_winning_source_type(gen::WST_TOURNAMENT_WIN);
         auto* prize = win->add_player_message_params();
         prize->set_key("[prize]");
         prize->set_type(gen::STRING);
         prize->set_text("Sunday");
         m.add_player_recap_info()->set_winning_source_type(gen::WST_UNKNOWN);
     }); },
     [](SessionEventTableTest& t) {
         auto* dialog = t.Received<CCreatePokerDialogNotification>(t.Lobby(), 592);
         ASSERT_NE(dialog, nullptr);
         EXPECT_EQ(dialog->GetDialogId(), EPokerModules(2043));
         auto* data = dynamic_cast<CPlayerRecapDialogNotificationData*>(dialog->GetDialogNotificationData().get());
         ASSERT_NE(data, nullptr);
         const auto& groups = data->GetPlayerRecapDialogData().m_mapWinnings;
         ASSERT_EQ(groups.size(), 2u);
         EXPECT_EQ(groups.begin()->first, 1);
         EXPECT_EQ(groups.at(1).front().m_vecParams.front(), (std::pair<std::string, std::string>{"@prize", "Sunday"}));
         EXPECT_EQ(groups.at(2).front().m_sTextId, "player_recap_moderator_refund_txt");
     }},
    {"WrongTablePassword", 10014,
     [] { return Msg<gen::AuthorizeResponse>([](auto& m) { m.set_error_code(3); }); },
     [](SessionEventTableTest& t) {
         auto* dialog = t.Received<CPokerShowLobbyDialog>(t.Lobby(), 42);
         ASSERT_NE(dialog, nullptr);
         EXPECT_EQ(dialog->GetDialogText(), "txt_poker_tournament_invalid_password");
     }},
    {"AuthorizedKnownTable", 10014,
     [] { return Msg<gen::AuthorizeResponse>([](auto& m) {
         m.set_error_code(0);
         m.set_container_code(5);
         m.set_player_metadata(R"({"clientTrackingID":"T7"})");
     }); },
     [](SessionEventTableTest& t) { EXPECT_TRUE(t.WaitCalled("ProcessAuthorizedTable")); },
     [](SessionEventTableTest& t) {
         CPokerSharedPointer<CCashTable> table(new CCashTable());
         table->SetTableCode(5);
         t.Store()->SetTable(5, table);
     }},
    {"GamblingSession", 10097,
     [] { return Msg<gen::GamblingSessionData>([](auto& m) { Amount(m.mutable_total_bet(), 1250); }); },
     [](SessionEventTableTest& t) {
         t.Settle();
         const SGamblingSessionData data = t.Store()->GetSessionState().GetGamblingSessionData();
         EXPECT_TRUE(data.m_bReceived);
         EXPECT_FALSE(data.m_sTotalBet.empty());
         EXPECT_TRUE(data.m_sTotalWin.empty());
         EXPECT_EQ(data.m_llRemainingDuration, 0);
     }},
    {"SelfExclusion", 10098,
     [] { return Msg<gen::SelfExclusionData>([](auto& m) { m.set_error_code(0); }); },
     [](SessionEventTableTest& t) {
         auto* note = t.Received<CSelfExclusionDataNotification>(t.Lobby(), 840);
         ASSERT_NE(note, nullptr);
         EXPECT_TRUE(note->GetSelfExclusionData().m_bReceived);
         EXPECT_FALSE(note->GetSelfExclusionData().m_bIsBlocked);
         EXPECT_TRUE(t.Store()->GetSessionState().GetSelfExclusionData().m_bReceived);
     }},
    {"SideGameRefused", 60010,
     [] { return Msg<gen::SideGamesAllowedResponse>([](auto& m) {
         m.set_error_code(2731);
         m.set_game_code("slots");
         m.set_end_time_offset(90000);
     }); },
     [](SessionEventTableTest& t) {
         auto* dialog = t.Received<CPrecreatePokerDialogNotification>(t.Lobby(), 595);
         ASSERT_NE(dialog, nullptr);
         EXPECT_EQ(dialog->GetDialogText(), "common_error_rg_sidegames_notallowed_automatic");
         EXPECT_EQ(dialog->GetTags().at("1"), "90");
         auto* note = t.Received<CSideGamesAllowedNotification>(t.Lobby(), 25);
         ASSERT_NE(note, nullptr);
         EXPECT_EQ(note->GetErrorCode(), 2731);
     }},
    {"MiniGameRefusedWithoutText", 60010,
     [] { return Msg<gen::SideGamesAllowedResponse>([](auto& m) {
         m.set_error_code(9999);
         m.set_game_code("miniGames_x");
     }); },
     [](SessionEventTableTest& t) {
         auto* note = t.Received<CSideGamesAllowedNotification>(t.Lobby(), 25);
         ASSERT_NE(note, nullptr);
         EXPECT_EQ(note->GetErrorText(), "txt_dialog_error_by_code_60010_9999");
         t.Settle();
         EXPECT_EQ(t.Find<CPrecreatePokerDialogNotification>(t.Lobby(), 595), nullptr);
     }},
    {"PlayMoneyReset", 60030,
     [] { return Msg<gen::FunBalanceResetResponse>([](auto& m) {
         m.set_error_code(0);
         Amount(m.mutable_balance(), 100000);
     }); },
     [](SessionEventTableTest& t) {
         auto* dialog = t.Received<CPokerShowLobbyDialog>(t.Lobby(), 42);
         ASSERT_NE(dialog, nullptr);
         EXPECT_EQ(dialog->GetDialogText(), "txt_fun_balance_reset_text");
         EXPECT_FALSE(dialog->GetDialogTag("1").empty());
         EXPECT_EQ(t.Store()->GetFunBalance(), 100000);
     }},
    {"SessionExtensionApproved", 60053,
     [] { return Msg<gen::ResponsibleGamesSessionResponse>([](auto& m) { m.set_approved(true); }); },
     [](SessionEventTableTest& t) {
         auto* note = t.Received<CRGSessionExtendedNotification>(t.Lobby(), 733);
         ASSERT_NE(note, nullptr);
         EXPECT_TRUE(note->IsApproved());
         EXPECT_TRUE(t.Called("ShowRGamingSessionExtendedDialog"));
     }},
    {"QuickDeposit", 60060,
     [] { return Msg<gen::QuickDepositConfigurationEvent>([](auto& m) {
         m.set_enabled(true);
         Amount(m.mutable_threshold_amount(), 2000);
         m.set_open_login_window(true);
     }); },
     [](SessionEventTableTest& t) {
         EXPECT_TRUE(t.WaitCalled("CheckQuickDeposit"));
         EXPECT_TRUE(t.Store()->GetQDEnabled());
         EXPECT_EQ(t.Store()->GetQDTreshHold(), 2000);
         EXPECT_TRUE(t.Store()->GetQDOpenWindowAfterLogin());
     }},
    {"GamblingSessionEndConfirmation", 60084,
     [] { return Msg<gen::TerminateGamblingSessionResponse>([](auto& m) {
         m.set_error_code(0);
         m.set_show_confirmation_dialog(true);
         m.set_message("end it?");
     }); },
     [](SessionEventTableTest& t) {
         auto* dialog = t.ManagerDialog(2130);
         ASSERT_NE(dialog, nullptr);
         EXPECT_EQ(dialog->GetButtonMask(), 6);
         EXPECT_EQ(dialog->GetCallToActionButton(), 2);
         EXPECT_EQ(dialog->GetDialogText(), "end it?");
     }},
    {"ServerLoggedThePlayerOut", 60114,
     [] { return Msg<gen::PlayerLoggedOutEvent>([](auto& m) { m.set_reason(2); }); },
     [](SessionEventTableTest& t) {
         EXPECT_TRUE(t.WaitCalled("HandleLogOut"));
         EXPECT_FALSE(t.Store()->IsLoggedIn());
         EXPECT_FALSE(t.Central()->IsLoggedIn());
     },
     [](SessionEventTableTest& t) {
         t.Store()->SetLoggedIn(true);
         t.Central()->SetLoggedIn(true);
     }},
    {"ChooseNickname", 60122,
     [] { return Msg<gen::ChangeNicknameEvent>([](auto& m) {
         m.set_current_nickname("old");
         m.set_proposed_nickname("new");
         m.set_choose_location(true);
     }); },
     [](SessionEventTableTest& t) {
         auto* note = t.Received<CChangeNicknameEventNotification>(t.Lobby(), 167);
         ASSERT_NE(note, nullptr);
         EXPECT_EQ(note->GetProposedNickName(), "new");
         EXPECT_TRUE(note->GetChoseLocation());
     },
     [](SessionEventTableTest& t) {
         t.Flow().CheckIfChangeNicknamePossible = [] { return true; };
         t.Reinstall();
     }},
    {"NicknameChanged", 60124,
     [] { return Msg<gen::ChangeNicknameResponse>([](auto& m) { m.set_error_message("ignored"); }); },
     [](SessionEventTableTest& t) {
         auto* note = t.Received<CChangeNicknameSuccessNotification>(t.Lobby(), 170);
         ASSERT_NE(note, nullptr);
         EXPECT_EQ(note->GetNewNickname(), "Ace2");
         EXPECT_EQ(note->GetCurrentNickname(), "Ace");
         EXPECT_EQ(t.Store()->GetNickname(), "Ace2");
         EXPECT_EQ(t.Store()->GetSessionState().GetNewNickname(), "");
     },
     [](SessionEventTableTest& t) {
         t.Store()->GetSessionState().SetNewNickname("Ace2");
         t.Store()->GetSessionState().SetCurrentNickname("Ace");
     }},
    {"NicknameRefused", 60124,
     [] { return Msg<gen::ChangeNicknameResponse>([](auto& m) {
         m.set_error_code(12);
         m.set_error_message("taken");
     }); },
     [](SessionEventTableTest& t) {
         auto* note = t.Received<CChangeNicknameFailNotification>(t.Lobby(), 171);
         ASSERT_NE(note, nullptr);
         EXPECT_EQ(note->GetErrorCode(), 12);
         EXPECT_EQ(note->GetErrorString(), "taken");
     }},
    {"PendingEvents", 60126, [] { return Msg<gen::PendingEventsNotificationEvent>(); },
     [](SessionEventTableTest& t) {
         auto* dialog = t.ManagerDialog(2089);
         ASSERT_NE(dialog, nullptr);
         EXPECT_EQ(dialog->GetDialogText(), "common_dialog_pending_event_text");
     }},
    {"PlayFrozen", 60127, [] { return Msg<gen::GamePlayAllowedEvent>(); },
     [](SessionEventTableTest& t) {
         auto* dialog = t.ManagerDialog(2022);
         ASSERT_NE(dialog, nullptr);
         EXPECT_EQ(dialog->GetDialogText(), "common_dialog_game_play_frozen");
     }},
    {"RegulatorCodes", 60156,
     [] { return Msg<gen::AamsExternalCodesEvent>([](auto& m) {
         m.set_container_code(77);
         auto* code = m.add_codes();
         code->set_type(7);
         code->set_code("ADM-1");
     }); },
     [](SessionEventTableTest& t) {
         EXPECT_TRUE(t.WaitCalled("UpdateAAMSCodes"));
         std::vector<std::string> codes;
         t.Store()->GetAamsCodes(77, codes);
         EXPECT_EQ(codes, std::vector<std::string>{"ADM-1"});
     }},
    {"PanicButtonConfiguration", 60172,
     [] { return Msg<gen::PanicButtonConfigurationEvent>([](auto& m) { m.set_enabled(true); }); },
     [](SessionEventTableTest& t) {
         auto* note = t.Received<CPanicButtonConfigurationNotification>(t.Lobby(), 90);
         ASSERT_NE(note, nullptr);
         EXPECT_TRUE(note->GetIsEnabled());
         EXPECT_TRUE(t.Store()->GetPanicButton());
     }},
    {"ExtendSessionDialog", 60175,
     [] { return Msg<gen::ResponsibleGamingDialogEvent>([](auto& m) {
         m.set_logout(false);
         m.set_message("extend?");
         m.add_session_time_extend(15);
     }); },
     [](SessionEventTableTest& t) { EXPECT_TRUE(t.WaitCalled("ShowRGamingExtendLogoutDialog")); }},
    {"NativeGameToken", 60186,
     [] { return Msg<gen::GetPokerTemporaryTokenResponse>([](auto& m) {
         m.set_error_code(0);
         m.set_token("TOK");
         m.set_request_id("casino_game_native");
     }); },
     [](SessionEventTableTest& t) {
         auto* note = t.Received<CPokerTempTokenNotification>(t.Lobby(), 320);
         ASSERT_NE(note, nullptr);
         EXPECT_EQ(note->GetTempToken(), "TOK");
         EXPECT_EQ(note->GetServiceType(), "Service Type Param Empty");
     }},
    {"SettingsModeRefused", 60190,
     [] { return Msg<gen::SetPlayerSettingsModeResponse>([](auto& m) { m.set_error_code(5); }); },
     [](SessionEventTableTest& t) { EXPECT_TRUE(t.WaitCalled("ShowRGamingErrorDialog")); }},
    {"LanguageChanged", 60203, [] { return Msg<gen::ChangeLanguageResponse>(); },
     [](SessionEventTableTest& t) {
         ASSERT_NE(t.Received<CPokerActiveLanguageChangeNotification>(t.Lobby(), 247), nullptr);
         EXPECT_TRUE(t.Called("RefreshAllUrls"));
         EXPECT_TRUE(t.Called("SendWebComponentClientPreferencesEvent"));
     }},
    {"WaitingLoginMessage", 60205,
     [] { return Msg<gen::WqmGetWaitingMessagesResponse>([](auto& m) {
         auto* entry = m.add_messages();
         entry->set_event_type("login");
         entry->set_lifetime(10);
         entry->set_message("welcome back");
         m.add_messages()->set_event_type("logout"); // incomplete: skipped
     }); },
     [](SessionEventTableTest& t) {
         EXPECT_TRUE(t.WaitCalled("OpenLogInOutMessageDialog"));
         EXPECT_TRUE(t.Store()->GetLogInOutMessagesData().CheckIfMessageTypeExists("login"));
         EXPECT_FALSE(t.Store()->GetLogInOutMessagesData().CheckIfMessageTypeExists("logout"));
     }},
    {"PendingDepositLimits", 60211,
     [] { return Msg<gen::RgConfirmPendingDepositLimitsEvent>([](auto& m) { m.set_message("limits"); }); },
     [](SessionEventTableTest& t) {
         auto* dialog = t.ManagerDialog(2099);
         ASSERT_NE(dialog, nullptr);
         EXPECT_EQ(dialog->GetButtonMask(), 0xC0000);
         EXPECT_EQ(dialog->GetModality(), 3);
     }},
    {"BackOfficeAnswered", 60217, [] { return Msg<gen::SubmitVqsDialogResponse>(); },
     [](SessionEventTableTest& t) { EXPECT_NE(t.Received<CCloseVqsDialogNotification>(t.Lobby(), 177), nullptr); }},
    {"FirstNickname", 60229,
     [] { return Msg<gen::NicknameChangedEvent>([](auto& m) {
         m.set_new_nickname("Ace");
         m.set_change_allowed(true);
         m.set_username("alice");
     }); },
     [](SessionEventTableTest& t) {
         auto* note = t.Received<COpenChangedNicknameWelcomePopup>(t.Lobby(), 175);
         ASSERT_NE(note, nullptr);
         EXPECT_TRUE(note->IsChangeAllowed());
         EXPECT_TRUE(t.Store()->GetSessionState().GetNicknameWelcomeRequested());
     }},
    {"ExtendedSessionTime", 60602,
     [] { return Msg<gen::ExtendedSessionTimerEvent>([](auto& m) { m.set_time_in_login_session(4321); }); },
     [](SessionEventTableTest& t) { EXPECT_TRUE(WaitUntil([] { return GetConnectedTime() == 4321; })); }},
    {"RealityCheckOpensAndServerCloses", 60603,
     [] { return Msg<gen::RealityCheckEvent>([](auto& m) {
         m.set_dialog_id("RC-1");
         m.set_message("an hour passed");
     }); },
     [](SessionEventTableTest& t) {
         auto* dialog = t.ManagerDialog(2109);
         ASSERT_NE(dialog, nullptr);
         EXPECT_EQ(dialog->GetDialogParameter("server_dialog_id"), "RC-1");
         EXPECT_EQ(dialog->GetButtonMask(), 0x10000000 | 0x10000);
         EXPECT_EQ(t.Store()->GetSessionState().GetVQSDialog("RC-1"), 2109);
         gen::CloseVqsDialogEvent close;
         close.set_action_id("RC-1");
         t.Push(60608, close);
         auto* closed = t.Received<CPokerDialogCloseNotification>(t.Manager(), 603);
         ASSERT_NE(closed, nullptr);
         EXPECT_EQ(closed->GetDialogId(), EPokerModules(2109));
         EXPECT_EQ(t.Store()->GetSessionState().GetVQSDialog("RC-1"), 0);
     }},
    {"Captcha", 60620,
     [] { return Msg<gen::ShowCaptchaEvent>([](auto& m) {
         m.set_non_modal_timeout(30);
         m.set_captcha_id(9);
         m.set_max_valid_time(120000);
     }); },
     [](SessionEventTableTest& t) {
         auto* dialog = t.ManagerDialog(2114);
         ASSERT_NE(dialog, nullptr);
         EXPECT_EQ(dialog->GetModality(), 0);
         EXPECT_EQ(dialog->GetTimeout(), 30);
         EXPECT_EQ(dialog->GetDialogParameter("iLogOutTimeOut"), "120");
         EXPECT_EQ(dialog->GetDialogParameter("captcha_id"), "9");
     }},
    {"OpenTimeLimits", 60640,
     [] { return Msg<gen::SetWeeklyGameTimeLimitEvent>([](auto& m) { m.set_show_popup(false); }); },
     [](SessionEventTableTest& t) {
         auto* navigate = t.Received<CPokerMainLobbyNavigate>(t.Lobby(), 191);
         ASSERT_NE(navigate, nullptr);
         EXPECT_EQ(navigate->GetMainModule(), EPokerModules(139));
     }},
    {"FirstWeeklyLimit", 60642,
     [] { return Msg<gen::SetWeeklyGameTimeLimitResponse>([](auto& m) {
         m.set_error_code(0);
         m.set_time_limit_seconds(5400);
     }); },
     [](SessionEventTableTest& t) {
         auto* dialog = t.ManagerDialog(2022);
         ASSERT_NE(dialog, nullptr);
         EXPECT_EQ(dialog->GetDialogText(), "time_limit_first_time_configured_txt");
         EXPECT_EQ(dialog->GetTags().at("@sTime"), "1 {ref:poker_hour_txt} {ref:and_txt} 30 {ref:poker_minutes_txt}");
         auto* note = t.Received<CSetGameTimeLimitNotification>(t.Lobby(), 836);
         ASSERT_NE(note, nullptr);
         EXPECT_EQ(note->GetGameTimeLimitsData().m_iTimeLimit, 5400);
     }},
    {"WeeklyLimitRefused", 60642, [] { return Msg<gen::SetWeeklyGameTimeLimitResponse>(); },
     [](SessionEventTableTest& t) {
         auto* dialog = t.ManagerDialog(2022);
         ASSERT_NE(dialog, nullptr);
         EXPECT_EQ(dialog->GetDialogText(), "time_limit_configuration_failed_txt");
         t.Settle();
         EXPECT_EQ(t.Find<CSetGameTimeLimitNotification>(t.Lobby(), 836), nullptr);
     }},
    {"RegulationTimeLimit", 60643,
     [] { return Msg<gen::RegulationGameTimeLimitEvent>([](auto& m) {
         m.set_time_limit_seconds(7200);
         m.set_next_change_timestamp(-5);
         m.set_is_next_timestamp_changed(true);
         m.set_next_time_availability_timestamp(-5);
     }); },
     [](SessionEventTableTest& t) {
         auto* note = t.Received<CRegulationGameTimeLimitNotification>(t.Lobby(), 835);
         ASSERT_NE(note, nullptr);
         EXPECT_EQ(note->GetGameTimeLimitsData().m_iTimeLimit, 7200);
         EXPECT_EQ(note->GetGameTimeLimitsData().m_llNextChangeTime, 0);
         EXPECT_EQ(note->GetGameTimeLimitsData().m_llNextAvailabilityTime, -5);
     }},
};
// clang-format on

} // namespace

TEST_P(SessionEventTableTest, FrameMakesItsEffect)
{
    const SEventCase& c = GetParam();
    ASSERT_TRUE(Start());
    Subscribe({25, 42, 167, 170, 171, 175, 191, 247, 320, 321, 733, 840});
    if (c.prepare)
        c.prepare(*this);
    Push(c.classId, *c.message());
    c.check(*this);
}

INSTANTIATE_TEST_SUITE_P(Handlers, SessionEventTableTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
