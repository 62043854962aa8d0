#pragma once

#include "tests/support/CTestGameServer.h"

#include <QByteArray>
#include <string>
#include <vector>

// The game server's side of one six-seat hold'em table for the loopback peer:
// five scripted opponents and the player ("hero"). It answers the client's
// table requests (join, sit down, buy chips, act, leave) the way the server
// does, and writes the server's messages of a whole hand in the order the
// server sends them: start, blinds, hole cards, actions, input requests,
// community cards with each round's pots, showdown cards and the finish with
// its winners. Blinds 0.50/1.00; amounts travel as BigDecimal at scale 2.
class CTestTableDealer
{
public:
    // One server message of the script, as a frame.
    struct SStep
    {
        int classId = 0;
        QByteArray frame;
        std::string what;
    };

    static constexpr int kSeats = 6;
    static constexpr int kHeroSeat = 3;
    static constexpr long long kOpponentChips = 10000; // hundredths
    static constexpr long long kBuyIn = 5000;

    CTestTableDealer(long long tableCode, std::string hero, long long sessionCode = 7001);

    long long TableCode() const { return m_llTableCode; }
    const std::string& Hero() const { return m_sHero; }
    // The nickname of an opponent's seat (1, 2, 4, 5, 6).
    static std::string Opponent(int seat);

    // Makes the peer answer this table's requests; other frames are ignored.
    void AnswerRequests(CTestGameServer& server);

    // The registration answer that lets the client release table messages.
    static QByteArray RegisterClientResponse();

    // The hand up to the player's first decision (preflop input request).
    std::vector<SStep> PreflopUntilHeroActs(long long handId);
    // After the player checked preflop: flop, the player's bet request.
    std::vector<SStep> FlopUntilHeroActs();
    // After the player bet on the flop: turn, river, showdown and finish.
    std::vector<SStep> TurnToFinish(long long handId);

    // Tournament table messages.
    QByteArray StartHandForHand(long long tournamentCode, bool withChat) const;
    QByteArray EndHandForHand(long long tournamentCode) const;
    QByteArray BreakUpcoming(long long tournamentCode, long long secondsToStart, int duration) const;
    QByteArray Break(long long tournamentCode, int seconds, bool technical, const std::string& message) const;
    QByteArray BreakWaitingForTables(long long tournamentCode, bool waitingForHands) const;
    QByteArray Start(long long handId, int dealer) const;

    // Lottery sit-and-go messages. The drawn prize: 500.00 EUR won, a reel of
    // 10.00 EUR, 500.00 EUR and a ticket, split 300.00/200.00; a negative
    // time is left out of the message.
    QByteArray KalviraPrize(long long tournamentCode, long long createdMs, long long thinkEndMs) const;
    std::string KalviraPrizeBody(long long tournamentCode, long long createdMs, long long thinkEndMs) const;
    struct SRespinVoter
    {
        long long playerCode = 0;
        int seat = 0;
        int choice = 0;
    };
    QByteArray RespinStatus(int status, const std::vector<SRespinVoter>& voters) const;
    // Free blinds of the player: id, type (0 big, 1 small, 2 both), status
    // (2 in use, 3 waiting, ...), value in hundredths of EUR.
    struct SFreeBlind
    {
        long long id = 0;
        int type = 0;
        int status = 0;
        long long value = 0;
        int minPlayers = 0;
    };
    QByteArray FreeBlindsUpdate(const std::vector<SFreeBlind>& blinds) const;
    // The used free blinds confirmed with the balance left (negative: none).
    QByteArray UsedFreeBlindsConfirmed(const std::vector<SFreeBlind>& used, long long balance) const;
    // Mystery bounty: tiers of (id, value in hundredths of EUR, prizes left);
    // a negative value or count is left out of the tier.
    struct STier
    {
        long long id = 0;
        long long value = 0;
        long long left = 0;
    };
    QByteArray MysteryBountyPrizes(const std::vector<STier>& tiers, bool withMainPrize, bool playAnimation) const;
    QByteArray KalviraMysteryBountyInfo(bool optedIn, bool withInfo) const;
    // Winners by seat; each wins one 25.00 EUR prize.
    QByteArray KalviraMysteryBountyElimination(const std::vector<int>& seats) const;
    // Golden coins: a status, the coins held and, when wonType is not
    // negative, a prize of that reward type worth 5.00 EUR.
    QByteArray GoldenCoinStatus(int status, int balance, int wonType) const;
    // The bonus zone's cards, each with a reward of type 11 worth 1.00 EUR
    // per card number; an error code other than 0 answers a refusal.
    QByteArray BonusZone(int errorCode, int cards) const;
    // A jackpot of `hundredths` named "Zemra" in EUR won at this table.
    QByteArray ExternalJackpotWin(long long tournamentCode, int jackpotType, long long hundredths, bool isWinner,
                                  long long tableCode = -1) const;

    // The pre-actions offered to the player before his turn: with nothing to
    // call check/fold, check and call any, else fold, call and call any.
    QByteArray PreselectedActions(int sequence, long long toCall) const;

    // Frames the client sent for this table, counted by class id.
    static int CountOf(const CTestGameServer& server, int classId);

private:
    QByteArray JoinTableResponse() const;
    QByteArray UpdatePlayer(int seat, const std::string& nickname, long long chips, int status,
                            int removeSeat = 0) const;
    QByteArray Action(int seat, int code, long long amount, long long chips, int sequence) const;
    QByteArray Input(int seat, int sequence, bool canCheck) const;
    QByteArray NextRound(int round, long long pot) const;
    QByteArray Community(const std::vector<std::pair<int, int>>& cards) const;
    void Reply(CTestGameServer& server, const SReceivedFrame& frame);

    long long m_llTableCode;
    std::string m_sHero;
    long long m_llSessionCode;
    long long m_llHeroChips = 0;
    int m_iSequence = 0;
};
