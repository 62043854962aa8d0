// Pre-filling new tournament lobbies, opening a tournament lobby by code, the
// lookups of a tournament's records in the data store and the cached
// currency rates.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/Connection/RIraviServerConnection.h"
#include "channel/get_currency_rate_request.pb.h"
#include "notifications/Tournament/CPokerOpenTournamentLobbyNotification.h"
#include "notifications/Tournament/CPokerTournamentLobbyShowRegDlg.h"
#include "notifications/Tournament/CPrecreateTournamentLobbyNotification.h"

#include <ctime>

namespace generated = com::corvalde::poker::protocols::generated;

namespace {

long long NotNegative(long long value)
{
    return value > 0 ? value : 0;
}

bool IsTournamentFavourite(const CPokerDataHolder& store, long long commonGroup)
{
    for (const SGamesData& game : store.GetFavoritesData().GetFavoriteGames())
        if (int(game.m_eContainerType) == 7 && game.m_llCommonGroup == commonGroup)
            return true;
    return false;
}

// Bit 4 for break type 1, 8 for a list of breaks, 2 for a timed break with a
// next break, plus 1 when an add-on is configured.
int BreakTypeMask(const CTournamentLobbyInfo& lobby, const CTournamentGridInfo* grid)
{
    int mask = 0;
    if (lobby.GetBreakType() != 0)
        mask = lobby.GetBreakType() == 1 ? 4 : 0;
    else if (lobby.GetTournamentBreaksSize() > 0)
        mask = 8;
    else if (lobby.GetBreakTime() <= 0)
        mask = 0;
    else
        mask = lobby.GetNextBreakDuration() > 0 ? 2 : 0;
    if (grid && grid->GetAddonConfigured())
        mask |= 1;
    return mask;
}

} // namespace

CPokerSharedPointer<CTournament> CCommonHandler::GetTournamentInfoFromDataHolder(int containerKind, long long code)
{
    CPDataHolder holder = GetDataHolder();
    return holder->GetTournament(containerKind, code);
}

bool CCommonHandler::SendGetCurrencyRateRequest(const std::string& currency)
{
    CPokerSharedPointer<CProtoLayerCommon> request(CProtoLayerCommon::CreateForClassId(60016));
    auto* message = request ? dynamic_cast<generated::GetCurrencyRateRequest*>(request->GetCommonMsg()) : nullptr;
    if (!message)
        return false;
    message->set_currency_code(currency);
    RIraviServerConnection* connection = GetServerConnection();
    return connection && connection->Send(request);
}

double CCommonHandler::GetCurrencyRate(const std::string& currency)
{
    // The store's lock also serialises the refresh times, so one currency is
    // asked for at most once an hour however many callers ask.
    CPDataHolder holder = GetDataHolder();
    const double rate = holder->GetCurrencyRate(currency);
    const long long now = static_cast<long long>(std::time(nullptr));
    const auto it = m_mapCurrencyRateRefreshTimes.find(currency);
    const long long lastUpdate = it == m_mapCurrencyRateRefreshTimes.end() ? 0 : it->second;
    if (lastUpdate + 3600 < now && holder->IsLoggedIn()) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF,
            "%s, dCurrencyRate( %s ) = %.4f; currentTime = %lld; lastTimeUpdate + 1h = %lld \n", __func__,
            currency.c_str(), rate, now, lastUpdate + 3600);
        m_mapCurrencyRateRefreshTimes[currency] = now;
        SendGetCurrencyRateRequest(currency);
    }
    return rate > 0 ? rate : 1.0;
}

void CCommonHandler::PrecreateTournament(EPokerModules type, long long code, const std::string& clientTrackingId)
{
    CPokerSharedPointer<CPrecreateTournamentLobbyNotification> precreate(
        CPrecreateTournamentLobbyNotification::Construct(EPN_PRECREATE_TOURNAMENT_LOBBY, EPM_UNKNOWN, 0));
    CPrecreateTournamentLobbyNotification& n = *precreate;
    n.SetClientTrackingID(clientTrackingId);
    n.SetTournamentCode(code);
    {
        CPDataHolder holder = GetDataHolder();
        CPokerDataHolder& store = *holder;
        const long long now = store.GetServerTimeSeconds();
        const long long timeDiff = store.GetServerTime().m_llTimeDiff;
        CTournamentPlayerRegistrations& registrations = store.GetTournamentSelfRegistrationsData();

        // 1. Records.
        CPokerSharedPointer<CTournament> tournament = store.GetTournament(code);
        CTournamentGridInfo* grid = tournament ? tournament->GetTournamentGridInfo() : nullptr;
        CTournamentSideInfo* side = tournament ? tournament->GetTournamentSideInfo() : nullptr;

        // 2. Recommended tournaments.
        CPokerDataHolder::TRecommendedTournaments recommended;
        if (store.GetRecommendedTournamentsData(code, recommended))
            n.SetRecommendedTournamentsList(recommended);

        // 3. The tournament itself.
        if (tournament) {
            if (const CTournamentTimesInfo* times = tournament->GetTournamentTimesInfo()) {
                n.SetUntilAddonTime(NotNegative(times->GetUntilAddonTime() - store.GetTourTimingInterval()));
                n.SetNextStakeChangeTime(NotNegative(times->GetNextStakeChangeTime()));
                n.SetUntilBreakTime(NotNegative(times->GetUntilBreakTime()));
            }
            const bool speed = grid && grid->GetSpeedMode();
            n.SetFinalTable(!speed || tournament->GetTournamentTablesCount() == 1);
            n.SetIsSpeed(speed);
            if (const CTournamentPlayersInfo* players = tournament->GetTournamentPlayersInfo()) {
                n.SetLargestStack(players->GetLargestStack());
                n.SetSmallestStack(players->GetSmallestStack());
                n.SetAverageStack(players->GetAverageStack());
            }
        }

        // 4. Grid.
        if (grid) {
            n.SetTournamentType(grid->GetStartDate() == 0 ? 3 : 2);
            n.SetTournamentName(grid->GetTournamentName(store.GetActiveLanguage()));
            int state = grid->GetTournamentState();
            if (state == ETS_RUNNING && grid->GetLateRegistration() && grid->GetLateRegistrationStatus())
                state = ETS_LATE_REGISTRATION;
            {
                std::vector<EGamePropertiesAttr> attributes;
                ParseTournamentGridAttributes(grid, attributes);
                n.SetVectorAttributes(std::vector<int>(attributes.begin(), attributes.end()));
            }
            n.SetTournamentState(state);
            n.SetGameType(grid->GetGameType());
            n.SetBetType(grid->GetBetType());
            n.SetTimeZoneShortName(store.IsServerTimeShown() ? store.GetServerTime().m_sTimeZoneAbbreviation
                                                            : std::string("local"));
            n.SetTimeOffset(store.GetConvertTime(0));
            n.SetStartTime(store.GetConvertTime(grid->GetStartDate()));
            n.SetOriginalStartTime(store.GetConvertTime(grid->GetOriginalStartDate()));
            n.SetPlayersLeftToStart(grid->GetMinPlayers() - grid->GetRegisteredPlayres());
            n.SetIsMET(grid->GetMultipleEntry());
            n.SetReEntry(grid->GetReEntry());
            n.SetShootoutMode(grid->GetShootout());
            n.SetIsPKOTournament(grid->IsPKO());
            n.SetKnockOutProgressionFactor(grid->GetKnockOutProgressionFactor());
            n.SetTournamentGameType(grid->GetTournamentGameType());
            n.SetBestStackForwardFlight(grid->GetBestStackForwardFlight());
            n.SetStackBuilderFlight(grid->GetStackBuilderFlight());
            n.SetMysteryBountyTournament(grid->GetIsMysteryBountyTournament());
            n.SetIsMysteryBountyDay1(grid->IsMysteryBountyDay1());
            n.SetDirectRegistrationAllowed(grid->GetDirectRegistrationAllowed());
            n.SetLRFreeSeats(grid->GetLRFreeSeats());
            n.SetLRPlayersLeft(grid->GetLRPlayersLeft());
            n.SetPlayersToBeDropped(grid->GetPlayersToBeDropped());
            n.SetPlayersToBeDroppedEnabled(grid->GetPlayersToBeDroppedEnabled());
            n.SetTournamentFinishAtLevel(grid->GetTournamentFinishAtLevel());
            n.SetTourStartDelayType(grid->GetTourStartDelayType());
            n.SetDelayEndTime(grid->GetDelayEndTime() + timeDiff);
            n.SetDelayPlayersNeededToStart(grid->GetDelayPlayersNeededToStart());
            n.SetPresumableDuration(grid->GetPresumableDuration());
            n.SetTournamentBackgroundTheme(grid->GetTournamentBackgroundTheme());

            CTournamentLobbyInfo* lobbyRecord = tournament->GetTournamentLobbyInfo();
            long long lateRegEnd = 0;
            if (side) {
                n.SetSatelliteMainTourName(side->GetMainEventName());
                lateRegEnd = side->GetLREndTime() + timeDiff;
                n.SetLateRegEndTime(lateRegEnd);
            } else if (lobbyRecord) {
                lateRegEnd = lobbyRecord->GetLREndTime() + timeDiff;
                n.SetLateRegEndTime(lateRegEnd);
            }
            n.SetRegistrationStartDate(store.GetConvertTime(grid->GetResgistrationStartDate()));
            n.SetPromotionsRestricted(store.GetPromotionsRestricted());
            n.SetLREndTime(NotNegative(lateRegEnd - now));
            n.SetConvertedLREndTime(store.GetConvertTime(lateRegEnd));
            n.SetLREndTimeStamp(lateRegEnd);
            const long long start = grid->GetStartDate();
            n.SetRunning(start > 0 && start < now ? now - start : 0);
            n.SetRemainingStart(start - now);
            const long long regOpenAt = grid->GetTournamentState() == ETS_UPCOMING ? grid->GetResgistrationStartDate() : start;
            n.SetRemainingRegOpen(NotNegative(regOpenAt - now));
            n.SetRemainingRegEnd(NotNegative(grid->GetResgistrationEndDate() - now));
            n.SetShowServerTime(store.IsServerTimeShown());
            n.SetMaxAddonCount(grid->GetMaxAddonCount());
            n.SetRegisteredFromSattelite(registrations.HasActiveEntryFromSattelite(code));

            // 18. The player's places.
            const std::string& nickname = store.GetNickname();
            if (const CTournamentPlayersInfo* players = tournament->GetTournamentPlayersInfo()) {
                auto push = [&n](const ITournamentPlayer& player) {
                    if (player.GetInGame())
                        n.PushRank(player.GetPlace());
                    else
                        n.PushFinishedRank(player.GetPlace());
                };
                if (grid->GetTournamentState() == ETS_FINISHED) {
                    for (const ITournamentPlayer* player : players->GetPlayersList())
                        if (player && player->GetNickname() == nickname)
                            push(*player);
                } else {
                    for (long long entry : registrations.GetTournamentRegistrationEntriesCodes(code))
                        if (const ITournamentPlayer* player = players->GetPlayerByRegistrationCode(entry))
                            push(*player);
                }
            }
            n.SetIsSelfPlayerPlaying(store.GetTournamentSelfPlayerActive(tournament));
            n.SetActiveEntriesCount(grid->GetActiveEntries());
            n.SetTotalEntriesCount(grid->GetRegisteredPlayres() - grid->GetReservationCount());
            n.SetBuyinTypes(grid->GetBuyInType());
            n.SetCurrencyCash(grid->GetMode() ? grid->GetCurrency() : std::string("Play"));
            const std::string pointsName = GetLumtsShortName();
            n.SetCurrencyLumits(pointsName);
            n.SetBuyinCash(grid->GetBuyIn());
            n.SetFeeCash(grid->GetBuyInFee());
            n.SetJackpotFee(grid->GetJackPotFee());
            n.SetBountyFee(grid->GetKnockOutFee());
            n.SetJackpotTypeKnockout(grid->HasKnockoutJackpot());
            n.SetJackpotTypeBounty(grid->HasBountyJackpot());
            n.SetBuyinLumits(grid->GetPointsCost());
            n.SetFeeLumits(grid->GetPointsFee());
            n.SetJackpotFeeLumits(grid->GetPointsJackpotFee());
            n.SetHasToken(grid->GetTournamentTokensSizeCode() > 0);
            n.SetLRAllowed(grid->GetLateRegistration());
            n.SetTournamentPrizeType(int(grid->GetPrizeType()));
            n.SetUnregisterNotAllowed(grid->GetUnregisterNotAllowed());

            // 24. The player's data.
            n.SetPlayerCurrency(store.GetAccountInfo().m_sCurrencyCode);
            n.SetHasActiveEntry(store.HasTournamentSelfActiveEntry(code));
            n.SetRegisteredEntriesCount(registrations.GetTournamentSelfRegistrationsCount(code));
            n.SetActiveRegisteredEntriesCount(registrations.GetTournamentSelfActiveRegistrationsCount(code));
            n.SetPlayerLoggedIn(store.IsLoggedIn());
            n.SetTableSize(grid->GetTableSize());
            n.SetTourTokensCount(grid->GetTournamentTokensSizeCode());
            n.SetFunBalance(store.GetFunBalance());
            n.SetPointsBalance(store.GetBalancePointsTotal(EBPT_AWARD_POINTS));
            n.SetMode(grid->GetMode());
            n.SetCurrencyRate(GetCurrencyRate(grid->GetCurrency()));
            n.SetQDAlertState(store.GetQDButtonAlertMode());
            n.SetQDEnabledState(store.GetQDEnabled());
            n.SetBalance(store.GetRealBalance());
            n.SetTournamentMoneyBalance(store.GetTournamentMoneyBalance());
            const SRegulationData& regulation = store.GetRegulationData();
            n.SetRegulation(regulation.m_iRegulationType);

            // 25. Regulation links.
            if (regulation.m_iRegulationType == 1) {
                void (CPrecreateTournamentLobbyNotification::*setters[])(const std::string&) = {
                    &CPrecreateTournamentLobbyNotification::SetURL1, &CPrecreateTournamentLobbyNotification::SetURL2,
                    &CPrecreateTournamentLobbyNotification::SetURL3, &CPrecreateTournamentLobbyNotification::SetURL4,
                    &CPrecreateTournamentLobbyNotification::SetURL5};
                for (int i = 0; i < 5; ++i) {
                    const std::vector<SUrlPack> urls = store.GetUrls("URLID_regulation_" + std::to_string(i + 1) + "_online");
                    if (!urls.empty())
                        (n.*setters[i])(urls.front().m_sUrl);
                }
            }
            n.SetRegulation(regulation.m_iRegulationType);
            n.SetCF(regulation.m_sCF);
            n.SetNCG(regulation.m_sNCF);

            // 26. Tokens that pay for the tournament and have not expired.
            int tokensCount = 0;
            long long registerToken = -1;
            for (long long accepted : grid->GetTournamentTokenCodes()) {
                for (const auto& [userCode, token] : store.GetTokensMap()) {
                    if (token.m_llTokenId != accepted || token.m_llExpiryTime <= now)
                        continue;
                    ++tokensCount;
                    if (registerToken == -1)
                        registerToken = token.m_llTokenId;
                }
            }
            n.SetRegAvailableTokensCount(tokensCount);
            n.SetRegisterTokenCode(registerToken);
            n.SetInFavorites(IsTournamentFavourite(store, grid->GetCommonGroup()));

            // 28. Own entries.
            for (const ITournamentSelfEntry* entry : registrations.GetTournamentSelfEntries(code))
                n.AddRegistration(entry->GetSelfEntryRegMethod());
            n.SetUnregDisallowedCount(registrations.GetUnregDisallowedCount(code));

            n.SetStartStack(grid->GetStartStack());
            n.SetRegistrationEndDate(grid->GetResgistrationEndDate());
            n.SetMinEntrants(grid->GetMinPlayers());
            n.SetMaxEntrants(grid->GetMaxPlayers());
            n.SetTotalPlayers(grid->GetTotalPlayers());
            n.SetLateRegAllowed(grid->GetLateRegistration());
            n.SetAddonConfigured(grid->GetAddonConfigured());
            n.SetActiveLanguage(store.GetActiveLanguage());
            n.SetAddOnBreakAfterLevel(grid->GetAddOnBreakAfterLevel());
            n.SetLateRegistrationActive(grid->GetLateRegistrationStatus());
            n.SetSatellite(grid->IsSatellite());
            n.SetMainTourCode(grid->GetMainEventCode());
            n.SetIsBountyInTournamentMoney(grid->GetIsBountyInTournamentMoney());
            n.SetMysteryBountyStartType(grid->GetMysteryBountyStartType());
            n.SetMysteryBountyStartAfterLevel(grid->GetMysteryBountyStartAfterLevel());
            n.SetTournamentBreaks(grid->GetTournamentBreaks());
            n.SetUseFinalTableSize(grid->GetUseFinalTableSize());
            n.SetFinalTableSize(grid->GetFinalTableSize());
            n.SetIsLiveTournament(grid->GetIsLiveTournament());

            // 30. Own entries in the tournament's satellites.
            int satelliteEntries = 0;
            if (CPokerSharedPointer<CTournament> listed = store.GetTournament(start == 0 ? 3 : 2, code)) {
                for (size_t i = 0; i < listed->GetSatelliteTournamentListCount(); ++i) {
                    const long long satellite = listed->GetSatelliteTournamentCode(i);
                    if (satellite >= 0)
                        satelliteEntries += int(registrations.GetTournamentRegistrationEntriesCodes(satellite).size());
                }
            }
            n.SetCountEntriesPlayingInSatellites(satelliteEntries);

            // 31. Participation codes.
            std::vector<std::string> aams;
            store.GetAamsCodes(code, aams);
            if (!aams.empty()) {
                n.SetParticipationADM(aams.front());
                if (lobbyRecord && !lobbyRecord->GetExternalCode().empty())
                    n.SetADM(lobbyRecord->GetExternalCode());
                else if (aams.size() >= 2)
                    n.SetADM(aams[1]);
                else
                    n.SetADM(std::string());
            }
        }

        // 5. Side record.
        if (side) {
            n.SetDescription(side->GetDescription(store.GetActiveLanguage()));
            n.SetActualStartTime(store.GetConvertTime(side->GetStartDate()));
            n.SetActualEndTime(store.GetConvertTime(side->GetEndDate()));
            n.SetLREndLevel(side->GetLateRegistrationLevel());
            n.SetPrizeType(side->GetPrizeType());
            n.SetMaxReEntryCount(side->GetMaxReEntriesAllowCount());
            n.SetMaxMultiEntryCount(side->GetMaxMultiEntriesAllowCount());
            n.SetLateRegLevels(side->GetLateRegistrationLevel());
        }

        // 6. Lobby record.
        if (CTournamentLobbyInfo* lobby = tournament ? tournament->GetTournamentLobbyInfo() : nullptr) {
            n.SetMaxReBuyCount(lobby->GetMaxRebuyCount());
            n.SetTotalAddonsCount(lobby->GetTotalAddonsCount());
            n.SetOnBreak(lobby->IsOnBreak());
            n.SetRebuysCount(lobby->GetRebuysCount());
            n.SetPlacesPaid(lobby->GetPaidPlaces());
            n.SetAverageBounty(lobby->GetAverageBounty());
            n.SetSmallestBounty(lobby->GetSmallestBounty());
            n.SetLargestBounty(lobby->GetLargestBounty());
            for (int level = 1; level <= int(lobby->GetStakesInfoSize()); ++level)
                if (const IStakesInfo* stakes = lobby->GetStakesInfo(level))
                    n.AddStakesInfo(level, stakes->GetMinBet(), stakes->GetMaxBet(), stakes->GetAnte(),
                                    stakes->GetLevelDuration(), stakes->GetTimeBankAdditionalSeconds());
            const bool realMoney = grid ? grid->GetMode() : false;
            n.SetPrizePlayersList(lobby->GeneratePrizePlayersList(realMoney, GetLumtsShortName()));
            const bool guaranteeCounts = realMoney && lobby->GetPrizeGuaranteedWin() >= lobby->GetPrizePool();
            n.SetTotalPrizePool(guaranteeCounts ? lobby->GetPrizeGuaranteedWin() : lobby->GetPrizePool());
            n.SetRegularPrizePool(lobby->GetRegularPrizePool());
            n.SetBountyPrizePool(lobby->GetBountyPrizePool());
            n.SetRebuyUntilLevel(lobby->GetRebuyUntilLevel());
            n.SetBreakTime(lobby->GetBreakTime());
            n.SetBreakDuration(lobby->GetBreakDuration());
            n.SetNextBreakDuration(lobby->GetNextBreakDuration());
            n.SetNextBreak(lobby->GetNextBreak());
            n.SetRebuyMethod(lobby->GetRebuyMethod());
            n.SetRebuyCost(lobby->GetRebuyCost());
            n.SetRebuyCostFee(lobby->GetRebuyCostFee());
            n.SetRebuyChips(lobby->GetRebuyChips());
            n.SetRebuyPointsAmount(lobby->GetRebuyPointsAmout());
            n.SetRebuyThresholdFixed(lobby->GetRebuyThresholdFixed());
            n.SetRebuyThresholdLevel(lobby->GetRebuyThresholdLevel());
            n.SetAddonMethod(lobby->GetAddOnMethod());
            n.SetAddonPointsAmount(lobby->GetAddonPointsAmount());
            n.SetAddonCost(lobby->GetAddonCost());
            n.SetAddonCostFee(lobby->GetAddonCostFee());
            n.SetAddonChips(lobby->GetAddonChips());
            n.SetTimeBankDuration(lobby->GetTimeBankDuration());
            n.SetFinalTableTimeBankDuration(lobby->GetFinalTableTimeBankDuration());
            n.SetBreakTypeMask(BreakTypeMask(*lobby, grid));
            n.SetBreakType(lobby->GetBreakType());
            n.SetCurrentStakeNumber(lobby->GetCurrentLevelNumber());
            n.SetNextLevelIn(lobby->GetNextLevelTimeStart());
            n.SetCurrentLevelStartTime(lobby->GetCurrentLevelTimeStart());
            n.SetAddOnBreakDuration(lobby->GetAddOnBreakDuration());
            const long long endBreak = lobby->GetBreakEndTime() / 1000;
            n.SetEndBreakTime(endBreak);
            n.SetEndBreakRemainingTime(endBreak > now ? endBreak - now : 0);
            n.SetMTTPrizesData(lobby->GetMTTPrizesData());
            n.SetMTTPayoutData(lobby->GetMTTPayoutData());
            n.SetIsAdvancedTimeBank(lobby->GetIsAdvancedTimeBank());
            n.SetMysteryBountyPrizes(lobby->GetMysteryBountyPrizes());
        }
    }
    // Unlike a table, the lobby gets it after the lock is released.
    NotifyModule(precreate, type, code, false);
}
bool CCommonHandler::OpenTournamentLobby(CPokerSharedPointer<RIraviShareCommunication> p, EPokerModules type)
{
    auto* open = dynamic_cast<CPokerOpenTournamentLobbyNotification*>(p.get());
    if (!open)
        return false;
    const long long code = open->GetTournamentCode();
    CPokerSharedPointer<CTournament> tournament = GetTournamentInfoFromDataHolder(-1, code);
    if (tournament && tournament->GetTournamentGridInfo()) {
        CreateModule(type, code, 0, 0, open->GetClientTrackingID());
        if (open->GetOpenRegistrationDialog())
            NotifyTournamentLobby(CPokerSharedPointer<RIraviShareCommunication>(CPokerTournamentLobbyShowRegDlg::Construct(
                                      EPN_TOURNAMENT_LOBBY_SHOW_REG_DLG, EPM_UNKNOWN, 0)),
                                  code);
        return true;
    }
    bool pending = false;
    {
        CPDataHolder holder = GetDataHolder();
        pending = holder->HasJoinTournament(code);
        if (!pending)
            holder->AddJoinTournament(code, open->GetOpenRegistrationDialog());
    }
    // While a join is pending, further requests for the code send nothing.
    if (!pending)
        SendGetContainersRequest({code}, 3, 2, GetNextRequestId(), open->GetClientTrackingID());
    return true;
}

bool CCommonHandler::ProcessGetAndOpenTournamentLobby(CPokerSharedPointer<RIraviShareCommunication> p)
{
    return OpenTournamentLobby(p, EPM_TOURNAMENT_LOBBY);
}
