#include "table/TableData/CTableDataHolder.h"

#include "PokerCommon/Logging/Log.h"

#include <algorithm>

using TLock = std::lock_guard<std::recursive_mutex>;

namespace {

bool IsStudGame(int gameType)
{
    return gameType == 5 || gameType == 13 || gameType == 14;
}

} // namespace

STableDataSnapshot CTableDataHolder::Snapshot() const
{
    TLock lock(m_mutex);
    STableDataSnapshot out;
    out.fields = m_fields;
    out.hand = m_hand;
    out.nickName = m_sNickName;
    out.selfSeatIndex = m_iSelfSeatIndex;
    out.autoCenter = m_bAutoCenter;
    out.players = m_mapPlayers;
    out.nickNames = m_mapNickNames;
    out.playersPots = m_mapPlayersPots;
    out.endRoundBet = m_llEndRoundBet;
    out.awardPoints = m_llAwardPoints;
    out.statusPoints = m_llStatusPoints;
    out.freeBlinds = m_vecFreeBlinds;
    return out;
}

void CTableDataHolder::SetNickName(const std::string& nickname)
{
    TLock lock(m_mutex);
    m_sNickName = nickname;
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s, NickName: %s \n", "SetNickName", m_sNickName.c_str());
}

std::string CTableDataHolder::GetNickName() const
{
    TLock lock(m_mutex);
    return m_sNickName;
}

void CTableDataHolder::SetSelfSeatIndex(int seat)
{
    TLock lock(m_mutex);
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s, current seat index: %d new seat index:%d: ENTER\n",
        "SetSelfSeatIndex", m_iSelfSeatIndex, seat);
    m_iSelfSeatIndex = seat;
}

int CTableDataHolder::GetSelfSeatIndex() const
{
    TLock lock(m_mutex);
    return m_iSelfSeatIndex;
}

void CTableDataHolder::SetAutoCenter(bool autoCenter)
{
    TLock lock(m_mutex);
    m_bAutoCenter = autoCenter;
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s, autoCenter:%s\n", "SetAutoCenter", autoCenter ? "true" : "false");
}

bool CTableDataHolder::GetAutoCenter() const
{
    TLock lock(m_mutex);
    return m_bAutoCenter;
}

bool CTableDataHolder::IsTourTable() const
{
    return GetTournamentCode() > 0;
}

bool CTableDataHolder::UpdateHand(long long handId)
{
    TLock lock(m_mutex);
    if (handId == m_hand.m_llHandId)
        return false;
    if (m_hand.m_llHandId > 0)
        m_hand.m_llPrevHandId = m_hand.m_llHandId;
    m_hand.m_llHandId = handId;
    m_hand.m_iSequenceCode = -1;
    return true;
}

bool CTableDataHolder::UpdatePrevHand(long long handId)
{
    TLock lock(m_mutex);
    if (handId == m_hand.m_llPrevHandId)
        return false;
    m_hand.m_llPrevHandId = handId;
    return true;
}

bool CTableDataHolder::UpdateSequenceCode(int code)
{
    TLock lock(m_mutex);
    if (m_hand.m_iSequenceCode > code)
        return false;
    m_hand.m_iSequenceCode = code;
    return true;
}

CPokerHand CTableDataHolder::GetCurrentHand() const
{
    TLock lock(m_mutex);
    return m_hand;
}

void CTableDataHolder::AddTablePlayer(int seatIndex, const SPlayer& player, int seatToClear)
{
    TLock lock(m_mutex);
    if (player.m_iSeatIndex == 0) {
        m_mapPlayers.erase(seatToClear);
        return;
    }
    // Another player recorded on the same seat is dropped (only the first).
    for (auto it = m_mapPlayers.begin(); it != m_mapPlayers.end(); ++it) {
        if (it->second.m_sNickName == player.m_sNickName)
            continue;
        if (it->second.m_iSeatIndex == player.m_iSeatIndex) {
            m_mapPlayers.erase(it);
            break;
        }
    }
    m_mapPlayers[seatIndex] = player;
}

void CTableDataHolder::SetTablePlayers(const TTablePlayers& players)
{
    TLock lock(m_mutex);
    m_mapPlayers = players;
}

TTablePlayers CTableDataHolder::GetTablePlayers() const
{
    TLock lock(m_mutex);
    return m_mapPlayers;
}

void CTableDataHolder::ClearTablePlayers()
{
    TLock lock(m_mutex);
    m_mapPlayers.clear();
}

void CTableDataHolder::UpdatePlayerChips(int seatIndex, long long chips)
{
    TLock lock(m_mutex);
    const auto it = m_mapPlayers.find(seatIndex);
    if (it != m_mapPlayers.end() && it->second.m_iSeatIndex == seatIndex)
        it->second.m_llChips = chips;
}

bool CTableDataHolder::IsSeatIndexExists(int seatIndex) const
{
    TLock lock(m_mutex);
    return m_mapPlayers.count(seatIndex) != 0;
}

int CTableDataHolder::GetPlayerSeatIndex(const std::string& nickname) const
{
    TLock lock(m_mutex);
    for (const auto& [seat, player] : m_mapPlayers)
        if (player.m_sNickName == nickname)
            return seat;
    return -1;
}

int CTableDataHolder::GetPlayerSeatIndex(long long playerCode) const
{
    TLock lock(m_mutex);
    for (const auto& [seat, player] : m_mapPlayers)
        if (player.m_llPlayerCode == playerCode)
            return seat;
    return -1;
}

long long CTableDataHolder::GetPlayerCode(int seatIndex) const
{
    TLock lock(m_mutex);
    const auto it = m_mapPlayers.find(seatIndex);
    return it == m_mapPlayers.end() ? -1 : it->second.m_llPlayerCode;
}

int CTableDataHolder::GetSitDownPlayers() const
{
    TLock lock(m_mutex);
    return static_cast<int>(m_mapPlayers.size());
}

bool CTableDataHolder::AddPlayerNickName(int seatIndex, const std::string& nickname)
{
    TLock lock(m_mutex);
    const auto it = m_mapNickNames.find(seatIndex);
    if (it != m_mapNickNames.end() && it->second == nickname)
        return false;
    m_mapNickNames[seatIndex] = nickname;
    return true;
}

bool CTableDataHolder::RemovePlayerNickName(int seatIndex, const std::string& nickname)
{
    TLock lock(m_mutex);
    const auto it = m_mapNickNames.find(seatIndex);
    if (it == m_mapNickNames.end() || it->second != nickname)
        return false;
    m_mapNickNames.erase(it);
    return true;
}

void CTableDataHolder::GetPlayersNickNames(std::vector<std::string>& out) const
{
    TLock lock(m_mutex);
    for (const auto& [seat, nickname] : m_mapNickNames)
        out.push_back(nickname);
}

void CTableDataHolder::ClearPlayersNicknames()
{
    TLock lock(m_mutex);
    m_mapNickNames.clear();
}

int CTableDataHolder::GetPlayersCount() const
{
    TLock lock(m_mutex);
    return static_cast<int>(m_mapNickNames.size());
}

std::string CTableDataHolder::GetPlayerNickName(int seatIndex) const
{
    TLock lock(m_mutex);
    const auto it = m_mapNickNames.find(seatIndex);
    return it == m_mapNickNames.end() ? std::string() : it->second;
}

void CTableDataHolder::FindTheNeededSeatIndex()
{
    static constexpr int kStud[] = {2, 6, 4, 4, 4, 6, 5};
    static constexpr int kOther[] = {3, 6, 4, 5, 5, 6, 5, 5, 5};
    TLock lock(m_mutex);
    const bool stud = IsStudGame(m_fields.m_TableGameType);
    const int maxPlayers = m_fields.m_MaxPlayers;
    if (m_bAutoCenter) {
        if (stud && maxPlayers >= 2 && maxPlayers <= 8)
            m_fields.m_NeededSeatIndex = kStud[maxPlayers - 2];
        else if (!stud && maxPlayers >= 2 && maxPlayers <= 10)
            m_fields.m_NeededSeatIndex = kOther[maxPlayers - 2];
    } else if (stud) {
        m_fields.m_NeededSeatIndex = 2;
    } else {
        m_fields.m_NeededSeatIndex = (maxPlayers == 4 || maxPlayers == 8) ? 2 : 3;
    }
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s, needed seat index: %d autoCenter:%s: ENTER\n",
        "FindTheNeededSeatIndex", m_fields.m_NeededSeatIndex, m_bAutoCenter ? "true" : "false");
}

void CTableDataHolder::AddPlayersPot(int seatIndex, long long amount, int actionCode)
{
    TLock lock(m_mutex);
    switch (actionCode) {
    case 3: // call
    case 5: // bet
        m_mapPlayersPots[seatIndex] += amount;
        break;
    case 0: // fold
    case -1:
        break;
    default:
        m_mapPlayersPots[seatIndex] = amount;
        break;
    }
}

void CTableDataHolder::ResetPlayersPots()
{
    TLock lock(m_mutex);
    m_mapPlayersPots.clear();
}

std::map<int, long long> CTableDataHolder::GetPlayersPots() const
{
    TLock lock(m_mutex);
    return m_mapPlayersPots;
}

void CTableDataHolder::CalculateEndRoundBet()
{
    TLock lock(m_mutex);
    m_llEndRoundBet += m_fields.m_CurrentRoundBet;
    m_fields.m_CurrentRoundBet = 0;
}

void CTableDataHolder::ResetCurrentBets()
{
    TLock lock(m_mutex);
    m_fields.m_GameBet = 0;
    m_llEndRoundBet = 0;
    m_fields.m_CurrentRoundBet = 0;
}

long long CTableDataHolder::GetCurrentPlayerBet() const
{
    TLock lock(m_mutex);
    return m_fields.m_CurrentRoundBet + m_llEndRoundBet + m_fields.m_GameBet;
}

long long CTableDataHolder::UpdateAwardPoints(long long points)
{
    TLock lock(m_mutex);
    return m_llAwardPoints += points;
}

long long CTableDataHolder::UpdateStatusPoints(long long points)
{
    TLock lock(m_mutex);
    return m_llStatusPoints += points;
}

void CTableDataHolder::InitAwardPoints(long long points)
{
    TLock lock(m_mutex);
    m_llAwardPoints = points;
}

void CTableDataHolder::InitStatusPoints(long long points)
{
    TLock lock(m_mutex);
    m_llStatusPoints = points;
}

void CTableDataHolder::AddPlayerBuyChipsPendingChips(long long chips)
{
    TLock lock(m_mutex);
    m_llBuyChipsPendingChips += chips;
}

void CTableDataHolder::ResetPlayerBuyChipsPendingChips()
{
    TLock lock(m_mutex);
    m_llBuyChipsPendingChips = 0;
}

long long CTableDataHolder::GetPlayerBuyChipsPendingChips() const
{
    TLock lock(m_mutex);
    return m_llBuyChipsPendingChips;
}

bool CTableDataHolder::IsOutOfMoneyDialogOpened() const
{
    TLock lock(m_mutex);
    return m_bOutOfMoneyDialogOpened;
}

void CTableDataHolder::SetOutOfMoneyDialogOpened(bool opened)
{
    TLock lock(m_mutex);
    m_bOutOfMoneyDialogOpened = opened;
}

void CTableDataHolder::ResetOutOfMoneyDialogOpened()
{
    SetOutOfMoneyDialogOpened(false);
}

void CTableDataHolder::AddFreeBlind(const SFreeBlindsData& blind)
{
    TLock lock(m_mutex);
    const auto it = std::find_if(m_vecFreeBlinds.begin(), m_vecFreeBlinds.end(),
                                 [&](const SFreeBlindsData& known) { return known.m_iId == blind.m_iId; });
    if (it != m_vecFreeBlinds.end())
        *it = blind;
    else
        m_vecFreeBlinds.push_back(blind);
}

std::vector<SFreeBlindsData> CTableDataHolder::GetFreeBlinds() const
{
    TLock lock(m_mutex);
    return m_vecFreeBlinds;
}

bool CTableDataHolder::GetFreeBlindId(long long id, SFreeBlindsData& out) const
{
    TLock lock(m_mutex);
    for (const SFreeBlindsData& known : m_vecFreeBlinds)
        if (known.m_iId == id) {
            out = known;
            return true;
        }
    return false;
}

void CTableDataHolder::GetFreeBlindsCount(int& smallBlinds, int& bigBlinds, bool inUseOnly) const
{
    TLock lock(m_mutex);
    smallBlinds = 0;
    bigBlinds = 0;
    for (const SFreeBlindsData& blind : m_vecFreeBlinds) {
        const bool counted = blind.m_iStatus == 2 || (!inUseOnly && blind.m_iStatus == 3);
        if (!counted)
            continue;
        // A free blind for both blinds is never counted as either.
        if (blind.m_iType == 1)
            ++smallBlinds;
        else if (blind.m_iType == 0)
            ++bigBlinds;
    }
}

void CTableDataHolder::GetInUseFreeBlinds(bool& hasSmallBlind, bool& hasBigBlind) const
{
    int smallBlinds = 0;
    int bigBlinds = 0;
    GetFreeBlindsCount(smallBlinds, bigBlinds, true);
    hasSmallBlind = smallBlinds > 0;
    hasBigBlind = bigBlinds > 0;
}

int CTableDataHolder::GetFreeBlindsMinPlayers() const
{
    TLock lock(m_mutex);
    const SFreeBlindsData* first = nullptr;
    for (const SFreeBlindsData& blind : m_vecFreeBlinds)
        if ((blind.m_iStatus == 2 || blind.m_iStatus == 3) && (!first || blind.m_iId < first->m_iId))
            first = &blind;
    return first ? first->m_iMinPlayers : 0;
}

void CTableDataHolder::AddMysteryBountyPrize(const SMysteryBountyPrizeData& prize)
{
    TLock lock(m_mutex);
    for (SMysteryBountyPrizeData& known : m_vecMysteryBountyPrizes)
        if (known.m_iId == prize.m_iId) {
            known = prize;
            return;
        }
    m_vecMysteryBountyPrizes.push_back(prize);
}

std::vector<SMysteryBountyPrizeData> CTableDataHolder::GetMysteryBountyPrizes() const
{
    TLock lock(m_mutex);
    return m_vecMysteryBountyPrizes;
}

void CTableDataHolder::PrepareAutomationGameplayData(int actionCode, const std::string& text)
{
    TLock lock(m_mutex);
    m_mapAutomationData[actionCode] = text;
}

void CTableDataHolder::ClearAutomationGameplayData()
{
    TLock lock(m_mutex);
    m_mapAutomationData.clear();
}

std::map<int, std::string> CTableDataHolder::GetAutomationGameplayData() const
{
    TLock lock(m_mutex);
    return m_mapAutomationData;
}
