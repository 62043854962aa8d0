#include "PokerCommon/CommandHandlers/Table/CTableFeatureHandlers.h"

#include "PokerCommon/CommandHandlers/Table/TableHandlerSupport.h"
#include "PokerCommon/CentralHandler/TableRequests.h"
#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/CurrencyHelpers.h"
#include "PokerCommon/Helpers/ErrorTexts.h"
#include "PokerCommon/Helpers/MoneyFormat.h"
#include "PokerCommon/Helpers/StringHelpers.h"
#include "lobby/Styles/CPokerStyles.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "tournament/Model/CTournament.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "PokerCommon/Protocol/CProtoShareParser.h"
#include "PokerCommon/Protocol/ProtoMessageAs.h"
#include "notifications/Dialogs/CPokerOpenErrorDialogNotification.h"
#include "notifications/Table/TableSideNotifications.h"

#include "channel/auto/disable_auto_top_up_response.pb.h"
#include "channel/auto/set_auto_top_up_settings_response.pb.h"
#include "channel/chat_event.pb.h"
#include "channel/external_jackpot_mini_game_ready_response.pb.h"
#include "channel/external_jackpot_win_event.pb.h"
#include "channel/freeblinds/subscribe_free_blinds_response.pb.h"
#include "channel/freeblinds/unsubscribe_free_blinds_response.pb.h"
#include "channel/general_table_message_event.pb.h"
#include "channel/freeblinds/free_blinds_event.pb.h"
#include "channel/riverjackpot/river_jackpot_opt_in_response.pb.h"
#include "channel/speed_reconnect_response.pb.h"

#include <algorithm>

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

using namespace TableHandlerSupport;

// Both auto top-up answers report a refusal the same way at their table.
template <class TResponse>
void ShowTopUpError(const TMessage& message)
{
    const auto* response = ProtoMessageAs<TResponse>(message);
    CCommonHandler* central = Central();
    if (!response || !central)
        return;
    LogEnter();
    if (!response->has_container_code() || !response->has_error_code() || response->error_code() == 0)
        return;
    CPokerSharedPointer<CPokerOpenErrorDialogNotification> dialog(
        CPokerOpenErrorDialogNotification::Construct(EPokerNotifications(321), EPM_UNKNOWN, 0));
    dialog->SetErrorCode(response->error_code());
    dialog->SetErrorDialogTitle("txt_topup_disable_error_title");
    dialog->SetErrorMessage("txt_topup_disable_error_text");
    CPDataHolder holder = central->GetDataHolder();
    if (CPokerSharedPointer<CCashTable> table = holder->GetTable(response->container_code()))
        central->NotifyTable(TShared(dialog), table->GetTableCode());
}

// A rejoin of a fast-fold room, restoring the session.
SSpeedTableData SpeedRoom(long long room, int containerType, long long session)
{
    SSpeedTableData data;
    data.m_llContainerCode = room;
    data.m_iContainerType = containerType;
    data.m_iRestoreSession = 1;
    data.m_llSessionCode = session;
    return data;
}

template <class TResponse>
void LogFreeBlindsAnswer(const TMessage& message)
{
    const auto* response = ProtoMessageAs<TResponse>(message);
    if (!response)
        return;
    LogEnter();
    if (response->error_code() != 0)
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Error [%d]!\n", "Handle", response->error_code());
}

} // namespace

void CSpeedReconnectResponseHandler::Handle(TMessage message)
{
    const auto* response = ProtoMessageAs<gen::SpeedReconnectResponse>(message);
    CCommonHandler* central = Central();
    if (!response || !central)
        return;
    LogEnter();
    if (!response->has_container_code() || !response->has_active_sessions())
        return;
    const long long room = response->container_code();
    const int active = response->active_sessions();
    if (active != response->session_codes_size()) {
        // The count comes from the server: a wild value must not flood it
        // with join requests.
        const int requests = std::min(active, kMaxActiveSessions);
        if (active > kMaxActiveSessions)
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s : active sessions %d capped to %d\n", "Handle", active,
                kMaxActiveSessions);
        for (int i = 0; i < requests; ++i)
            central->SendJoinSpeedRoomRequest(SpeedRoom(room, 0, -1));
        return;
    }
    for (long long session : response->session_codes())
        central->SendJoinSpeedRoomRequest(SpeedRoom(room, 1, session));
}

void CChatEventHandler::Handle(TMessage message)
{
    const auto* event = ProtoMessageAs<gen::ChatEvent>(message);
    if (!event)
        return;
    LogEnter();
    if (!event->has_container_code() || !event->has_error_code()) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "HandleChatEvent:: Missing container or error code! \n");
        return;
    }
    ProcessChatEvent(event->container_code(), event->error_code(), event->nickname(),
                     event->has_emoji_id() ? static_cast<int>(event->emoji_id()) : 0);
}

void CChatEventHandler::ProcessChatEvent(long long tableCode, int errorCode, const std::string& nickname,
                                         int emoticonId)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "CHAT_EVENT: tableCode: %lld <%s>: %d \n", tableCode, nickname.c_str(),
        emoticonId);
    CCommonHandler* central = Central();
    if (emoticonId < 1 || !central)
        return;
    CPDataHolder holder = central->GetDataHolder();
    CPokerSharedPointer<CPokerTableChatEvent> chat(
        CPokerTableChatEvent::Construct(TableSideIds::TableChatEvent, EPM_UNKNOWN, 0));
    chat->SetErrorCode(errorCode);
    chat->SetChatMessageType(nickname == holder->GetNickname() ? 3 : 4);
    chat->SetNickname(nickname);
    chat->SetEmoticonId(emoticonId);
    central->NotifyTable(TShared(chat), tableCode);
}

long long CExternalJackpotMinigameReadyResponseHandler::HandleToTable(TMessage message)
{
    const auto* response = ProtoMessageAs<gen::ExternalJackpotMiniGameReadyResponse>(message);
    CCommonHandler* central = Central();
    if (!response || !central)
        return -1;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s :ExternalJackpotMiniGameReadyResponse received from server!\n",
        "HandleToTable");
    if (response->has_error_code() && response->error_code() != 0) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s :Error with code: %s received from server!\n", "HandleToTable",
            std::to_string(response->error_code()).c_str());
        return -1;
    }
    if (response->has_table_code() && central->CheckIfModulExist(EPM_CASH_TABLE, response->table_code()))
        return response->table_code();
    return -1;
}

namespace {
constexpr int kTableJackpotType = 7;
constexpr int kSeriesJackpotType = 8;
} // namespace

long long CExternalJackpotWinEventHandler::HandleToTable(TMessage message)
{
    const auto* event = ProtoMessageAs<gen::ExternalJackpotWinEvent>(message);
    CCommonHandler* central = Central();
    if (!event || !central || !event->has_jackpot_details() || !event->has_table_code())
        return -1;
    const gen::JackpotDetailedInfo& details = event->jackpot_details();
    if (details.has_jackpot_type()) {
        const int type = static_cast<int>(details.jackpot_type());
        if (type == kSeriesJackpotType) {
            if (event->has_is_winner() && !event->is_winner())
                // The win toast for another player's series jackpot belongs to
                // the promotions' toasts, which this client does not show yet.
                Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s : Series jackpot won by another player at table %lld\n",
                    "HandleToTable", static_cast<long long>(event->table_code()));
            return -1;
        }
        if (type == kTableJackpotType && central->CheckIfModulExist(EPM_CASH_TABLE, event->table_code()))
            return event->table_code();
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s : Not a valid ZEMRA table win event!\n", "HandleToTable");
    return -1;
}

void CExternalJackpotWinEventHandler::Handle(TMessage message)
{
    const auto* event = ProtoMessageAs<gen::ExternalJackpotWinEvent>(message);
    if (!event)
        return;
    if (event->has_table_code())
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s : Received event for table: %s !\n", "Handle",
            std::to_string(event->table_code()).c_str());
    if (!event->has_jackpot_details())
        return;
    const gen::JackpotDetailedInfo& details = event->jackpot_details();
    if (!details.has_jackpot_type() || static_cast<int>(details.jackpot_type()) != kSeriesJackpotType) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s : Jackpot win event is not a Vallorin Series one. \n", "Handle");
        return;
    }
    // The series jackpot's win animation lives in the main lobby, which has
    // no such animation yet: the win is only logged.
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s : Series jackpot win not shown: no win animation in this client\n",
        "Handle");
}

void CSetAutoTopUpSettingsResponseHandler::Handle(TMessage message)
{
    ShowTopUpError<gen::SetAutoTopUpSettingsResponse>(message);
}

void CDisableAutoTopupResponseHandler::Handle(TMessage message)
{
    ShowTopUpError<gen::DisableAutoTopUpResponse>(message);
}

void CSubscribeFreeBlindsResponseHandler::Handle(TMessage message)
{
    LogFreeBlindsAnswer<gen::SubscribeFreeBlindsResponse>(message);
}

void CUnsubscribeFreeBlindsResponseHandler::Handle(TMessage message)
{
    LogFreeBlindsAnswer<gen::UnsubscribeFreeBlindsResponse>(message);
}

namespace {

std::string Escaped(const std::string& text)
{
    return ValidateHTMLString(text.c_str());
}

void ReplaceAll(std::string& text, const std::string& key, const std::string& value)
{
    if (key.empty())
        return;
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

std::string Symbol(const std::string& currency)
{
    return getCurrencySymbolByCode(currency).toStdString();
}

EMoneyFormat FormatFor(const std::string& currency)
{
    return currency.empty() ? EMoneyFormat(1) : CPokerStyles::Get()->moneyFormat.mainFormat;
}

// A currency amount with, in brackets, its value in the player's or the
// regulator's currency.
std::string CurrencyAmountText(CPokerDataHolder& store, long long amount, const std::string& currency)
{
    const bool thousands = CPokerStyles::Get()->moneyFormat.useThousandsSeparator;
    std::string text =
        MoneyFormat(amount, FormatFor(currency), Symbol(currency), thousands, true, false, false);
    const double rate = store.GetCurrencyRate(currency);
    const std::string regulation = GetRegulationCurrencyCode();
    if (regulation.empty()) {
        const std::string account = store.GetAccountInfo().m_sCurrencyCode;
        const bool inPlayerCurrency =
            getPokerConfigInstance()->GetValueAsBool("show.client.amounts.in.player.currency", false);
        if (!inPlayerCurrency && account != currency && rate != 0) {
            const long long converted = std::llround(static_cast<double>(amount) / rate);
            text += "(" + MoneyFormat(converted, FormatFor(account), Symbol(account), thousands, true,
                                      false, false) + ")";
        }
    } else if (regulation != currency && GetRegulationCurrencyRate() != 0 && rate != 0) {
        text += "(" + MoneyFormat(GetRegulatoryValue(amount, rate), FormatFor(regulation),
                                  Symbol(regulation), thousands, false, false, false) + ")";
    }
    return text;
}

} // namespace

void CGeneralTableMessageEventHandler::Handle(TMessage message)
{
    const auto* event = ProtoMessageAs<gen::GeneralTableMessageEvent>(message);
    CCommonHandler* central = Central();
    if (!event || !central)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: ENTER!\n", "Handle");
    if (!event->has_container_code() || !event->has_error_code())
        return;
    // Escaping works character by character, so an escaped key is found in
    // the escaped text wherever the key stood in the server's text.
    std::string text = Escaped(event->message());
    const bool tagged = event->message().empty();
    CPokerSharedPointer<CCreatePokerDialogNotification> dialog(
        CCreatePokerDialogNotification::Construct(EPokerNotifications(592), EPM_UNKNOWN, 0));
    dialog->SetShowOnCreate(true);
    dialog->SetDialogId(EPokerModules(2022));
    dialog->SetButtonMask(1);
    dialog->SetOldTranslate(false);
    if (event->error_code() != 0) {
        if (text.empty())
            text = GetDefaultErrorStringID(event->error_code());
        dialog->SetModality(2);
        dialog->SetIcon(0);
        dialog->SetDialogText(text);
        central->NotifyTable(TShared(dialog), event->container_code());
        return;
    }
    CPDataHolder holder = central->GetDataHolder();
    CPokerSharedPointer<CTournament> tournament = holder->GetTournament(event->container_code());
    if (!tournament)
        return;
    const std::string name = tournament->GetTournamentGridInfo()
                                 ? Escaped(tournament->GetTournamentGridInfo()->GetTournamentName(holder->GetActiveLanguage()))
                                 : std::string();
    if (text.empty())
        text = "tournament_min_cash_default_txt";
    const bool thousands = CPokerStyles::Get()->moneyFormat.useThousandsSeparator;
    for (const gen::PlayerMessageParams& tag : event->tags_to_replace()) {
        const std::string key = Escaped(tag.key());
        std::string amount;
        if (tag.type() == gen::TOURNAMENT_MONEY && tag.has_amount()) {
            amount = MoneyFormat(CProtoLayerFactory::BigDecToI64(tag.amount(), 2),
                                 CPokerStyles::Get()->moneyFormat.mainFormat, GetTournamentMoneyCurrency(), thousands,
                                 true, false, false);
        } else if (tag.type() == gen::CURRENCY_MONEY && tag.has_amount()) {
            amount = CurrencyAmountText(*holder, CProtoLayerFactory::BigDecToI64(tag.amount(), 2), tag.text());
        } else if (tag.type() == gen::STRING && tag.has_text()) {
            ReplaceAll(text, key, Escaped(tag.text()));
            continue;
        } else {
            continue;
        }
        ReplaceAll(text, key, amount);
        if (tagged) {
            dialog->AddTag("@sTournamentName", name);
            dialog->AddTag("@sAmount", amount);
        }
    }
    dialog->SetModality(0);
    dialog->SetIcon(1);
    dialog->SetDialogText(text);
    for (const auto& [code, table] : tournament->GetTournamentTables())
        central->NotifyTable(TShared(dialog), code);
}

void CRiverJackpotOptInResponseHandler::Handle(TMessage message)
{
    const auto* response = ProtoMessageAs<gen::RiverJackpotOptInResponse>(message);
    CCommonHandler* central = Central();
    if (!response || !central) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: null protobuf.\n", "Handle");
        return;
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s ENTER\n", "Handle");
    if (!response->has_error_code())
        return;
    CPokerSharedPointer<CRiverJackpotOptInResponseNotification> answer(
        CRiverJackpotOptInResponseNotification::Construct(EPokerNotifications(420), EPM_UNKNOWN, 0));
    const long long jackpot = response->has_jackpot_code() ? response->jackpot_code() : 0;
    if (response->has_jackpot_code())
        answer->SetRiverJackpotCode(jackpot);
    if (response->error_code() != 0) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s ERROR: %d\n", "Handle", response->error_code());
        answer->SetErrorMessage(GetDefaultErrorStringID(response->error_code()));
    } else {
        const bool optedIn = response->has_opt_in() && response->opt_in();
        if (response->has_opt_in())
            answer->SetOptedIn(optedIn);
        central->GetDataHolder()->UpdateRiverCollectionJackpotOptedIn(jackpot, optedIn);
    }
    central->NotifyAllTables(TShared(answer));
}

void CFreeBlindsEventHandler::Handle(TMessage message)
{
    const auto* event = ProtoMessageAs<gen::FreeBlindsEvent>(message);
    CCommonHandler* central = Central();
    if (!event || !central)
        return;
    LogEnter();
    if (event->free_blinds().empty())
        return;
    for (const gen::FreeBlind& entry : event->free_blinds()) {
        if (!entry.has_id())
            continue;
        SFreeBlindsData blind;
        CProtoShareParser::ParseFreeBlind(blind, entry);
        central->GetDataHolder()->CreateFreeBlind(blind);
    }
    central->UpdateTickets();
}
