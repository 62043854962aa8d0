#include "protocol/publisher/PublisherMessages.h"

#include "PokerCommon/Helpers/JsonHelpers.h"
#include "PokerCommon/Helpers/LocaleHelpers.h"

#include "publisher/client_filter.pb.h"
#include "publisher/common_group_container_lookout_request.pb.h"
#include "publisher/condition.pb.h"
#include "publisher/container_lookout_by_common_group_request.pb.h"
#include "publisher/container_lookout_by_filter_request.pb.h"
#include "publisher/container_lookout_by_name_request.pb.h"
#include "publisher/container_lookout_result.pb.h"
#include "publisher/get_containers_request.pb.h"
#include "publisher/register_client_request.pb.h"
#include "publisher/register_logged_in_client_request.pb.h"
#include "publisher/search_container_request.pb.h"
#include "publisher/subscribe_container_request.pb.h"
#include "publisher/subscribe_filter_request.pb.h"
#include "publisher/subscribe_lobby_information_request.pb.h"
#include "publisher/table_quick_join_request.pb.h"
#include "publisher/translation.pb.h"
#include "publisher/unsubscribe_container_request.pb.h"

#include <cinttypes>
#include <cstdio>
#include <map>

namespace PublisherMessages {

namespace {

void SetAmount(gen::BigDecimal* amount, std::int64_t hundredths)
{
    amount->set_val(hundredths);
    amount->set_scale(2);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

// Splits at every separator and drops the empty parts.
std::vector<std::string> SplitNonEmpty(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t pos = text.find(separator, start);
        const std::string part = text.substr(start, pos == std::string::npos ? std::string::npos : pos - start);
        if (!part.empty())
            parts.push_back(part);
        if (pos == std::string::npos)
            break;
        start = pos + separator.size();
    }
    return parts;
}

void AddCondition(google::protobuf::RepeatedPtrField<gen::Condition>* list, int op, const std::string& value)
{
    gen::Condition* condition = list->Add();
    condition->set_operator_(op);
    condition->set_value(value);
}

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// "@x@>=v": the first part before "%3E" (or "%3C"); with "%3D" in it the
// inclusive code and the part before "%3D".
void AddBoundCondition(google::protobuf::RepeatedPtrField<gen::Condition>* list, const std::string& text,
                       const char* separator, int strictCode, int inclusiveCode)
{
    const auto parts = SplitNonEmpty(text, separator);
    if (parts.empty())
        return;
    if (Contains(parts.front(), "%3D")) {
        const auto inner = SplitNonEmpty(parts.front(), "%3D");
        if (!inner.empty())
            AddCondition(list, inclusiveCode, inner.front());
    } else {
        AddCondition(list, strictCode, parts.front());
    }
}

void AddTotalBuyIn(gen::SearchContainerRequest& request, std::string text)
{
    text = ReplaceAll(ReplaceAll(text, "%25", "%"), "%7C", "|");
    auto* list = request.mutable_total_buy_in();
    if (Contains(text, "%3E")) {
        AddBoundCondition(list, text, "%3E", 2, 7);
    } else if (Contains(text, "%3C")) {
        AddBoundCondition(list, text, "%3C", 3, 6);
    } else if (Contains(text, "|")) {
        const auto parts = SplitNonEmpty(text, "|");
        if (parts.size() == 1 || parts.size() == 2) {
            AddCondition(list, 2, parts.front());
            AddCondition(list, 3, parts.back());
        }
    } else {
        const auto parts = SplitNonEmpty(text, "%3D");
        if (!parts.empty())
            AddCondition(list, 1, parts.front());
    }
}

void AddStakes(gen::SearchContainerRequest& request, std::string text)
{
    text = ReplaceAll(text, "%7C", "|");
    if (!Contains(text, "|")) {
        std::size_t digits = 0;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
            ++digits;
        if (digits == 0 || digits > 18)
            return;
        const std::int64_t whole = std::stoll(text.substr(0, digits));
        AddCondition(request.mutable_first(), 1, std::to_string(whole / 2));
        AddCondition(request.mutable_second(), 1, std::to_string(whole));
        return;
    }
    const auto parts = SplitNonEmpty(text, "|");
    if (parts.size() >= 2) {
        AddCondition(request.mutable_first(), 1, parts[0]);
        AddCondition(request.mutable_second(), 1, parts[1]);
    }
}

} // namespace

std::string PlayerMetadata(const std::string& trackingId)
{
    if (trackingId.empty())
        return {};
    return GetJSONFromMap({{"clientTrackingID", trackingId}});
}

int GetContainersContainerType(int kind)
{
    return kind == 0 || kind == 1 ? 0 : 1;
}

int SubscriptionContainerType(int kind)
{
    return kind == 0 || kind == 1 || kind == 5 || kind == 6 ? 0 : 1;
}

int FilterSubscriptionContainerType(int kind)
{
    return kind == 0 || kind == 1 ? 0 : 1;
}

int CommonGroupLookoutContainerType(int kind)
{
    switch (kind) {
    case 0: case 1: case 5: case 6: return 0;
    case 2: case 3: case 4: case 7: case 8: case 9: return 1;
    default: return -1;
    }
}

int LookoutByCommonGroupContainerType(int kind)
{
    switch (kind) {
    case 5: case 6: return 0;
    case 7: case 8: return 1;
    default: return -1;
    }
}

int LookoutByNameContainerType(int kind)
{
    return kind >= 2 ? 1 : 0;
}

void FillRegisterClientRequest(gen::RegisterClientRequest& request, const SRegisterClientValues& values)
{
    request.set_casino_short_name(values.sCasinoShortName);
    request.set_language_code(ParseLanguageCode(values.sActiveLanguage));
    request.set_preview_client(false);
    request.set_is_beginner(false);
    request.set_is_fun(values.sClientType != "real");
    request.set_client_platform(kClientPlatform);
    request.set_client_version(values.sClientVersion);
    request.set_subscribe_client_services(true);
    request.set_casino_name(values.sCasinoName);
    request.set_casino_skin(values.sCasinoSkin);
}

void FillRegisterLoggedInClientRequest(gen::RegisterLoggedInClientRequest& request, const std::string& nickname,
                                       bool isBeginner)
{
    request.set_nick_name(nickname);
    request.set_is_beginner(isBeginner);
}

void FillGetContainersRequest(gen::GetContainersRequest& request, const std::vector<std::int64_t>& ids,
                              int subscriptionMask, int containerKind, const std::string& requestId,
                              const std::string& trackingId)
{
    const std::string metadata = PlayerMetadata(trackingId);
    if (!metadata.empty())
        request.set_player_metadata(metadata);
    for (std::int64_t id : ids)
        request.add_container_ids_list(id);
    request.set_subscription_type(subscriptionMask);
    request.set_container_type(GetContainersContainerType(containerKind));
    request.set_request_id(requestId);
}

void FillSubscribeContainerRequest(gen::SubscribeContainerRequest& request, const std::set<std::int64_t>& ids,
                                   int subscriptionType, int containerKind, const std::string& requestId)
{
    for (std::int64_t id : ids)
        request.add_container_ids_list(id);
    request.set_subscription_type(subscriptionType);
    request.set_container_type(SubscriptionContainerType(containerKind));
    request.set_request_id(requestId);
}

void FillUnsubscribeContainerRequest(gen::UnsubscribeContainerRequest& request,
                                     const std::set<std::int64_t>& ids, int containerKind,
                                     const std::string& requestId)
{
    if (ids.empty())
        request.add_container_ids_list(-1);
    for (std::int64_t id : ids)
        request.add_container_ids_list(id);
    request.set_container_type(SubscriptionContainerType(containerKind));
    request.set_request_id(requestId);
}

void FillSubscribeFilterRequest(gen::SubscribeFilterRequest& request, int subscriptionType, int containerKind,
                                bool fun, const std::string& expression, const std::string& requestId,
                                int subContainerType)
{
    request.set_subscription_type(subscriptionType);
    request.set_container_type(FilterSubscriptionContainerType(containerKind));
    request.mutable_filter()->set_value(expression);
    request.set_fun(fun);
    request.set_request_id(requestId);
    if (subContainerType != -1)
        request.set_sub_container_type(subContainerType);
}

void FillCommonGroupContainerLookoutRequest(gen::CommonGroupContainerLookoutRequest& request,
                                            const std::vector<SGroupLookout>& groups,
                                            const std::string& requestId, const std::string& trackingId)
{
    request.set_request_id(requestId);
    for (const SGroupLookout& group : groups) {
        auto* entry = request.add_common_groups_list();
        entry->set_container_type(CommonGroupLookoutContainerType(group.iContainerKind));
        entry->set_common_group(group.iCommonGroup);
        entry->set_exclude_sitting_containers(group.bExcludeSitting);
    }
    const std::string metadata = PlayerMetadata(trackingId);
    if (!metadata.empty())
        request.set_player_metadata(metadata);
}

void FillContainerLookoutByCommonGroupRequest(gen::ContainerLookoutByCommonGroupRequest& request,
                                              const SGroupLookout& group, const std::string& requestId,
                                              bool watch, const std::string& trackingId)
{
    request.set_request_id(requestId);
    auto* entry = request.mutable_common_group();
    entry->set_container_type(LookoutByCommonGroupContainerType(group.iContainerKind));
    entry->set_common_group(group.iCommonGroup);
    entry->set_exclude_sitting_containers(group.bExcludeSitting);
    request.set_action(watch ? 1 : 0);
    const std::string metadata = PlayerMetadata(trackingId);
    if (!metadata.empty())
        request.set_player_metadata(metadata);
}

void FillContainerLookoutByNameRequest(gen::ContainerLookoutByNameRequest& request, const std::string& name,
                                       int containerKind, const std::string& requestId,
                                       const std::string& trackingId)
{
    request.set_container_type(LookoutByNameContainerType(containerKind));
    request.set_container_name(name);
    request.set_request_id(requestId);
    const std::string metadata = PlayerMetadata(trackingId);
    if (!metadata.empty())
        request.set_player_metadata(metadata);
}

void FillContainerLookoutByFilterRequest(gen::ContainerLookoutByFilterRequest& request, int subContainerType,
                                         const std::string& requestId, int nodeId,
                                         const std::string& expression, bool fun)
{
    request.set_request_id(requestId);
    request.set_sub_container_type(subContainerType);
    request.set_fun(fun);
    request.mutable_filter()->set_value(expression);
    request.set_node_id(nodeId);
}

bool IsPlainFilterText(const std::string& text)
{
    return text.find_first_of("'\"\\%_") == std::string::npos;
}

std::string TournamentBuyInFilterExpression(const STournamentBuyInFilter& buyIn, int& rowBuyInTypes)
{
    int mask = 0;
    rowBuyInTypes = 0;
    std::string money;
    std::string points;
    if (buyIn.bTokens) {
        mask += 1;
        rowBuyInTypes += 4;
    }
    if (buyIn.bMoney) {
        rowBuyInTypes += 1;
        money = "@buyInFeeJackpotFee@=" + FilterAmountText(buyIn.iMoneyHundredths) + " and @currency@='" +
                buyIn.sCurrency + "'";
        mask += 2;
    }
    if (buyIn.bPoints) {
        rowBuyInTypes += 2;
        points = "@buy_in_points@=" + std::to_string(buyIn.iPointsCost);
        mask += 4;
    }
    if (mask == 0 || (buyIn.bMoney && !IsPlainFilterText(buyIn.sCurrency)))
        return std::string();
    std::string expression = "@allowed_buyin_types@=" + std::to_string(mask);
    if (!money.empty())
        expression += " and " + money;
    if (!points.empty())
        expression += " and " + points;
    return expression;
}

std::string PremiumTablesOrderStatement(const std::vector<std::string>& entries)
{
    std::string statement;
    for (const std::string& entry : entries) {
        if (entry.empty() || !IsPlainFilterText(entry))
            continue;
        if (!statement.empty())
            statement += " or ";
        statement += "@table_name@ like '%" + entry + "%'";
    }
    return statement;
}

std::string FilterAmountText(std::int64_t hundredths)
{
    const bool negative = hundredths < 0;
    // Work on the magnitude as unsigned so that the lowest value keeps its digits.
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(hundredths) + 1 : static_cast<std::uint64_t>(hundredths);
    char text[48];
    std::snprintf(text, sizeof text, "%s%" PRIu64 ".%02" PRIu64 "0000", negative ? "-" : "", magnitude / 100,
                  magnitude % 100);
    return text;
}

void FillSearchContainerRequest(gen::SearchContainerRequest& request, const SSearchContainerValues& values)
{
    request.mutable_filter()->set_value(values.sFilter);
    if (values.iSubContainerType != -1)
        request.set_sub_container_type(values.iSubContainerType);
    request.set_action(values.bWatch ? 1 : 0);
    request.set_fun(values.bFun);
    request.set_request_id(values.sRequestId);
    for (std::int64_t token : values.vTokens)
        request.add_tokens(token);
    if (!values.sOrderStatement.empty())
        request.mutable_order_by_statement()->set_value(values.sOrderStatement);
    const std::string metadata = PlayerMetadata(values.sTrackingId);
    if (!metadata.empty())
        request.set_player_metadata(metadata);
}

bool FillSearchByTournamentName(gen::SearchContainerRequest& request, std::string name,
                                const std::string& requestId, const std::string& trackingId)
{
    name = ReplaceAll(name, "%20", " ");
    if (name.find('\'') != std::string::npos)
        return false;
    request.set_request_id(requestId);
    request.set_sub_container_type(2);
    request.set_fun(false);
    request.mutable_filter()->set_value("@tournament_name@ like '%" + name + "%'");
    const std::string metadata = PlayerMetadata(trackingId);
    if (!metadata.empty())
        request.set_player_metadata(metadata);
    return true;
}

bool FillHtcmdSearchContainerRequest(gen::SearchContainerRequest& request, const SQuickSeatCommand& command,
                                     const std::string& walletCurrency, std::int64_t balanceHundredths)
{
    const std::string& mode = command.sGameMode;
    if (mode.empty())
        return false;
    const bool tournament = mode == "toursng" || mode == "toursched";
    request.set_request_id(tournament ? "htcmdContainerRequest;Tour" : "htcmdContainerRequest");

    static const std::map<std::string, int> kModes = {{"cash", 1}, {"toursng", 2}, {"speed", 3}, {"toursched", 4}};
    const auto modeIt = kModes.find(mode);
    request.set_sub_container_type(modeIt == kModes.end() ? -1 : modeIt->second);

    static const std::map<std::string, int> kGames = {{"holdem", 1}, {"omaha", 2}, {"stud5", 4},
                                                      {"stud7", 5}, {"5carddraw", 6}, {"soko", 15},
                                                      {"6holdem", 16}, {"27tripledraw", 19}};
    const auto gameIt = kGames.find(command.sGameType);
    request.set_game_type(gameIt == kGames.end() ? 0 : gameIt->second);

    static const std::map<std::string, int> kBets = {{"limit", 0}, {"potlimit", 1}, {"nolimit", 2}};
    const auto betIt = kBets.find(command.sBetType);
    if (betIt != kBets.end())
        request.set_bet_type(betIt->second);

    if (!command.sCurrency.empty())
        request.set_currency(command.sCurrency);
    request.set_fun(false);
    request.set_player_currency(walletCurrency);
    SetAmount(request.mutable_player_balance(), balanceHundredths);

    if (mode != "toursched" && !command.sPlayers.empty())
        AddCondition(request.mutable_players(), 1, command.sPlayers);
    if (tournament && !command.sBuyIn.empty())
        AddTotalBuyIn(request, command.sBuyIn);
    else if (!command.sStakes.empty())
        AddStakes(request, command.sStakes);

    const std::string metadata = PlayerMetadata(command.sTrackingId);
    if (!metadata.empty())
        request.set_player_metadata(metadata);
    return true;
}

void FillTableQuickJoinRequest(gen::TableQuickJoinRequest& request, const SQuickJoinValues& values,
                               int subContainerType, const std::vector<std::string>& premiumEntries,
                               bool bWithBalance, std::int64_t balanceHundredths,
                               const std::string& walletCurrency)
{
    const std::string metadata = PlayerMetadata(values.sTrackingId);
    if (!metadata.empty())
        request.set_player_metadata(metadata);
    request.set_request_id(values.sRequestId);
    if (subContainerType == 1 || subContainerType == 3)
        request.set_sub_container_type(subContainerType);
    if (values.iBetType != -1)
        request.set_bet_type(values.iBetType);
    if (values.iGameType != 0)
        request.set_game_type(values.iGameType);
    request.set_fun(values.bFun);
    if (!values.sFilter.empty())
        request.mutable_filter()->set_value(values.sFilter);
    const std::string order = PremiumTablesOrderStatement(premiumEntries);
    if (!order.empty())
        request.mutable_order_by_statement()->set_value(order);
    if (bWithBalance) {
        SetAmount(request.mutable_player_balance(), balanceHundredths);
        if (!walletCurrency.empty())
            request.set_player_currency(walletCurrency);
    }
    if (values.iNumberOfTables > 0)
        request.set_number_of_tables(values.iNumberOfTables);
    if (values.iFreeBlindsTemplate != -1)
        request.set_fb_template_code(values.iFreeBlindsTemplate);
    else
        request.set_ticket_id(values.iTicketId);
    if (!values.sPassword.empty())
        request.set_password(values.sPassword);
    SetAmount(request.mutable_chips(), values.iChips);
}

void FillSubscribeLobbyInformationRequest(gen::SubscribeLobbyInformationRequest& request,
                                          const std::string& requestId)
{
    request.set_version(1);
    request.set_request_id(requestId);
}

ELookoutAction ClassifyLookoutRequestId(const std::string& id, const std::string& favouritesRequestId)
{
    if (!favouritesRequestId.empty() && id == favouritesRequestId)
        return ELookoutAction::Favourites;
    if (Contains(id, "quick_seat_cash_table_group:"))
        return ELookoutAction::CashTableGroup;
    if (Contains(id, "quick_seat_speed_table_group:"))
        return ELookoutAction::SpeedTableGroup;
    if (Contains(id, "quick_seat_promoted_group:"))
        return ELookoutAction::PromotedGroup;
    if (Contains(id, "quick_seat_sng_group:"))
        return ELookoutAction::SngGroup;
    if (Contains(id, "quick_seat_scheduled_tournament:"))
        return ELookoutAction::ScheduledTournament;
    if (Contains(id, "htcmdContainerRequest"))
        return ELookoutAction::HtcmdQuickSeat;
    if (Contains(id, "joinSimilar"))
        return ELookoutAction::JoinSimilar;
    if (id == "tourInfoByName" || id == "findSimilarTournament")
        return ELookoutAction::OpenTournamentLobby;
    if (Contains(id, "takeSeatMostMatchingTable"))
        return ELookoutAction::TakeSeat;
    if (Contains(id, "observeMostMatchingTable"))
        return ELookoutAction::ObserveTable;
    if (id == "regMostMatchingTournament")
        return ELookoutAction::RegisterTournament;
    if (id == "lobbyMostMatchingTournament")
        return ELookoutAction::LobbyTournament;
    if (Contains(id, "HTCMD:"))
        return ELookoutAction::HtcmdPlayTournament;
    return ELookoutAction::Recommended;
}

bool IsLookoutFind(const gen::ContainerLookoutResult& result)
{
    return result.error_code() == 0 && result.has_container_id();
}

std::string TranslatedText(const google::protobuf::RepeatedPtrField<gen::Translation>& translations,
                           const std::string& clientLanguage, const std::string& fallback)
{
    std::map<std::string, std::string> byLanguage;
    for (const gen::Translation& entry : translations)
        byLanguage[entry.lang()] = entry.value();
    std::string upper = clientLanguage;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    auto it = byLanguage.find(ParseLanguageCode(upper));
    if (it == byLanguage.end())
        it = byLanguage.find("EN");
    return it == byLanguage.end() ? fallback : it->second;
}

} // namespace PublisherMessages
