#pragma once

// The lottery sit-and-go commands of a table: the drawn prize and its
// reveal, the drawn reward, the respin status and an external jackpot won at
// the table.

#include "PokerCommon/Records/ETournamentTypes.h"
#include "notifications/TableMessages/CTableMessageFamily.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace LotteryTableIds {
constexpr EPokerNotifications KalviraPrize = EPokerNotifications(492);
constexpr EPokerNotifications KalviraPrizeShow = EPokerNotifications(493);
constexpr EPokerNotifications KalviraRewardDrawn = EPokerNotifications(494);
constexpr EPokerNotifications KalviraRespinStatus = EPokerNotifications(544);
constexpr EPokerNotifications KalviraExternalJackpotWin = EPokerNotifications(730);
} // namespace LotteryTableIds

// Reveal time used when the server names none.
constexpr long long kDefaultKalviraAnimationTimeoutMs = 7000;

// One prize of a lottery prize list.
class CFullPrizeInfo
{
public:
    CFullPrizeInfo() = default;
    CFullPrizeInfo(std::string stringValue, std::string shortStringValue, int index, long long amount,
                   std::string numericValue, std::string currency, EPrizeType prizeType)
        : m_sStringValue(std::move(stringValue)), m_sShortStringValue(std::move(shortStringValue)), m_iIndex(index),
          m_llAmount(amount), m_sNumerinValue(std::move(numericValue)), m_sCurrency(std::move(currency)),
          m_ePrizeType(prizeType)
    {
    }
    virtual ~CFullPrizeInfo() = default;
    CFullPrizeInfo(const CFullPrizeInfo&) = default;
    CFullPrizeInfo& operator=(const CFullPrizeInfo&) = default;

    virtual const std::string& GetStringValue() const { return m_sStringValue; }
    virtual const std::string& GetNumerinValue() const { return m_sNumerinValue; }
    virtual const std::string& GetShortStringValue() const { return m_sShortStringValue; }
    virtual int GetIndex() const { return m_iIndex; }
    virtual long long GetAmount() const { return m_llAmount; }
    virtual const std::string& GetCurrency() const { return m_sCurrency; }
    virtual EPrizeType GetPrizeType() const { return m_ePrizeType; }
    virtual void SetIndex(int index) { m_iIndex = index; }

private:
    std::string m_sStringValue;
    std::string m_sShortStringValue;
    int m_iIndex = -1;
    long long m_llAmount = 0;
    std::string m_sNumerinValue;
    std::string m_sCurrency;
    EPrizeType m_ePrizeType = EPT_NONE;
};

using TKalviraAnimationPrizes = std::vector<std::pair<EPrizeType, std::string>>;

// A drawn prize as the lottery parts show it.
struct SKalviraDrawnPrizeData
{
    std::string m_sCurrency;
    long long m_llAmount = 0; // hundredths
    std::string m_sStringValue;
    int m_iPrizeType = 0; // EPrizeType
};

// What the lottery parts need of a prize event beyond the prize itself:
// the costs, the respin offer and its deadline, the drawn prizes.
struct SKalviraPrizeEventData
{
    long long m_llTournamentBuyIn = 0;
    long long m_llBuyInFee = 0;
    long long m_llJackpotFee = 0;
    bool m_bRespinAvailable = false;
    long long m_llTimeToThinkEnd = 0; // seconds of the server clock
    long long m_llServerTimeDiff = 0; // seconds
    std::vector<SKalviraDrawnPrizeData> m_vDrawnPrizes;
    std::map<int, std::vector<SKalviraDrawnPrizeData>> m_mSplitPrizesByPlace;
    std::string m_sTableCurrency;
    std::string m_sPlayerCurrency;
    double m_dCurrencyRate = 0;
    bool m_bMultiplyStackOnRespin = false;
    std::string m_sChipsToMultiplyStackWith;
    TKalviraAnimationPrizes m_vAnimationPrizes;
    bool m_bRespinBoosterAvailable = false;
    SKalviraDrawnPrizeData m_WinningPrize;
    SKalviraDrawnPrizeData m_MinBoosterPrize;
};

// One seat's answer to the respin offer.
struct SKalviraRespinPlayer
{
    int m_iSeatIndex = 0;
    int m_eChoice = 0; // 0 none, 1 accept, 2 decline
};

// Finishing place to its prize text.
using TKalviraPlaceTexts = std::map<int, std::string>;

POKER_TABLE_CLASS(CTableKalviraPrizeNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, TournamentCode, 0)
    POKER_TABLE_FIELD(long long, TournamentBuyIn, 0)
    POKER_TABLE_FIELD(long long, WinAmount, 0)
    POKER_TABLE_FIELD(std::string, Currency, {})
    POKER_TABLE_FIELD(std::string, PrizeString, {})
    POKER_TABLE_FIELD(bool, ShowAnimation, false)
    POKER_TABLE_FIELD(std::vector<long long>, SplitPrize, {})
    POKER_TABLE_FIELD(TKalviraAnimationPrizes, AnimationPrizes, {})
    POKER_TABLE_FIELD(std::vector<CFullPrizeInfo>, AnimationFullPrizesInfo, {})
    POKER_TABLE_FIELD(CFullPrizeInfo, WinningFullPrizeInfo, {})
    POKER_TABLE_FIELD(EPrizeType, PrizeType, EPT_NONE)
    POKER_TABLE_FIELD(int, SrjType, -1) // ESrjType
    POKER_TABLE_FIELD(long long, TimeStamp, 0)
    POKER_TABLE_FIELD_AS(long long, CurrentTime, SetCurrentTime, CurrentTime, 0)
    POKER_TABLE_FIELD(long long, AnimationTimeout, 0)
    POKER_TABLE_FIELD(std::string, WinningPrizeValue, {})
    POKER_TABLE_FIELD(int, AnimationTimeOffset, 0)
    POKER_TABLE_FIELD(bool, SelfPlayerDropout, false)
    POKER_TABLE_FIELD(SKalviraPrizeEventData, KalviraPrizeEventData, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CTableKalviraPrizeShowEvent, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, TournamentCode, 0)
    POKER_TABLE_FIELD(long long, WinAmount, 0)
    POKER_TABLE_FIELD(std::string, Currency, {})
    POKER_TABLE_FIELD_AS(bool, AfterAnimation, SetAfterAnimation, IsAfterAnimation, false)
    POKER_TABLE_FIELD(std::vector<long long>, SplitPrize, {})
    POKER_TABLE_FIELD(EPrizeType, WinType, EPT_NONE)
    POKER_TABLE_FIELD(std::string, PrizeString, {})
    POKER_TABLE_FIELD(SKalviraPrizeEventData, KalviraPrizeEventData, {})
    POKER_TABLE_FIELD(TKalviraPlaceTexts, TranslatedSplitPrizes, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CTableKalviraRewardDrawnNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(std::string, RewardDrawn, {})
    POKER_TABLE_FIELD(std::string, RewardDrawnMonetaryValue, {})
    POKER_TABLE_FIELD(long long, TournamentCode, 0)
    POKER_TABLE_FIELD(int, KalviraBuyInsCount, 0)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CTableKalviraExternalJackpotWinNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, TournamentCode, 0)
    POKER_TABLE_FIELD(long long, TableCode, 0)
    POKER_TABLE_FIELD(double, WinAmount, 0.0)
    POKER_TABLE_FIELD(long long, JackpotAmount, 0)
    POKER_TABLE_FIELD(long long, GamePlayStartTime, 0)
    POKER_TABLE_FIELD(std::string, JackpotName, {})
    POKER_TABLE_FIELD(std::string, JackpotCurrency, {})
    POKER_TABLE_FIELD(std::string, WinningPlayerNickname, {})
    POKER_TABLE_FIELD(bool, IsWinningPlayer, false)
    POKER_TABLE_FIELD_AS(long long, CurrentTime, SetCurrentTime, CurrentTime, 0)
    POKER_TABLE_FIELD(int, SrjType, -1) // ESrjType
    POKER_TABLE_FIELD(std::string, ActiveLanguage, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CKalviraRespinStatusEventNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(int, RespinStatus, 0) // EKalviraRespinStatus: 0 none, 1 all accepted, 2 declined, ...
    POKER_TABLE_FIELD(std::vector<SKalviraRespinPlayer>, RespinPlayers, {})
    POKER_TABLE_FIELD(bool, SelfPlayerAccepted, false)
POKER_TABLE_CLASS_END()
