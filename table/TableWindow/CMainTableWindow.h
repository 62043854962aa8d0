#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "notifications/ModuleTree/CPokerTableModule.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/ProtoMessageAs.h"
#include "table/TableData/CTableDataHolder.h"

#include <google/protobuf/message.h>

namespace com::corvalde::poker::protocols::generated {
class GrantedRewardDetails;
}

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

// A table window module: cash (300), fast-fold (325) or the hand replayer's
// table (126). It starts as type 300; the central handler sets the real one.
//
// Notifications from other threads are queued and handled one at a time on
// the window's own worker thread; server table messages (447) become command
// notifications there and go down to the subscribed area modules.
class CMainTableWindow : public CPokerTableModule
{
public:
    using TNotificationPtr = CPokerSharedPointer<RIraviNotification>;
    using TMessagePtr = CPokerSharedPointer<CProtoLayerCommon>;
    using THandler = TNotificationPtr (CMainTableWindow::*)(TMessagePtr);
    // Called on the worker thread after each server message was applied to
    // the store, with that message.
    using TMessageAppliedHook = std::function<void(const CProtoLayerCommon& message)>;

    CMainTableWindow(RIraviObject* parent, unsigned long long code);
    ~CMainTableWindow() override;

    void Notify(CPokerSharedPointer<RIraviShareCommunication> p, bool toParent) override;
    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;
    // Answers what the window knows itself from one copy of its store, taken
    // under the store's lock: the asking thread never reads the store while
    // the worker writes it. Anything else goes to the parent.
    void ReadData(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void SetSubscribers() override;

    // Makes a module the window's child of that type (the table layout, the
    // dialog manager).
    void AttachChildModule(EPokerModules type, CPokerSharedPointer<RIraviModule> child);
    // Lists a child module as a receiver of a notification id, the way the
    // window's own subscription table does.
    void SubscribeChild(EPokerNotifications id, EPokerModules type);

    CTableDataHolder& GetDataHolder() { return m_DataHolder; }
    const CTableDataHolder& GetDataHolder() const { return m_DataHolder; }

    // Picks the handler of the message's class id; empty for an unknown id.
    TNotificationPtr HandleTableMessages(TMessagePtr message);
    // The class ids that have a handler here, in ascending order.
    static std::vector<int> HandledClassIds();

    void SetMessageAppliedHook(TMessageAppliedHook hook);
    // Stops the worker after what is queued; the destructor does it too.
    void StopWorker();

    // Own status not 0 and not sitting out.
    bool IsPlayerPlaying() const;

private:
    void WorkerMain();
    void ThreadNotificationFunction(const CPokerSharedPointer<RIraviShareCommunication>& p);
    void PushBack(CPokerSharedPointer<RIraviShareCommunication> p);
    // Hands a notification to the window's dialog manager child, when there is one.
    bool NotifyDialogManager(CPokerSharedPointer<RIraviShareCommunication> p);
    void NotifyParent(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendToParent(CPokerSharedPointer<RIraviShareCommunication> p);
    void HandleLeaveTableEvent(const CPokerSharedPointer<RIraviShareCommunication>& p);
    SPlayer PlayerFromMessage(const ::google::protobuf::Message& player, bool& isSelf, bool& nicknameChanged);

    // Joining and seats.
    TNotificationPtr TableHandleJoinTableResponse(TMessagePtr message);
    TNotificationPtr TableHandleRequestJoinEvent(TMessagePtr message);
    TNotificationPtr TableHandleUpdatePlayerEvent(TMessagePtr message);
    TNotificationPtr TableHandleBuyChipsResponse(TMessagePtr message);
    TNotificationPtr TableHandleSitDownResponse(TMessagePtr message);
    TNotificationPtr TableHandlePlayerForceSitOutEvent(TMessagePtr message);
    // The hand.
    TNotificationPtr TableHandleStartEvent(TMessagePtr message);
    TNotificationPtr TableHandleActionEvent(TMessagePtr message);
    TNotificationPtr TableHandleCardsEvent(TMessagePtr message);
    TNotificationPtr TableHandleGamePhaseRoundEvent(TMessagePtr message);
    TNotificationPtr TableHandleFoldAndShowCardsEvent(TMessagePtr message);
    TNotificationPtr TableHandleStartRabbitHuntEvent(TMessagePtr message);
    TNotificationPtr TableHandleNextRoundEvent(TMessagePtr message);
    TNotificationPtr TableHandleShowOrMuckEvent(TMessagePtr message);
    TNotificationPtr TableHandleFinishEvent(TMessagePtr message);
    TNotificationPtr TablePlayersAllInOddsEvent(TMessagePtr message);
    // Input and answers.
    TNotificationPtr TableHandleInputEvent(TMessagePtr message);
    TNotificationPtr TableHandleActionResponse(TMessagePtr message);
    TNotificationPtr TableHandleActionTimeOutEvent(TMessagePtr message);
    TNotificationPtr TableHandlShowOrMuckResponse(TMessagePtr message);
    TNotificationPtr TableHandlePSOBActionsEvent(TMessagePtr message);
    TNotificationPtr TableHandleSelectorChangeResponse(TMessagePtr message);
    TNotificationPtr TableNextSpeedHandEvent(TMessagePtr message);
    // Time bank.
    TNotificationPtr TableHandleStartTimeBankEvent(TMessagePtr message);
    TNotificationPtr TableHandleStopTimeBankEvent(TMessagePtr message);
    TNotificationPtr TableUpdateTimeBankEvent(TMessagePtr message);
    TNotificationPtr TableHandleUseTimeBankEvent(TMessagePtr message);
    // Tournament.
    TNotificationPtr TableHandleTournamentBreakUpcomingEvent(TMessagePtr message);
    TNotificationPtr TableHandleTournamentBreakEvent(TMessagePtr message);
    TNotificationPtr TableHandleTournamentBreakWaitingForTablesEvent(TMessagePtr message);
    TNotificationPtr TableHandleStartHandForHandEvent(TMessagePtr message);
    TNotificationPtr TableHandleEndHandForHandEvent(TMessagePtr message);
    TNotificationPtr TableHandleMovingToFinalTableEvent(TMessagePtr message);
    TNotificationPtr TableHandleWaitingForNextRoundEvent(TMessagePtr message);
    TNotificationPtr TableHandleWaitingForBalancingEvent(TMessagePtr message);
    TNotificationPtr TableHandleTournamentTableCurrentRoundEvent(TMessagePtr message);
    // Lottery sit-and-go and jackpots won at the table.
    TNotificationPtr TableHandleKalviraRespinStatusEvent(TMessagePtr message);
    TNotificationPtr TableHandleTournamentSrjPrizeEvent(TMessagePtr message);
    TNotificationPtr TableHandleExternalJackpotWinEvent(TMessagePtr message);
    // Free blinds.
    TNotificationPtr UpdateTableFreeBlindsEvent(TMessagePtr message);
    TNotificationPtr UsedFreeBlindsConfirmedEvent(TMessagePtr message);
    // Tells the seats the free-blinds counts after the server's update; only
    // while the player has a seat.
    void UpdateFreeBlinds(int newSmall, int newBig, bool smallChanged, bool bigChanged);
    // Mystery bounty.
    TNotificationPtr TableMysteryBountyPrizeEvent(TMessagePtr message);
    TNotificationPtr TableKalviraMysteryBountyInfoEvent(TMessagePtr message);
    TNotificationPtr TableKalviraMysteryBountyEliminationEvent(TMessagePtr message);
    // Promotions paying out at the table.
    TNotificationPtr TableGoldenCoinsStatusEvent(TMessagePtr message);
    TNotificationPtr TableBonusZoneResponse(TMessagePtr message);
    // Visual extras.
    TNotificationPtr TabelPlayTableAnimationEvent(TMessagePtr message);
    TNotificationPtr TableHandleAnimatedMomentsEvent(TMessagePtr message);
    TNotificationPtr TablePlayThrowableEvent(TMessagePtr message);
    bool ParseTableReward(SMissionUIRewardData& reward,
                          const ::com::corvalde::poker::protocols::generated::GrantedRewardDetails& message) const;
    // A command notification sent as this window.
    template <class T>
    CPokerSharedPointer<T> NewOwnCommand(EPokerNotifications id) const
    {
        const SModuleIdentity* identity = GetModuleIdentity();
        return CPokerSharedPointer<T>(T::Construct(id, identity->m_eModuleType, identity->m_ullModuleCode));
    }

    static const std::map<int, THandler>& Handlers();

    CTableDataHolder m_DataHolder;

    std::mutex m_queueMutex;
    std::condition_variable m_queueCondition;
    std::deque<CPokerSharedPointer<RIraviShareCommunication>> m_queue;
    bool m_bStop = false;
    std::mutex m_hookMutex;
    TMessageAppliedHook m_hook;
    std::thread m_worker;
};
