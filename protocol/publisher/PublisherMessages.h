#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// What the client itself puts into the lobby publisher's requests, and the few
// readings of its answers that depend on the message alone.
namespace com::corvalde::poker::protocols::generated {
class RegisterClientRequest;
class RegisterLoggedInClientRequest;
class GetContainersRequest;
class SubscribeContainerRequest;
class UnsubscribeContainerRequest;
class SubscribeFilterRequest;
class CommonGroupContainerLookoutRequest;
class ContainerLookoutByCommonGroupRequest;
class ContainerLookoutByNameRequest;
class ContainerLookoutByFilterRequest;
class SearchContainerRequest;
class TableQuickJoinRequest;
class SubscribeLobbyInformationRequest;
class ContainerLookoutResult;
class Translation;
} // namespace com::corvalde::poker::protocols::generated

namespace google::protobuf {
template <typename T>
class RepeatedPtrField;
} // namespace google::protobuf

namespace PublisherMessages {

namespace gen = ::com::corvalde::poker::protocols::generated;

// The platform code of this desktop client in RegisterClientRequest.
constexpr int kClientPlatform = 27;

// {"clientTrackingID":"<id>"} for a non-empty id, "" otherwise (the field is
// then left unset).
std::string PlayerMetadata(const std::string& trackingId);

// container_type of the publisher requests, from the client's container kind
// (EContainerType: 0 cash, 1 speed cash, 2 tournament, 3 sit-and-go, 4 Kalvira,
// 5..9 the groups of those kinds).
int GetContainersContainerType(int kind);       // 0, 1 -> 0; else 1
int SubscriptionContainerType(int kind);        // 0, 1, 5, 6 -> 0; else 1
int FilterSubscriptionContainerType(int kind);  // 0, 1 -> 0; else 1
int CommonGroupLookoutContainerType(int kind);  // 0,1,5,6 -> 0; 2,3,4,7,8,9 -> 1; else -1
int LookoutByCommonGroupContainerType(int kind); // 5, 6 -> 0; 7, 8 -> 1; else -1
int LookoutByNameContainerType(int kind);       // 2 and above -> 1; else 0

struct SRegisterClientValues {
    std::string sCasinoShortName;
    std::string sActiveLanguage; // turned into a language code here
    std::string sClientType;     // configuration "client-type"
    std::string sClientVersion;  // configuration "client-version"
    std::string sCasinoName;
    std::string sCasinoSkin;
};
void FillRegisterClientRequest(gen::RegisterClientRequest& request, const SRegisterClientValues& values);
void FillRegisterLoggedInClientRequest(gen::RegisterLoggedInClientRequest& request,
                                       const std::string& nickname, bool isBeginner);

void FillGetContainersRequest(gen::GetContainersRequest& request, const std::vector<std::int64_t>& ids,
                              int subscriptionMask, int containerKind, const std::string& requestId,
                              const std::string& trackingId);

// Codes go out in ascending order, each once; an unsubscribe without codes
// names the single code -1.
void FillSubscribeContainerRequest(gen::SubscribeContainerRequest& request, const std::set<std::int64_t>& ids,
                                   int subscriptionType, int containerKind, const std::string& requestId);
void FillUnsubscribeContainerRequest(gen::UnsubscribeContainerRequest& request,
                                     const std::set<std::int64_t>& ids, int containerKind,
                                     const std::string& requestId);

// sub_container_type only when it is not -1; the expression goes unchanged
// into the filter's value, and its condition stays unset.
void FillSubscribeFilterRequest(gen::SubscribeFilterRequest& request, int subscriptionType, int containerKind,
                                bool fun, const std::string& expression, const std::string& requestId,
                                int subContainerType);

struct SGroupLookout {
    std::int64_t iCommonGroup = 0;
    int iContainerKind = -1;
    bool bExcludeSitting = false;
};
void FillCommonGroupContainerLookoutRequest(gen::CommonGroupContainerLookoutRequest& request,
                                            const std::vector<SGroupLookout>& groups,
                                            const std::string& requestId, const std::string& trackingId);
void FillContainerLookoutByCommonGroupRequest(gen::ContainerLookoutByCommonGroupRequest& request,
                                              const SGroupLookout& group, const std::string& requestId,
                                              bool watch, const std::string& trackingId);
void FillContainerLookoutByNameRequest(gen::ContainerLookoutByNameRequest& request, const std::string& name,
                                       int containerKind, const std::string& requestId,
                                       const std::string& trackingId);
void FillContainerLookoutByFilterRequest(gen::ContainerLookoutByFilterRequest& request, int subContainerType,
                                         const std::string& requestId, int nodeId,
                                         const std::string& expression, bool fun);

// True when the text can stand inside a quoted filter literal as it is: no
// quote, backslash or wildcard that would change what the expression matches.
bool IsPlainFilterText(const std::string& text);
// What a tournament's buy-in may be paid with, as its grid row filter: the
// kinds allowed ("@allowed_buyin_types@", tokens 1, money 2, points 4), then
// the money amount with its currency and the points cost. "" when nothing is
// allowed, or when the currency is not plain filter text (it sits inside a
// quoted literal). rowBuyInTypes gets the row's own bits: money 1, points 2,
// tokens 4.
struct STournamentBuyInFilter {
    bool bTokens = false;
    bool bMoney = false;
    std::int64_t iMoneyHundredths = 0;
    std::string sCurrency;
    bool bPoints = false;
    std::int64_t iPointsCost = 0;
};
std::string TournamentBuyInFilterExpression(const STournamentBuyInFilter& buyIn, int& rowBuyInTypes);
// One text match per premium entry, joined with " or "; "" for no entries.
// Entries that are not plain filter text are left out.
std::string PremiumTablesOrderStatement(const std::vector<std::string>& entries);
// A currency-unit amount of a filter expression from hundredths: 1250 -> "12.500000".
std::string FilterAmountText(std::int64_t hundredths);

struct SSearchContainerValues {
    std::string sFilter;
    int iSubContainerType = -1;
    std::string sRequestId; // must already be filled (a generated id when the caller had none)
    bool bWatch = false;
    bool bFun = false;
    std::vector<std::int64_t> vTokens;
    std::string sOrderStatement;
    std::string sTrackingId;
};
void FillSearchContainerRequest(gen::SearchContainerRequest& request, const SSearchContainerValues& values);

// The "playtournament" search by name ("%20" read as a blank). False, and
// nothing filled, for a name holding a single quote.
bool FillSearchByTournamentName(gen::SearchContainerRequest& request, std::string name,
                                const std::string& requestId, const std::string& trackingId);

struct SQuickSeatCommand {
    std::string sGameMode, sGameType, sBetType, sCurrency, sBuyIn, sStakes, sPlayers, sTrackingId;
};
// The "quickseat" web command's search. False for an empty game mode.
bool FillHtcmdSearchContainerRequest(gen::SearchContainerRequest& request, const SQuickSeatCommand& command,
                                     const std::string& walletCurrency, std::int64_t balanceHundredths);

struct SQuickJoinValues {
    std::int64_t iTableCode = 0;
    std::string sRequestId;
    std::string sFilter;
    std::string sTrackingId;
    bool bFun = false;
    int iGameType = 0;
    int iBetType = -1;
    int iNumberOfTables = 0;
    std::int64_t iChips = 0; // hundredths
    std::int64_t iTicketId = 0;
    std::int64_t iFreeBlindsTemplate = -1;
    std::string sPassword;
};
// bWithBalance: player_balance is balanceHundredths at scale 2, with the
// wallet currency when that is known.
void FillTableQuickJoinRequest(gen::TableQuickJoinRequest& request, const SQuickJoinValues& values,
                               int subContainerType, const std::vector<std::string>& premiumEntries,
                               bool bWithBalance, std::int64_t balanceHundredths,
                               const std::string& walletCurrency);

void FillSubscribeLobbyInformationRequest(gen::SubscribeLobbyInformationRequest& request,
                                          const std::string& requestId);

// The action a lookout answer's request id names, tested in the client's order.
enum class ELookoutAction {
    Favourites,
    CashTableGroup,
    SpeedTableGroup,
    PromotedGroup,
    SngGroup,
    ScheduledTournament,
    HtcmdQuickSeat,
    JoinSimilar,
    OpenTournamentLobby,
    TakeSeat,
    ObserveTable,
    RegisterTournament,
    LobbyTournament,
    HtcmdPlayTournament,
    Recommended,
};
ELookoutAction ClassifyLookoutRequestId(const std::string& requestId, const std::string& favouritesRequestId);
// A result counts as a find when error_code is 0 and container_id is there.
bool IsLookoutFind(const gen::ContainerLookoutResult& result);

// The text of a translation list for a client language: the entry of the
// language code (upper case, "ZH-CHT" as "CH", "ZH-CHS" as "ZH-CN"), else
// "EN", else the fallback; a later entry of a language wins.
std::string TranslatedText(const google::protobuf::RepeatedPtrField<gen::Translation>& translations,
                           const std::string& clientLanguage, const std::string& fallback);

} // namespace PublisherMessages
