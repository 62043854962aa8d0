// The attribute badges of tournament rows (games-tab grid, quick seat and the
// tournament lobby header), built from the lobby record and the player's
// tokens and bingo templates.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "tournament/Model/CTournamentGridInfo.h"

#include <algorithm>

namespace {

// Tournament game types as the lobby record carries them (-1 when the server
// sent none): 0 the flight format, 1 the Kalvira multi-table format.
constexpr int kFlightGameType = 0;
constexpr int kKalviraMttGameType = 1;

// One badge per accepted token code that the player holds unexpired.
void AppendActiveTokens(const CPokerDataHolder& store, const CTournamentGridInfo& grid,
                        std::vector<EGamePropertiesAttr>& attributes)
{
    const long long now = store.GetServerTimeSeconds();
    const std::map<long long, SPlayerToken>& tokens = store.GetTokensMap();
    for (const long long code : grid.GetTournamentTokenCodes()) {
        const bool held = std::any_of(tokens.begin(), tokens.end(), [&](const auto& entry) {
            return entry.second.m_llTokenId == code && entry.second.m_llExpiryTime > now;
        });
        if (held)
            attributes.push_back(EGPA_ACTIVE_TOKEN);
    }
}

// Knockout badge: a knockout jackpot or progressive bounties, but not on the
// first day of a mystery-bounty event.
bool ShowsKnockout(const CTournamentGridInfo& grid)
{
    return (grid.HasKnockoutJackpot() || grid.IsPKO()) && !grid.IsMysteryBountyDay1();
}

} // namespace

bool CCommonHandler::HasBingoAttribute(const std::vector<long long>& templateCodes)
{
    if (templateCodes.empty())
        return false;
    std::set<long long> stored;
    {
        CPDataHolder holder = GetDataHolder();
        stored = holder->GetBingoTemplatesCodes();
    }
    return std::any_of(templateCodes.begin(), templateCodes.end(),
                       [&](long long code) { return stored.count(code) > 0; });
}

void CCommonHandler::ParseTournamentGridAttributes(CTournamentGridInfo* grid,
                                                   std::vector<EGamePropertiesAttr>& attributes)
{
    if (!grid)
        return;
    CPDataHolder holder = GetDataHolder();
    const CPokerDataHolder& store = *holder;
    PokerConfig* config = getPokerConfigInstance();

    if (grid->GetSplashPotActive())
        attributes.push_back(EGPA_SPLASH_POT);
    if (grid->GetIsMysteryBountyTournament())
        attributes.push_back(EGPA_MYSTERY_BOUNTY);
    AppendActiveTokens(store, *grid, attributes);
    if (grid->GetSpeedMode())
        attributes.push_back(EGPA_SPEED);
    if (grid->GetPrizePoolSplitFlag())
        attributes.push_back(EGPA_DOUBLE_OR_NOTHING);
    if (grid->GetReEntry())
        attributes.push_back(EGPA_RE_ENTRY);
    if (grid->GetMultipleEntry())
        attributes.push_back(EGPA_MULTI_ENTRY);
    if (grid->GetShootout())
        attributes.push_back(EGPA_SHOOTOUT);
    if (ShowsKnockout(*grid))
        attributes.push_back(EGPA_KNOCKOUT);
    if (grid->GetAttachedJackpot())
        attributes.push_back(EGPA_JACKPOT);
    if (HasBingoAttribute(grid->GetBingoTemplatesCodes()))
        attributes.push_back(EGPA_POKER_BINGO);

    const long long startStack = grid->GetStartStack();
    if (startStack >= 100 && startStack <= 199)
        attributes.push_back(EGPA_SINGLE_HAND);

    const int tournamentGameType = grid->GetTournamentGameType();
    if (tournamentGameType == kKalviraMttGameType)
        attributes.push_back(EGPA_KALVIRA_MTT);
    if (tournamentGameType == kFlightGameType) {
        attributes.push_back(EGPA_FLIGHT_MAIN);
        if (grid->GetBestStackForwardFlight())
            attributes.push_back(EGPA_BEST_STACK_FORWARD);
        if (grid->GetStackBuilderFlight())
            attributes.push_back(EGPA_STACK_BUILDER);
    }

    EGamePropertiesAttr sizeBadge;
    if (TableSizeAttribute(grid->GetTableSize(), sizeBadge))
        attributes.push_back(sizeBadge);

    // A scheduled tournament's table count is not known in advance.
    const bool scheduled = grid->GetStartType() == 1;
    if (grid->GetMaxPlayers() > grid->GetTableSize() && !scheduled)
        attributes.push_back(EGPA_MULTI_TABLES);

    const int turboMin = store.GetGamesTabTourSpeedLimitsRange(EGTTSLR_TURBO_MIN);
    const int turboMax = store.GetGamesTabTourSpeedLimitsRange(EGTTSLR_TURBO_MAX);
    const int levelDuration = grid->GetLevelDuration();
    const bool variableLength = grid->GetVariableLength();
    if (levelDuration > turboMin && levelDuration <= turboMax && !variableLength)
        attributes.push_back(EGPA_TURBO);
    if (levelDuration <= turboMin && !variableLength)
        attributes.push_back(EGPA_SUPER_TURBO);
    if (variableLength)
        attributes.push_back(EGPA_VARIABLE_LENGTH);

    const long long stackHundreds = startStack / 100;
    if (stackHundreds < config->GetValueAsInt("short.stack.threshold", -1))
        attributes.push_back(EGPA_SHORT_STACK);
    if (stackHundreds > config->GetValueAsInt("deep.stack.threshold", -1))
        attributes.push_back(EGPA_DEEP_STACK);

    if (grid->IsRebuyAddonAllowed())
        attributes.push_back(EGPA_REBUY);
    if (grid->GetRestrictedForBeginners())
        attributes.push_back(EGPA_BEGINNERS);
    // The redesigned lobby shows the lock on its own.
    if (!config->GetValueAsBool("main.lobby.redesign", false) && grid->GetPasswordProtected())
        attributes.push_back(EGPA_PASSWORD);
    if (grid->GetLateRegistration() && !scheduled)
        attributes.push_back(EGPA_LATE_REG);
}

void CCommonHandler::ParseTournamentQSAttributes(CTournamentGridInfo* grid,
                                                 std::vector<EGamePropertiesAttr>& attributes)
{
    if (!grid)
        return;
    CPDataHolder holder = GetDataHolder();
    const CPokerDataHolder& store = *holder;

    if (grid->GetIsMysteryBountyTournament())
        attributes.push_back(EGPA_MYSTERY_BOUNTY);
    AppendActiveTokens(store, *grid, attributes);
    if (ShowsKnockout(*grid))
        attributes.push_back(EGPA_KNOCKOUT);
    if (grid->GetAttachedJackpot())
        attributes.push_back(EGPA_JACKPOT);

    const int turboMin = store.GetGamesTabTourSpeedLimitsRange(EGTTSLR_TURBO_MIN);
    const int turboMax = store.GetGamesTabTourSpeedLimitsRange(EGTTSLR_TURBO_MAX);
    const int levelDuration = grid->GetLevelDuration();
    if (levelDuration > turboMin && levelDuration <= turboMax)
        attributes.push_back(EGPA_TURBO);
    if (levelDuration <= turboMin)
        attributes.push_back(EGPA_SUPER_TURBO);

    const int tableSize = grid->GetTableSize();
    if (tableSize == 6 && getPokerConfigInstance()->GetValueAsBool("GamesTabShowAttributeSixPlayers", false))
        attributes.push_back(EGPA_6_PLAYERS);
    if (tableSize == 2)
        attributes.push_back(EGPA_2_PLAYERS);
}
