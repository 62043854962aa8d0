// Pre-filling new table windows.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/DataStore/CServerConfig.h"
#include "PokerCommon/HandHistory/CHHReplayerHandler.h"
#include "PokerCommon/Helpers/JsonHelpers.h"
#include "PokerCommon/Helpers/MoneyFormat.h"
#include "PokerCommon/Helpers/StringHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/QtTimers/CQtConnectedTimer.h"
#include "PokerCommon/Platform/CQtCustomTimer.h"
#include "lobby/Styles/CPokerStyles.h"
#include "lobby/Styles/CTableStyleDecoder.h"
#include "lobby/Styles/CTableThemesEditorDecoder.h"
#include "notifications/Table/CPrecreateTableNotification.h"
#include "notifications/Table/ECustomTableTypes.h"
#include "tournament/Model/CStakesInfo.h"
#include "tournament/Model/CTournament.h"
#include "tournament/Model/CTournamentGridInfo.h"
#include "tournament/Model/CTournamentLobbyInfo.h"
#include "tournament/Model/CTournamentPlayerRegistrations.h"
#include "tournament/Model/CTournamentTableInfo.h"

namespace {

// A dialog switch that is on unless the setting says otherwise.
bool SettingIsTrue(const CCommonSettingsData& settings, const std::string& key, bool& exists)
{
    std::string value;
    exists = settings.GetSetting(key, value);
    return value == "true";
}

// Favourites hold table groups and fast-fold rooms as container kind 5,
// tournament groups as 7.
constexpr EContainerType kFavouriteTableGroup = EContainerType(5);
constexpr EContainerType kFavouriteTournamentGroup = EContainerType(7);

} // namespace

std::string CCommonHandler::GetLumtsShortName()
{
    CPDataHolder holder = GetDataHolder();
    SPointsLevelNames names;
    return holder->GetPointsTypeData().GetPointsTypeElem(EBPT_AWARD_POINTS, names) ? names.m_sShortName : std::string();
}

UrlPacksById CCommonHandler::GetRegulationUrls()
{
    static const char* const kOnline[] = {"URLID_regulation_1_online", "URLID_regulation_2_online",
                                          "URLID_regulation_3_online", "URLID_regulation_4_online",
                                          "URLID_regulation_5_online", "uk_gambling_commission",
                                          "gamstop"};
    static const char* const kOffline[] = {"URLID_regulation_1_offline", "URLID_regulation_2_offline",
                                           "URLID_regulation_3_offline", "URLID_regulation_4_offline",
                                           "URLID_regulation_5_offline"};
    CPDataHolder holder = GetDataHolder();
    const UrlPacksById& stored = holder->GetUrls();
    UrlPacksById result;
    auto collect = [&](const auto& ids) {
        for (const char* id : ids) {
            const auto it = stored.find(id);
            result[id] = it == stored.end() ? std::vector<SUrlPack>() : it->second;
        }
    };
    if (holder->IsLoggedIn())
        collect(kOnline);
    else
        collect(kOffline);
    return result;
}

std::string CCommonHandler::GenerateTablePoolKey(long long tableCode, bool inner)
{
    CPDataHolder holder = GetDataHolder();
    CPokerSharedPointer<CCashTable> table = holder->GetTable(tableCode);
    if (!table)
        return std::string();
    if (inner) {
        if (table->GetTournamentCode() != -1)
            return std::to_string(table->GetTournamentCode());
        if (table->GetSpeedRoomCode() != -1)
            return std::to_string(table->GetSpeedRoomCode());
        return std::string();
    }
    const CCashTableGridInfo* grid = table->GetCashTableGridInfo();
    if (!grid)
        return std::string();
    // Limit tables are told apart by their bets, the others by their blinds.
    const long long stakes = grid->GetBetType() != 0 ? grid->GetSmallBlind() + grid->GetBigBlind()
                                                      : grid->GetMinBet() + grid->GetMaxBet();
    return std::to_string(grid->GetGameType()) + std::to_string(stakes) + std::to_string(grid->GetSeatsCount());
}

int CCommonHandler::GetSpeedPokerTypeFromConfiguration()
{
    std::string properties;
    {
        CPDataHolder holder = GetDataHolder();
        properties = holder->GetServiceConfigurationProperty(EPS_SPEED_TYPE);
    }
    if (properties.empty())
        return 0;
    return StringToInt(GetVarValueByKeyFromJsonArray(properties, "key", "type", "value")) == 1 ? 1 : 0;
}

int CCommonHandler::CheckForCustomAvatarCode(int avatarIndex, int avatarCode, ECustomTableTypes customType)
{
    int code = avatarCode;
    if (customType == ECTT_VALLORIN) {
        switch (avatarIndex) {
        case 1: code = 2000; break;
        case 3: code = 2001; break;
        case 5: code = 2002; break;
        case 7: code = 2003; break;
        case 9: code = 2004; break;
        default: break;
        }
    } else if (customType == ECTT_ZEMRA) {
        switch (avatarIndex) {
        case 3: code = 1000; break;
        case 6: code = 1001; break;
        case 10: code = 1002; break;
        default: break;
        }
    }
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "%s: The avatar code is: %s \n", "CheckForCustomAvatarCode",
        std::to_string(code).c_str());
    return code;
}

ETableThemeEditorType CCommonHandler::GetTableThemeEditorType(long long tableCode)
{
    CPDataHolder holder = GetDataHolder();
    CPokerSharedPointer<CCashTable> table = holder->GetTable(tableCode);
    if (!table)
        table = holder->GetWaitingTable(tableCode);
    if (!table)
        return ETTET_NONE;
    if (table->GetTournamentCode() <= 0) {
        const CCashTableGridInfo* grid = table->GetCashTableGridInfo();
        if (!grid)
            return ETTET_NONE;
        return grid->IsSpeedMode() ? ETTET_SPEED_TABLES : ETTET_CASH_TABLES;
    }
    CPokerSharedPointer<CTournament> tournament = GetTournamentInfoFromDataHolder(-1, table->GetTournamentCode());
    const CTournamentGridInfo* grid = tournament ? tournament->GetTournamentGridInfo() : nullptr;
    if (!grid)
        return ETTET_SCHEDULED_TOURS;
    if (grid->IsPKO() && !grid->GetIsMysteryBountyTournament())
        return ETTET_KO_TOURS;
    switch (grid->GetStartType()) {
    case 0:
        return ETTET_SNG_TOURS;
    case 1:
        return ETTET_SCHEDULED_TOURS;
    default:
        return ETTET_NONE;
    }
}

void CCommonHandler::PrecreateTable(EPokerModules type, long long code, long long sessionCode, int seatIndex,
                                    const std::string& clientTrackingId)
{
    static const char* const kFunction = "PrecreateTable";
    // The whole fill and the delivery run under the data store's lock; the
    // window's handler of this notification may read the store again.
    CPDataHolder holder = GetDataHolder();
    CPokerSharedPointer<CPrecreateTableNotification> precreate(
        CPrecreateTableNotification::Construct(EPN_PRECREATE_TABLE, EPM_UNKNOWN, 0));
    CPrecreateTableNotification& n = *precreate;
    // A copy: the window's handler runs before this returns and may change settings.
    const CCommonSettingsData settings = holder->GetSettingsData();
    const SAccountInfo& account = holder->GetAccountInfo();
    bool exists = false;
    int jackpotType = -1;

    n.SetNickName(holder->GetNickname());
    n.SetRegistrationCode(sessionCode);
    n.SetManualRebuyBtnTimeOut(holder->GetManualRebuyBtnTimeOut());
    n.SetHHReplayerFlag(type == EPM_HH_REPLAYER_MODULE);
    n.SetPanicButtonEnabled(holder->GetPanicButton());
    n.SetPanicSelfExcludeTime(holder->GetSelfExcludeTime());
    n.SetWaitingTableFlag(type == EPM_FAST_FOLD_TABLE);
    n.SetAvatarIDFromAccInfo(account.m_iAvatarId);
    n.SetPromoAvatarKey(account.m_sPromoAvatarId);
    n.SetPromoAvatarStage(account.m_ePromoAvatarStage);
    n.SetSeatIndex(seatIndex);
    n.SetTimeOffset(holder->GetServerTime().m_llTimeDiff + holder->GetServerTime().m_llTimeAdjust);
    n.SetPlayerCurrency(account.m_sCurrencyCode);
    const SPlayerBalanceInfo& balance = holder->GetPlayerBalanceInfo();
    n.SetRealBalance(balance.m_llRealBalance);
    n.SetTournamentMoneyBalance(balance.m_llTournamentMoneyBalance);
    n.SetFunBalance(balance.m_llFunBalance);
    n.SetLumitsCurrencyShort(GetLumtsShortName());
    n.SetActiveLanguage(holder->GetActiveLanguage());
    n.SetClientTrackingID(clientTrackingId);
    n.SetAutoCenter(true);
    n.SetClientVersion(GetServerConfig().m_sClientVersion);
    const SRegulationData& regulation = holder->GetRegulationData();
    n.SetRegulation(regulation.m_iRegulationType);
    n.SetCF(regulation.m_sCF);
    n.SetNCG(regulation.m_sNCF);
    n.SetTableUrls(GetRegulationUrls());
    n.SetCasinoSideGamesDuringBreakData(holder->GetCasinoSideGamesDuringBreakData());
    n.SetPointsTypeData(holder->GetPointsTypeData().GetPointsTypes());
    n.SetHasMinigameURLID(holder->GetHasMinigameURLID());
    const bool dontShowCloseWL = SettingIsTrue(settings, "DontShowCloseWLTableMsg", exists);
    if (exists)
        n.SetShowCloseWLDialog(!dontShowCloseWL);
    n.SetLoginTimer(GetLoginTimer() ? GetLoginTimer()->GetTimer() : nullptr);
    n.SetCommonTimer(GetCommonTimer() ? GetCommonTimer()->GetTimer() : nullptr);

    CPokerSharedPointer<CCashTable> table;
    if (type == EPM_FAST_FOLD_TABLE) {
        table = holder->GetWaitingTable(code);
        n.SetMaxPlayers(6);
    } else {
        table = holder->GetTable(code);
    }
    if (!table) {
        NotifyModule(precreate, type, code, false);
        return;
    }
    const long long tournamentCode = table->GetTournamentCode();
    CPokerSharedPointer<CTournament> tournament;
    if (tournamentCode > 0)
        tournament = GetTournamentInfoFromDataHolder(-1, tournamentCode);

    // 1. The replayed hand's players.
    if (n.GetHHReplayerFlag()) {
        if (tournamentCode <= 0) {
            n.SetPlayersNickNames(table->GetPlayingPlayersNickNames());
        } else if (tournament) {
            if (const CTournamentTableInfo* entry = tournament->GetTournamentTable(code))
                n.SetPlayersNickNames(entry->GetPlayersNicknamesList());
        }
    }
    // 2. The record itself.
    n.SetTournamentCode(tournamentCode);
    n.SetWaitingTableDefinedProperties(table->GetWaitingTableDefinedProperties());
    n.SetWaitingTableDefinedPropertiesWithValues(table->GetWaitingTableDefinedPropertiesWithValues());
    n.SetTicketCurrency(table->GetTicketCurrency());
    n.SetPromotionsRestricted(holder->GetPromotionsRestricted());

    // 3. The lobby's grid row.
    const CCashTableGridInfo* grid = table->GetCashTableGridInfo();
    bool fastFold = false;
    if (grid) {
        n.SetCurrency(grid->GetCurrency());
        n.SetTableName(grid->GetTableName());
        if (grid->GetGameType() >= 1 && grid->GetGameType() <= 19)
            n.SetTableGameType(grid->GetGameType());
        if (grid->GetBetType() >= 0 && grid->GetBetType() <= 12)
            n.SetTableBetType(grid->GetBetType());
        fastFold = grid->IsSpeedMode();
        n.SetSpeedMode(fastFold);
        if (fastFold)
            holder->AddSpeedTableToRoomCode(table->GetSpeedRoomCode(), code);
        n.SetMaxBet(grid->GetMaxBet());
        n.SetMinBet(grid->GetMinBet());
        n.SetBigBlind(grid->GetBigBlind());
        n.SetSmallBlind(grid->GetSmallBlind());
        n.SetAnte(grid->GetAnte());
        n.SetBringIn(grid->GetBringIn());
        n.SetFunTable(!grid->IsRealMode());
        n.SetSupportsRiT(grid->GetSupportsRiT());
        n.SetSupportAICT(grid->GetSupportAICT());
        n.SetUniqueGameIdentifier(grid->GetUniqueGameIdentifier());
        n.SetCashoutFee(grid->GetCashoutFee());
        n.SetAnonymousTable(grid->GetAnonymousTable());
        if (holder->IsServiceEnabled(EPS_SPEED_TYPE) && GetSpeedPokerTypeFromConfiguration() == 0 &&
            grid->IsVallorinMode()) {
            jackpotType = EJT_EXTERNAL_VN;
            n.SetCustomTableType(ECTT_VALLORIN);
        }
        if (grid->GetSeatsCount() > 0)
            n.SetMaxPlayers(grid->GetSeatsCount());
        n.SetSeatsNumberDefined(grid->GetSeatsCount() > 0);
        n.SetTurbo(grid->GetTurbo());
        n.SetShowAllInOdds(grid->GetShowAllInOdds());
        for (const SGamesData& game : holder->GetFavoritesData().GetFavoriteGames()) {
            if (game.m_eContainerType == kFavouriteTableGroup &&
                (game.m_llCommonGroup == grid->GetCommonGroup() || game.m_llCode == table->GetSpeedRoomCode())) {
                n.SetIsFavorites(true);
                break;
            }
        }
        n.SetCustomTableThemeGrid(grid->GetCustomTableTheme());
        n.SetAnimatedBackground(grid->GetAnimatedBackground());
    }
    // 4.
    n.SetIsGlobalSitOutActivated(holder->IsServiceEnabled(EPS_GLOBAL_SIT_OUT) && tournamentCode <= 0 && !fastFold);

    // 5. Buy-in limits: the side panel's when given, else the grid's.
    const CCashTableSideInfo* side = table->GetCashTableSideInfo();
    bool maxGiven = false;
    bool minGiven = false;
    if (side) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: side min max chips [%lld][%lld]\n", kFunction,
            side->GetMinBuyIn(), side->GetMaxBuyIn());
        if (side->GetMaxBuyIn() > 0) {
            n.SetMaxBuyIn(side->GetMaxBuyIn());
            maxGiven = true;
        }
        if (side->GetMinBuyIn() > 0) {
            n.SetMinBuyIn(side->GetMinBuyIn());
            minGiven = true;
        }
    }
    if (grid) {
        if (!maxGiven) {
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: grid max chips [%lld]\n", kFunction, grid->GetMaxChips());
            n.SetMaxBuyIn(grid->GetMaxChips());
        }
        if (!minGiven) {
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: grid min chips [%lld]\n", kFunction, grid->GetMinChips());
            n.SetMinBuyIn(grid->GetMinChips());
        }
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: precreate min max chips [%lld][%lld]\n", kFunction,
        n.GetMinBuyIn(), n.GetMaxBuyIn());

    // 6. The active bonus.
    for (const SBonusData& bonus : holder->GetMyPokerBonusData().GetBonusesData()) {
        if (bonus.m_iStatus != 3)
            continue;
        n.SetActiveBonus(true);
        n.SetBonusPercent(bonus.m_iPercent);
        n.SetBonusNextRelease(MoneyFormat(bonus.m_llPointsPerChunk - bonus.m_llCurrentPoints, EMF_NORMAL_NOZERO,
                                          std::string(), false, true, false, false));
        n.SetPointsSymbol(bonus.m_sPointsSymbol);
        break;
    }

    // 7. Tournament structure and the player's entry.
    if (tournamentCode > 0) {
        if (const CTournamentGridInfo* tourGrid = tournament ? tournament->GetTournamentGridInfo() : nullptr) {
            n.SetTableBetType(tourGrid->GetBetType());
            n.SetCommonGroup(tourGrid->GetCommonGroup());
            n.SetMaxAddonCount(tourGrid->GetMaxAddonCount());
            n.SetTourneyType(tourGrid->GetStartType());
            n.SetTournamentBuyIn(tourGrid->GetBuyIn() + tourGrid->GetKnockOutFee() + tourGrid->GetBuyInFee() +
                                 tourGrid->GetJackPotFee());
            n.SetShootoutMode(tourGrid->GetShootout());
            n.SetSRJType(tourGrid->GetSrjType());
            n.SetFunTable(!tourGrid->GetMode());
            n.SetIsTournyPaused(tourGrid->IsPaused());
            n.SetMinPlayers(tourGrid->GetMinPlayers());
            n.SetAddonBreakAfterLevel(tourGrid->GetAddOnBreakAfterLevel());
            n.SetAddonConfigured(tourGrid->GetAddonConfigured());
            n.SetShowAllInOdds(tourGrid->GetShowAllinOdds());
            n.SetTournamentGameType(tourGrid->GetTournamentGameType());
            n.SetMainEventCode(tourGrid->GetMainEventCode());
            n.SetBestStackForwardFlight(tourGrid->GetBestStackForwardFlight());
            n.SetStackBuilderFlight(tourGrid->GetStackBuilderFlight());
            n.SetTournamentMaxRounds(tourGrid->GetTournamentMaxRounds());
            n.SetIsFastProgress(tourGrid->GetIsFastProgress());
            n.SetEnableCasinoSidegamesDuringBreak(tourGrid->GetEnableCasinoSidegamesDuringBreak());
            n.SetIsBountyInTournamentMoney(tourGrid->GetIsBountyInTournamentMoney());
            n.SetRespinAvailable(tourGrid->GetRespinAvailable());
            n.SetUseFinalTableSize(tourGrid->GetUseFinalTableSize());
            n.SetFinalTableSize(tourGrid->GetFinalTableSize());
            n.SetFinalTableTheme(tourGrid->GetFinalTableTheme());
            n.SetIsFinalTable(tourGrid->GetIsFinalTable());

            const int srjType = tourGrid->GetSrjType();
            // The wild lottery format is shown as the classic one when the service says so.
            if (srjType == 2 && holder->IsServiceEnabled(EPS_ENABLE_SATELLITE_KALVIRA_VISUALS)) {
                n.SetSRJType(1);
                const PokerConfig* config = PokerConfig::instance();
                if (config && config->GetValueAsBool("table.wild.kalvira.modify.visuals.logo.adjust", false))
                    n.SetModifyWildKalviraVisual(true);
            }
            for (const SGamesData& game : holder->GetFavoritesData().GetFavoriteGames()) {
                if (game.m_eContainerType == kFavouriteTournamentGroup &&
                    game.m_llCommonGroup == tourGrid->GetCommonGroup()) {
                    n.SetIsFavorites(true);
                    break;
                }
            }
            if (srjType > 0 && tourGrid->GetTournamentState() == 1) {
                const int left = tourGrid->GetMinPlayers() - tourGrid->GetRegisteredPlayres();
                n.SetTournamentPlayersLeftToStart(left > 0 ? left : 0);
            }
            n.SetIsPKOTournament(tourGrid->IsPKO() && !tourGrid->IsMysteryBountyDay1());
            n.SetPKOTournamnetProgressionFactor(tourGrid->GetKnockOutProgressionFactor());
            if (srjType == 3) {
                jackpotType = EJT_EXTERNAL;
                n.SetCustomTableType(ECTT_ZEMRA);
            }
            n.SetCustomTableThemeGrid(tourGrid->GetCustomTableTheme());
            n.SetAnimatedBackground(tourGrid->GetAnimatedBackground());
            n.SetMysteryBountyTournament(tourGrid->GetIsMysteryBountyTournament());
        }
        if (const CTournamentLobbyInfo* lobby = tournament ? tournament->GetTournamentLobbyInfo() : nullptr) {
            n.SetHasTournamentLobbyInfo(true);
            n.SetMaxRebuyCount(lobby->GetMaxRebuyCount());
            n.SetRebuyThresholdFixed(lobby->GetRebuyThresholdFixed());
            n.SetRebuyThresholdLevel(lobby->GetRebuyThresholdLevel());
            n.SetRebuyMethod(lobby->GetRebuyMethod());
            n.SetRebuyAmount(lobby->GetRebuyCost());
            n.SetRebuyChips(lobby->GetRebuyChips());
            n.SetRebuyPointsAmount(lobby->GetRebuyPointsAmout());
            n.SetRebuyFee(lobby->GetRebuyCostFee());
            n.SetLevel(lobby->GetCurrentLevelNumber());
            n.SetAddonMethod(lobby->GetAddOnMethod());
            n.SetAddonChips(lobby->GetAddonChips());
            n.SetAddonAmount(lobby->GetAddonCost());
            n.SetAddonPointsAmount(lobby->GetAddonPointsAmount());
            n.SetAddonFee(lobby->GetAddonCostFee());
            // The current level's stakes replace the grid's.
            if (const IStakesInfo* stakes = lobby->GetStakesInfo(lobby->GetCurrentLevelNumber())) {
                n.SetSmallBlind(stakes->GetMinBet());
                n.SetBigBlind(stakes->GetMaxBet());
                n.SetAnte(stakes->GetAnte());
                n.SetMinBet(stakes->GetMinBet());
                n.SetMaxBet(stakes->GetMaxBet());
            }
            if (n.GetMysteryBountyTournament() && n.GetTournamentGameType() != 0)
                n.SetMysteryBountyPhaseStarted(!lobby->GetMysteryBountyPrizes().empty());
        }
        const CTournamentPlayerRegistrations& registrations = holder->GetTournamentSelfRegistrationsData();
        if (const ITournamentSelfEntry* entry = registrations.GetTournamentSelfEntry(tournamentCode, sessionCode)) {
            n.SetTourCurrencyRate(entry->GetCurrencyRate());
            n.SetRebuyCount(entry->GetPlayerRebuyCount());
            n.SetAddonCount(entry->GetPlayerAddonCount());
            n.SetRegMethod(entry->GetSelfEntryRegMethod());
        }
        // The entry's key for its remembered choices.
        std::string entryPoolKey;
        if (sessionCode > 0) {
            entryPoolKey = std::to_string(sessionCode);
        } else {
            for (long long registrationCode : registrations.GetTournamentRegistrationEntriesCodes(tournamentCode)) {
                const ITournamentSelfEntry* entry = registrations.GetTournamentSelfEntry(tournamentCode, registrationCode);
                if (entry && entry->GetContainerCode() == code) {
                    entryPoolKey = std::to_string(registrationCode);
                    break;
                }
            }
            if (entryPoolKey.empty())
                entryPoolKey = GenerateTablePoolKey(code, true);
        }
        const std::string mask = holder->GetSavedInnerTablePoolSetting(entryPoolKey, "m_eRebuyAddonInfoDialogMask");
        n.SetRebuyAddonInfoDialogMask(mask.empty() ? 15 : StringToInt(mask));
        if (type == EPM_HH_REPLAYER_MODULE) {
            if (const CHHReplayerHandler* replayer = GetHHReplayerHandler()) {
                n.SetUseFinalTableSize(replayer->GetUseFinalTableSize());
                n.SetFinalTableSize(replayer->GetFinalTableSize());
            }
        }
    }

    // 8.
    n.SetSpeedRoomCode(table->GetSpeedRoomCode());
    n.SetVirtualSpeedTable(table->IsVirtualSpeedTable());
    n.SetSitoutSpeedTable(table->IsSitoutSpeedTable());

    // 9. The first table of a tournament subscribes to the tournament.
    if (tournamentCode > 0) {
        if (tournament) {
            n.SetStartTournamentMessage(tournament->GetStartTournamentMessage());
            n.SetStartTournamentMessageTags(tournament->GetStartTournamentMessageTags());
            if (!tournament->GetTournamentTable(code))
                tournament->AddTournamentTable(tournament->CreateTournamentTable(code));
        }
        if (type != EPM_HH_REPLAYER_MODULE && holder->AddTournamentSubscriptionTable(tournamentCode, code)) {
            const std::string requestId = GetNextRequestId();
            holder->AddTournamentSubscription(tournamentCode, requestId);
            SendSubscribeContainerRequest({tournamentCode}, 15, ECT_TOURNAMENTS, requestId, EAST_OTHER);
        }
    }
    // 10.
    if (n.IsSpeedMode() && tournamentCode <= 0)
        n.SetSpeedTableRestoreSession(holder->GetSpeedTableRestoreSession(sessionCode));

    // 11. The buy-in the player asked to remember for this kind of table.
    std::string savedJson;
    settings.GetSetting("table_json_data", savedJson);
    const std::string poolKey = GenerateTablePoolKey(code, false);
    const std::string savedBuyIn = GetVarValueByKeyFromJsonArray(savedJson, "code", poolKey, "m_llSavedBuyIn");
    const std::string remember = GetVarValueByKeyFromJsonArray(savedJson, "code", poolKey, "m_bRememberBuyIn");
    const long long savedAmount = StringToInt64(savedBuyIn);
    // Not a decimal amount: nothing remembered.
    n.SetSavedBuyIn(savedAmount > 0 ? savedAmount : 0);
    n.SetRememberBuyIn(remember == "true");

    // 12.
    const bool showStop = SettingIsTrue(settings, "ShowStopAddonRebuyDialog", exists);
    n.SetShowStopAddonRebuyDialog(!exists || showStop);
    n.SetShowBuyInDialog(holder->GetSavedInnerTablePoolSetting(GenerateTablePoolKey(code, true), "m_bShowBuyInDialog") !=
                         "false");

    // 13.
    if (CPokerSharedPointer<CCashTable> room = holder->GetTable(table->GetSpeedRoomCode())) {
        if (const CCashTableGridInfo* roomGrid = room->GetCashTableGridInfo())
            n.SetMaxEntries(roomGrid->GetMaxEntries());
    }

    // 14. Participation codes of the tournament, room or table.
    const long long aamsKey = tournamentCode >= 1                 ? tournamentCode
                              : table->GetSpeedRoomCode() >= 1    ? table->GetSpeedRoomCode()
                                                                  : code;
    std::vector<std::string> aamsCodes;
    holder->GetAamsCodes(aamsKey, aamsCodes);
    if (!aamsCodes.empty()) {
        n.SetParticipationADM(aamsCodes[0]);
        std::string adm;
        CPokerSharedPointer<CTournament> keyTournament = holder->GetTournament(aamsKey);
        if (keyTournament && keyTournament->GetTournamentLobbyInfo())
            adm = keyTournament->GetTournamentLobbyInfo()->GetExternalCode();
        if (adm.empty() && aamsCodes.size() >= 2)
            adm = aamsCodes[1];
        n.SetADM(adm);
    }

    // 15.
    const bool showAutoBB = SettingIsTrue(settings, "ShowAutoBBDialog", exists);
    n.SetShowAutoBBDialog(!exists || showAutoBB);
    const bool dontWelcome = SettingIsTrue(settings, "DontShowWelcomeMessageDialog", exists);
    if (exists)
        n.SetShowTourWelcomeDialog(!dontWelcome);
    const bool dontCloseOnBB = SettingIsTrue(settings, "DontShowCloseTableOnBBDialog", exists);
    if (exists)
        n.SetShowCloseTableOnBBDialog(!dontCloseOnBB);
    std::string dropout;
    if (settings.GetSetting("ShowDropoutDialogs", dropout))
        n.SetShowDropoutMessage(dropout != "false");

    // 16.
    const int usePoints = getPokerStylesFunction() ? getPokerStylesFunction()->pointOnTheTable : -1;
    n.SetUsePoints(usePoints);
    n.SetPointsString(holder->GetPointsTypeData().GetPointsNameByType(EBalancePointsType(usePoints)));

    // 17.
    n.SetGamingContext(table->GetGamingContext());

    // 18. A ticket chosen for the table is used once.
    if (type != EPM_FAST_FOLD_TABLE) {
        const long long ticketKey = n.IsSpeedMode() ? table->GetSpeedRoomCode() : table->GetTableCode();
        n.SetTicketIdToUse(holder->GetTicketSavedForTable(ticketKey));
        holder->DeleteSavedTicketForUse(ticketKey);
    }

    // 19.
    if (table->GetAutoTopUpState() == -1) {
        std::string autoTopUp;
        settings.GetSetting("auto_top_up_check1", autoTopUp);
        if (!autoTopUp.empty())
            n.SetAutoTopUpChecked(autoTopUp == "1");
    } else {
        n.SetAutoTopUpChecked(table->GetAutoTopUpState() == 1);
        n.SetAutoTopUpRememberedState(table->GetAutoTopUpState());
    }

    // 20.
    if (jackpotType != -1) {
        JackpotsMap jackpots;
        holder->GetJackpotsData().GetJackpotMapByType(EJackpotType(jackpotType), jackpots);
        n.SetJackpotsMap(jackpots);
    }

    // 21. The themes editor's choices for this kind of table.
    const ETableThemeEditorType editorType = GetTableThemeEditorType(code);
    if (editorType != ETTET_NONE) {
        STableThemeEditorTableData editor;
        editor.m_eTableType = editorType;
        std::string value;
        if (settings.GetSetting(CTableThemesEditorDecoder::GetTableTypeSettingsKey(editorType).toStdString(), value)) {
            const STableThemeEditorSettingsData choices = CTableThemesEditorDecoder::GetTableThemesEditorSettingsData(value);
            editor.m_iBackground = choices.background;
            editor.m_iPattern = choices.pattern;
            editor.m_iFelt = choices.felt;
        }
        const ETableStyleType styleType = CTableThemesEditorDecoder::GetTableStyleType(editorType);
        if (settings.GetSetting(CTableStyleDecoder::GetThemeSettingKey(styleType), value))
            editor.m_sTheme = value;
        if (settings.GetSetting(CTableStyleDecoder::GetIsEditorSettingKey(styleType), value))
            editor.m_bIsEditor = value == "true";
        n.SetTableThemeEditorData(editor);
    }

    // 22.
    std::map<ETableStyleType, std::string> themes;
    for (ETableStyleType styleType : CTableStyleDecoder::GetTableStylesWithSettings()) {
        std::string value;
        if (settings.GetSetting(CTableStyleDecoder::GetThemeSettingKey(styleType), value))
            themes[styleType] = value;
    }
    n.SetSettingsThemes(themes);

    NotifyModule(precreate, type, code, false);
}
