// The rows of the player's tickets screens: cash-game tickets and tournament
// tokens turned into one display record and sorted.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "notifications/Balances/STicketsShowData.h"

#include <algorithm>
#include <limits>

namespace {

// Cash-game ticket statuses of the protocol.
enum : int
{
    kTicketIssued = 0,
    kTicketActive = 1,
    kTicketCanceled = 3,
    kTicketDeclined = 4,
    kTicketRedeemed = 5,
    kTicketSpent = 6,
};

int TicketShowStatus(int status, int inUse)
{
    switch (status) {
    case kTicketActive:
        return inUse != 0 ? 7 : 0;
    case kTicketDeclined:
        return 4;
    case kTicketRedeemed:
        return 5;
    case kTicketSpent:
        return 6;
    case kTicketCanceled:
        return 3;
    default:
        return 2;
    }
}

int TicketVisualType(int status, long long context)
{
    if (status != kTicketActive)
        return 7;
    const bool regular = (context & 0x1) != 0;
    const bool fastFold = (context & 0x2) != 0;
    const bool bit6 = (context & 0x40) != 0;
    if (regular && fastFold)
        return 12;
    if (fastFold)
        return bit6 ? 11 : 9;
    return bit6 ? 10 : 8;
}

STicketsShowData ConvertTicket(const STicketData& ticket, const std::string& pointsName)
{
    STicketsShowData row;
    row.llCode = ticket.m_llTicketId;
    row.llGroupKey = ticket.m_llGamingContext;
    row.llExpiration = ticket.m_llExpirationTime > 0 ? ticket.m_llExpirationTime / 1000
                                                     : std::numeric_limits<long long>::max();
    row.llAmount = ticket.m_llCurrentAmount;
    row.iInUse = ticket.m_bInPlay ? 1 : 0;
    row.eTicketType = 1;
    row.iVisualType = TicketVisualType(ticket.m_iStatus, ticket.m_llGamingContext);
    row.iStatus = TicketShowStatus(ticket.m_iStatus, row.iInUse);
    row.bNotUsable = ticket.m_iStatus != kTicketActive;
    row.sDescription = ticket.m_sDescription;
    row.sName = ticket.m_sName;
    row.sCurrency = ticket.m_sCurrency;
    row.sPointsName = pointsName;
    row.iMinPlayers = -1;
    row.llHandId = -1;
    row.llGroupExpiration = -1;
    return row;
}

int TokenShowStatus(const std::string& status)
{
    if (status == "unused")
        return 0;
    if (status == "used")
        return 1;
    if (status == "cancelled")
        return 3;
    return 2;
}

STicketsShowData ConvertToken(const SPlayerToken& token)
{
    STicketsShowData row;
    row.llCode = token.m_llUserTokenCode;
    row.llGroupKey = token.m_llTokenId;
    row.llExpiration = token.m_llExpiryTime;
    row.llAmount = 0;
    row.iInUse = 0;
    row.eTicketType = 0;
    row.iStatus = TokenShowStatus(token.m_sStatus);
    // The store keeps no tournament of the token: shown as one without.
    row.iVisualType = 0;
    row.bNotUsable = true;
    row.sName = token.m_sName;
    row.llGroupExpiration = token.m_llExpiryTime;
    return row;
}

// Usable first, then in use, used, other, cancelled, declined, redeemed,
// spent; unknown statuses before all.
int StatusRank(int status)
{
    static const int ranks[] = {0, 2, 3, 4, 5, 6, 7, 1};
    return (status >= 0 && status <= 7) ? ranks[status] : -1;
}

bool ShowsBefore(const STicketsShowData& p, const STicketsShowData& q)
{
    if (p.iStatus != q.iStatus)
        return StatusRank(p.iStatus) < StatusRank(q.iStatus);
    if (p.eTicketType != q.eTicketType)
        return p.eTicketType < q.eTicketType;
    if (p.llExpiration != q.llExpiration)
        return p.llExpiration < q.llExpiration;
    return p.llAmount > q.llAmount;
}

} // namespace

std::vector<STicketsShowData> CCommonHandler::GenerateTicketsShowData()
{
    CPDataHolder holder = GetDataHolder();
    std::vector<STicketsShowData> rows;
    SPointsLevelNames points;
    const std::string pointsName =
        holder->GetPointsTypeData().GetPointsTypeElem(EBPT_STATUS_POINTS, points) ? points.m_sShortName : std::string();
    for (const auto& [id, ticket] : holder->GetTicketsMap()) {
        if (ticket && ticket->m_iStatus != kTicketIssued)
            rows.push_back(ConvertTicket(*ticket, pointsName));
    }
    for (const auto& [code, token] : holder->GetTokensMap())
        rows.push_back(ConvertToken(token));
    std::stable_sort(rows.begin(), rows.end(), ShowsBefore);
    return rows;
}
