// Language change answers and the nickname's choice, change and outcome.
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"
#include "PokerCommon/CommandHandlers/Session/SessionHandlerSupport.h"

#include "channel/change_language_response.pb.h"
#include "channel/change_nickname_event.pb.h"
#include "channel/change_nickname_response.pb.h"
#include "channel/nickname_changed_event.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;
using namespace SessionHandlers;

void CChangeLanguageResponseHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::ChangeLanguageResponse* body = BodyAs<gen::ChangeLanguageResponse>(message);
    CCommonHandler* central = Central();
    if (!body || !central || body->error_code() != 0)
        return;
    POKER_SESSION_FLOW(RefreshAllActiveSubscriptions);
    POKER_SESSION_FLOW(RefreshAllUrls);
    std::string language;
    {
        CPDataHolder store = central->GetDataHolder();
        store->GetSessionState().SetUrlsHandlerLngChangeMode(true);
        language = store->GetActiveLanguage();
    }
    auto change = Make<CPokerActiveLanguageChangeNotification>(247);
    change->SetActiveLanguage(language);
    Notify(change);
    POKER_SESSION_FLOW(SendWebComponentClientPreferencesEvent, TSessionSettings{{"languageCode", language}});
}

void CChangeNicknameEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::ChangeNicknameEvent* body = BodyAs<gen::ChangeNicknameEvent>(message);
    CCommonHandler* central = Central();
    if (!body || !central || !POKER_SESSION_FLOW(CheckIfChangeNicknamePossible))
        return;
    auto notification = Make<CChangeNicknameEventNotification>(167);
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter!\n", "Handle");
    notification->SetChoseLocation(body->choose_location());
    notification->SetCurrentNickname(body->current_nickname());
    notification->SetProposedNickName(body->proposed_nickname());
    {
        CPDataHolder store = central->GetDataHolder();
        notification->SetMinNicknameLength(store->GetMinNicknameLength());
        notification->SetMaxNicknameLength(store->GetMaxNicknameLength());
        const int regulation = store->GetRegulationData().m_iRegulationType;
        const bool online = regulation != 3 || store->IsLoggedIn();
        const int slotCount = regulation == 3 ? 4 : (regulation == 1 || regulation == 5) ? 5 : 0;
        const auto setters = {&CChangeNicknameEventNotification::SetURL1, &CChangeNicknameEventNotification::SetURL2,
                              &CChangeNicknameEventNotification::SetURL3, &CChangeNicknameEventNotification::SetURL4,
                              &CChangeNicknameEventNotification::SetURL5};
        int slot = 1;
        for (auto setter : setters) {
            if (slot > slotCount)
                break;
            const std::string urlId =
                "URLID_regulation_" + std::to_string(slot) + (online ? "_online" : "_offline");
            const std::vector<SUrlPack> urls = store->GetUrls(urlId);
            if (!urls.empty())
                ((*notification).*setter)(urls.front().m_sUrl);
            ++slot;
        }
        if (slotCount > 0)
            notification->SetRegulation(regulation);
    }
    Notify(notification);
}

void CChangeNicknameResponseHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::ChangeNicknameResponse* body = BodyAs<gen::ChangeNicknameResponse>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter!\n", "Handle");
    if (body->error_code() != 0) {
        auto fail = Make<CChangeNicknameFailNotification>(171);
        fail->SetErrorString(body->error_message());
        fail->SetErrorCode(body->error_code());
        Notify(fail);
        return;
    }
    CPDataHolder store = central->GetDataHolder();
    CSessionStateData& state = store->GetSessionState();
    store->SetNickname(state.GetNewNickname());
    auto success = Make<CChangeNicknameSuccessNotification>(170);
    success->SetNewNickname(state.GetNewNickname());
    success->SetCurrentNickname(state.GetCurrentNickname());
    state.SetNewNickname(std::string());
    state.SetCurrentNickname(std::string());
    Notify(success);
}

void CNicknameChangedEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const gen::NicknameChangedEvent* body = BodyAs<gen::NicknameChangedEvent>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s  Enter!\n", "Handle");
    const bool allowed = body->has_change_allowed() && body->change_allowed();
    if (!body->old_nickname().empty()) {
        CPDataHolder store = central->GetDataHolder();
        auto success = Make<CChangeNicknameSuccessNotification>(170);
        success->SetNewNickname(body->new_nickname());
        success->SetCurrentNickname(body->old_nickname());
        Notify(success);
        return;
    }
    {
        CPDataHolder store = central->GetDataHolder();
        store->GetSessionState().SetNicknameWelcomeRequested(true);
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "Change nickname allowed: %d\n", int(allowed));
    auto welcome = Make<COpenChangedNicknameWelcomePopup>(175);
    welcome->SetChangeAllowed(allowed);
    welcome->SetNewNickname(body->new_nickname());
    welcome->SetUsername(body->username());
    Notify(welcome);
}
