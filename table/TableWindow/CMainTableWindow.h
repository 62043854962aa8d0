#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "notifications/ModuleTree/CPokerTableModule.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/ProtoMessageAs.h"
#include "table/TableData/CTableDataHolder.h"
#include "PokerCommon/Core/CQueueWrapper.h"
#include "PokerCommon/Records/SUrlPack.h"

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
#include <atomic>
#include <vector>

class CMainTableGUI;
class QObject;
class QQmlApplicationEngine;

// A table window module: cash (300), waiting-list placeholder (325) or the
// hand replayer's table (126). It starts as type 300; the precreate data sets
// the others.
//
// Notify runs the synchronous handler on the caller's thread; everything else
// is queued and handled one at a time on the window's worker thread, which
// runs from GUI initialised until the hide (or a layout re-creation) and is
// joined before the window is destroyed. The hide goes to the front of the
// queue. What the window does not consume goes down to its layout (301).
class CMainTableWindow : public CPokerTableModule
{
public:
    using TNotificationPtr = CPokerSharedPointer<RIraviNotification>;
    using TMessagePtr = CPokerSharedPointer<CProtoLayerCommon>;
    using TCommPtr = CPokerSharedPointer<RIraviShareCommunication>;
    using THandler = TNotificationPtr (CMainTableWindow::*)(TMessagePtr);
    // Called on the worker thread after each server message was applied to
    // the store, with that message.
    using TMessageAppliedHook = std::function<void(const CProtoLayerCommon& message)>;
    // Makes a child module of the window (the dialog manager, the toasts, the
    // engagement messages): these libraries sit beside this one, so their
    // makers are registered from above at start-up.
    using TChildFactory = std::function<CPokerSharedPointer<RIraviModule>(CMainTableWindow& window)>;

    CMainTableWindow(RIraviObject* parent, unsigned long long code);
    ~CMainTableWindow() override;

    static void RegisterChildModuleFactory(EPokerModules type, TChildFactory factory);

    void Notify(TCommPtr p, bool toParent) override;
    // The window's handling is spread over the synchronous handler, the frame
    // queue handler and the downward path.
    void HandleNotification(TCommPtr) override {}
    void HandleToChildNotification(TCommPtr p) override;
    // Passes a notification up; browser windows only for URL ids and the
    // operator's hosts.
    void HandleToParentNotification(TCommPtr p) override;
    void Command(TCommPtr p, bool flag) override;
    // Answers what the window knows itself from its store; anything else goes
    // to the parent.
    void ReadData(TCommPtr p) override;
    void WriteData(TCommPtr p) override;
    void SendData(TCommPtr p) override;
    void SetSubscribers() override {}

    // Creation.
    void Create(QObject* guiRoot, QQmlApplicationEngine* guiEngine);
    void InitCreateModuleData(TCommPtr p);
    void StoreInitialData(TCommPtr p);
    void CreateSubModules(TCommPtr p);
    CPokerSharedPointer<RIraviModule> CreateModule(EPokerModules type);
    CPokerSharedPointer<RIraviModule> GetLayoutModule() const;
    // Makes a module the window's child of that type.
    void AttachChildModule(EPokerModules type, CPokerSharedPointer<RIraviModule> child);
    // Lists a child module as a receiver of a notification id.
    void SubscribeChild(EPokerNotifications id, EPokerModules type);
    bool NotifyChildModule(EPokerModules type, TCommPtr p);
    void NotifyTableLayout(TCommPtr p);

    // Closing.
    void PreDestroy(TCommPtr hide);
    void CloseHandler();
    void Destroy(TCommPtr destroy);
    void DestroyModule(EPokerModules type, TCommPtr p);

    // Subscriptions and URL ids.
    void TableSubscribeForNotification();
    void TableUnsubscribeForNotification();
    void SubscribeForContainer();
    void UnsubscribeForContainer();
    void CreateRequestIdForSunscription();
    void CheckURLS();
    void HandleRecievedUrls(TCommPtr p);
    // The ids TableSubscribeForNotification subscribes, in order, for the
    // store's flags as they are now.
    std::vector<EPokerNotifications> TableNotificationIds() const;
    // The URL lists the table keeps from the URL-id answers.
    UrlPacksById GetTableUrls() const;

    // The handlers Notify and the worker run.
    bool HandleFrameSynchNotification(TCommPtr p);
    bool HandleFrameQueueNotification(TCommPtr p);
    bool HandleToDialogNotification(TCommPtr p);

    // Debug and automation reports.
    // " tournament_code:N table_code:N hand_id:N", the table part of a report.
    std::string GetTableInfoDebugStr() const;
    // The hand id and the dealer and blinds' nicknames as one JSON line.
    void SendAutomationGameplayData();
    static std::string AutomationText(long long handId, const std::map<int, std::string>& names);

    // Requests of the player's play.
    void SendSelectorChangeRequest(int actionCode, bool checked);
    void HandleSendSitDownRequestNotification(TCommPtr p);
    // Own status: sitting when status AND 6 is 6.
    bool IsPlayerSitting() const;
    // Own status not 0 and not sitting out.
    bool IsPlayerPlaying() const;

    CTableDataHolder& GetDataHolder() { return m_DataHolder; }
    const CTableDataHolder& GetDataHolder() const { return m_DataHolder; }

    // Picks the handler of the message's class id; empty for an unknown id.
    TNotificationPtr HandleTableMessages(TMessagePtr message);
    // The class ids that have a handler here, in ascending order.
    static std::vector<int> HandledClassIds();

    void SetMessageAppliedHook(TMessageAppliedHook hook);
    // Starts the worker unless one is running already; the GUI-initialised
    // notification calls it.
    void StartWorker();
    // Stops the worker after what is queued and joins it; the destructor does
    // it too.
    void StopWorker();
    bool IsWorkerRunning() const;
    // How many worker threads this window started so far.
    int WorkerStarts() const { return m_iWorkerStarts.load(); }
    bool IsReadyToDestroy() const { return m_bReadyToDestroy.load(); }
    bool IsGuiInitialized() const { return m_bGuiInitialized.load(); }
    bool StartEventsAllowed() const { return m_bStartEventsAllowed.load(); }
    CMainTableGUI* GetGui() const;

private:
    void WorkerMain();
    void ThreadNotificationFunction(const TCommPtr& p);
    void PushBack(TCommPtr p);
    void PushFront(TCommPtr p);
    void JoinWorker();
    // Hands a notification to the window's dialog manager child, when there is one.
    bool NotifyDialogManager(TCommPtr p);
    void OpenErrorDialog(TCommPtr request, EPokerModules dialogType);
    void NotifyParent(TCommPtr p);
    void SendToParent(TCommPtr p);
    void CommandGui(TCommPtr p);
    CPokerSharedPointer<RIraviModule> Child(EPokerModules type) const;
    void HandleLeaveTableEvent(const TCommPtr& p);
    void CloseTable();
    void HandleCloseButtonClicked();
    bool PassStartEventGate(const TCommPtr& p);
    void HandleCreateModule(TCommPtr p);
    void HandleGuiInitialized(TCommPtr p);
    void HandleIdentityUpdate(TCommPtr p);
    void HandleReCreateLayout(TCommPtr p);
    void HandleGuiCommandNow(TCommPtr p);
    void PassUrlRequestUp(TCommPtr p);
    void ReadModuleGeometry(TCommPtr p);
    void ReadModuleRoot(TCommPtr p);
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
    static TChildFactory FindChildFactory(EPokerModules type);

    CTableDataHolder m_DataHolder;
    UrlPacksById m_mapTableUrls;

    CQueueWrapper<TCommPtr> m_notificationQueue;
    CPokerSharedPointer<CPokerEvent> m_pStopEvent;
    mutable std::mutex m_workerMutex;
    std::thread m_worker;
    std::atomic<int> m_iWorkerStarts{0};
    std::mutex m_hookMutex;
    TMessageAppliedHook m_hook;

    std::atomic<bool> m_bStartEventsAllowed{true};
    std::atomic<bool> m_bGuiInitialized{false};
    std::atomic<bool> m_bReadyToDestroy{false};
    std::atomic<bool> m_bCreateInProgress{false};
    bool m_bSwitchedFromWaitingTable = false;
    bool m_bAutoBBDialogShown = false;
    bool m_bPanicButtonPressed = false;
    bool m_bShowAmountInPlayerCurrency = false;
    int m_iPlayerSettingsMode = 0;
    std::string m_sContainerRequestId;
    std::string m_sSessionHistoryUrlId = "URLID_sessionhistory";
    std::string m_sAnimatedBackground;
    CMainTableGUI* m_pGui = nullptr;
    std::atomic<bool> m_bCloseSent{false};
};
