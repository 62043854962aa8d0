#pragma once
// The dialog manager module (type 2035): every part of the client asks it for
// dialogs. It makes the dialog modules as its children under dialog ids,
// shows modal dialogs one at a time in arrival order and the mission pop-ups
// from their own queue, acts on the answers by dialog type and closes the
// dialogs. Notifications are handled on a worker thread of its own, in
// arrival order, except for the few handled at once on the caller's thread.
#include "PokerCommon/Core/CPokerEvent.h"
#include "PokerCommon/Core/CQueueWrapper.h"
#include "dialogs/DialogManager/EPokerDialogButtons.h"
#include "notifications/ModuleTree/CPokerModule.h"

#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CCreatePokerDialogNotification;
class CPokerDialogResultNotification;
class CPokerWidgetDialog;

class CPokerDialogManager : public CPokerModule
{
public:
    using TNotification = CPokerSharedPointer<RIraviShareCommunication>;
    using TDialog = CPokerSharedPointer<CPokerWidgetDialog>;
    using TRequest = CPokerSharedPointer<CCreatePokerDialogNotification>;
    // Makes the dialog object of a type; empty: the manager's own choice.
    using TDialogFactory =
        std::function<TDialog(CPokerDialogManager& manager, EPokerModules type, int id, unsigned long long code)>;

    // The tournament-table flag is copied into every request the manager
    // completes.
    CPokerDialogManager(RIraviObject* parent, unsigned long long code, bool tourTable = false);
    ~CPokerDialogManager() override;

    RIraviObject* GetParent() const override;
    void HandleNotification(TNotification p) override;
    void Command(TNotification, bool) override {}
    void ReadData(TNotification p) override;
    // Settings the dialogs write go to the window that owns the manager.
    void WriteData(TNotification p) override { WriteParent(p); }

    // Runs on the worker: everything that is not handled at once.
    virtual void HandleQueueNotification(TNotification p);
    // Runs on the caller's thread; true when the notification was consumed.
    virtual bool HandleSyncNotification(TNotification p);

    // Dialog ids: 0x40000000 | (type * 0x8000 + counter).
    int TransformToIdentity(EPokerModules type);
    static EPokerModules TransformFromIdentity(int id);
    static bool IsDialogId(int value) { return value > 0x3FFFFFFF; }
    // A dialog id unchanged; for a type, the first stored dialog's id or 0.
    int FindDialogTransformedId(int value) const;

    // Registry.
    void InsertCreatedDialog(TDialog dialog, int id, int modality);
    bool NotifyDialog(int id, TNotification p, bool flag);
    void NotifyDialogByRealId(EPokerModules type, TNotification p, bool flag);
    void NotifyAllDialogs(TNotification p, bool flag);
    bool IsDialogExistingIntheMap(int value) const;
    TDialog GetDialogFromMap(int id) const;
    bool DestroyPokerDialog(int id);
    void DestroyAllDialogs(const std::vector<EPokerModules>& keep);
    void DestroyAllDialogsByType(EPokerModules type);
    void AddNotificationOnDestroy(EPokerModules type, TNotification p);
    bool RemoveNotificationOnDestroy(EPokerModules type, std::vector<TNotification>& out);

    // Showing order.
    void ShowPokerDialogs();
    void ShowPokerPopUps();
    void ShowDialogOnTop(int idOrType);
    bool IsDialogExistingIntPopUpQueue(int id) const;
    void HandleCloseDialog(TNotification closeRequest);
    // Appends a registered dialog to the pop-up queue (mission pop-ups).
    void AddToPopUpQueue(int id);

    // Creation and answers.
    void CreatePokerDialog(TRequest request);
    void HandlePokerDialogResult(TNotification result);

    // The text id of a server error code; empty for a code without one.
    static std::string GetCommonErrorStringByErrCode(int code);

    // Snapshots, for inspection.
    std::list<int> GetModalList() const;
    std::list<int> GetPopUpQueue() const;
    std::vector<int> GetDialogIds() const;
    bool IsReadyToDestroy() const { return m_bReadyToDestroy; }

    // Replaces the choice of dialog classes (tests record what dialogs get).
    static void SetDialogFactoryForTests(TDialogFactory factory);

protected:
    // Creators and answers of the money dialogs.
    void CreateBuyChipsDialog(TRequest request);
    void CreateRebuyAddonDialog(TRequest request, bool rebuy);
    void CreateAutoRebuyAddonInformationDialog(TRequest request);
    void CreateStopAddonRebuyDialog(TRequest request);
    void CreateAutoTopUpDialog(TRequest request);
    void CreateOutOfMoneyDialog(TRequest request);
    void CreateTicketLowBalanceDialog(TRequest request);
    void CreateNoQuickDepositDialog(TRequest request);
    void CreateTableFeaturesDialog(TRequest request);
    void CreateGameTimeLimitConfirmDialog(TRequest request);
    void HandleTableFeaturesDialogResult(const CPokerDialogResultNotification& result);
    void HandleBuyChipsDialogResult(const CPokerDialogResultNotification& result, int button);
    void HandleBuyChipsResult(const CPokerDialogResultNotification& result);
    void HandleAutoRebuyAddonDialogResult(const CPokerDialogResultNotification& result, EPokerModules type);
    void HandleStopAddonRebuyDialogResult(const CPokerDialogResultNotification& result, int button);
    void HandleAutoTopUpDialogResult(const CPokerDialogResultNotification& result, int button);
    void HandleOutOfMoneyDialogResult(int button);
    void HandleTicketsLowBalanceDialogResult(int button);
    void HandleLowbalanceDialogResult(int button);

    // Creators and answers of the seat and play dialogs.
    void CreateAutoBBDialog(TRequest request);
    void CreateCheckFoldDialog(TRequest request);
    void CreateTableTimeOutDialog(TRequest request);
    void CreatePendingEventDialog(TRequest request);
    void CreateLeaveTableDialog(TRequest request);
    void CreateJoinSimilarDialog(TRequest request);
    void CreatePokerPasswordDialog(TRequest request);
    void CreateForcedSitOutDialog(TRequest request);
    void HandleAutoBBDialogResult(const CPokerDialogResultNotification& result, int button);
    void HandleCheckFoldDialogResult(const CPokerDialogResultNotification& result, int button, EPokerModules type);
    void HandleTableTimeoutDialogResult(int button);
    void HandlePendingEventsDialogResult(int button);
    void HandleLeaveTableDialogResult();
    void HandleCloseTableOnBBDialogResult(const CPokerDialogResultNotification& result);
    void HandleCloseWaitingListTableDlgDialogResult(const CPokerDialogResultNotification& result, int button);
    void HandleCloseCurrentModuleDlgDialogResult(const CPokerDialogResultNotification& result, int button);
    void HandleJoinSimilarDialogResult(const CPokerDialogResultNotification& result, int button);
    void HandleTablePasswordDialogResult(const CPokerDialogResultNotification& result, int button);
    void HandleForcedSitOutDialogResult(const CPokerDialogResultNotification& result, int button);
    void HandleFreeBlindsDialogResult(const CPokerDialogResultNotification& result);
    void HandleSixPlusNotificationResult(int button);
    void HandleSixPlusStartGameResult(const CPokerDialogResultNotification& result, int button);
    void HandleGWLInternelServerErrorDialogResult();

    // Creators and answers of the table feature, aid and limit dialogs.
    void CreateTablePreferencesDialog(TRequest request);
    void CreateTablePlayerHudDialog(TRequest request);
    void CreateShownPlainDialog(TRequest request);
    void CreateCashTablesSessionLimitDialog(TRequest request);
    void HandleRiverCollectionDialogResult(int button);
    void HandleRiverCollectionResetDialogResult(const CPokerDialogResultNotification& result, int button);
    void HandleGameTimeLimitWarningDialogResult();
    void HandleGameTimeLimitNotSetDialogResult(int button);
    void HandleCashTablesSessionLimitDialogResult(const CPokerDialogResultNotification& result);
    void ProcessPlayerHudRequestOpenDialogNotification(const TNotification& request);
    void ProcessPlayerHudRequestCloseDialogNotification(const TNotification& request);

    // Creators and answer of the tournament table dialogs.
    void CreateFlightTournamentDialog(TRequest request);
    void CreateTournamentConfirmDealDialog(TRequest request);
    void CreateTourRematchDialog(TRequest request);
    void CreateTournamentTableShootOutFailSafeDialog(TRequest request);
    void HandleTableFailSafeShootOutResult(int button);

    // Creators and answers of the player notes dialogs.
    void CreateAddPlayerNoteDialog(TRequest request);
    void CreatePlayerNoteLabelsDialog(TRequest request);
    void CreateEditLabelDialog(TRequest request);
    void CreateDeletePlayerNoteLabelDialog(TRequest request);
    void HandleEditLabelDialogResult(const CPokerDialogResultNotification& result, int button);
    void HandleDeletePlayerNoteLabelDialogResult(const CPokerDialogResultNotification& result, int button);
    void HandleDeletePlayerNoteDialogResult(const CPokerDialogResultNotification& result, int button);
    void HandlePlayerNoteLabelsDialogResult();
    // Creators and answers of the tournament registration dialogs.
    void CreateMergedEntriesDialog(TRequest request);
    void CreateCloseMultiEntryTableDialog(TRequest request);
    void HandleTicketRegisterConfirmationDialogResult(const CPokerDialogResultNotification& result, int button);
    void HandleTournamentRegisterConfirmationDialogResult(const CPokerDialogResultNotification& result, int button);
    void HandleTournamentPasswordDialogResult(const CPokerDialogResultNotification& result, int button);
    void HandleKalviraRegistrationDialogResult(const CPokerDialogResultNotification& result, int button);
    void HandleLRRegistrationDialogResult(const CPokerDialogResultNotification& result, int button);
    bool CreateTournamentOrNotesDialog(TRequest request);
    bool HandleTournamentOrNotesDialogResult(const CPokerDialogResultNotification& result, EPokerModules type,
                                             int button);

    // Creators and answers of the session dialogs.
    void CreateLobbyDialog(TRequest request);
    void CreateLoginErrorDialog(TRequest request);
    void CreateLogoutDialog(TRequest request);
    void CreateChangeNicknameDialog(TRequest request);
    void CreateChangedNicknameWelcomePopup(TRequest request);
    void CreateTermsAndConditionsDialog(TRequest request);
    void HandleLogoutResult(int button);
    void HandleForceDialogResult(int button);
    void HandleInactivityTimerDialogResult(int button);
    void HandleChangeNicknameDialogResult(const CPokerDialogResultNotification& result, int button);
    void HandleChangeNicknameWelcomePopupResult(const CPokerDialogResultNotification& result, int button);
    void HandleTCDialogResult(const CPokerDialogResultNotification& result, int button);
    void HandleLoginTCDialogResult(int button);
    bool CreateSessionDialog(TRequest request);
    bool HandleSessionDialogResult(const CPokerDialogResultNotification& result, EPokerModules type, int button);

    // Creators and answers of the general lobby dialogs.
    void CreateLobbyExitDialog(TRequest request);
    void CreateLobbyRRExitDialog(TRequest request);
    void CreateErrorSpecificDialog(TRequest request);
    void HandleLobbyExitDialogResult(int button);
    void HandleLobbyRRExitDialogResult(int button);
    void HandleCasinoGamesExitResult(int button);
    void ProcessErrorDialogCustomParams(const CPokerDialogResultNotification& result, EPokerModules type);
    void HandleBaseDialogResult(int button);
    void HandlePermissionDialogResult(int button);
    bool CreateLobbyGeneralDialog(TRequest request);
    bool HandleLobbyGeneralDialogResult(const CPokerDialogResultNotification& result, EPokerModules type, int button);

    // Creator and answers of the responsible-gaming dialogs.
    void CreateShowRGExtendSessionDialog(TRequest request);
    void HandleRGSessionDialogResult(const CPokerDialogResultNotification& result, int button);
    void HandleRGForceLogoutSessionDialogResult(const CPokerDialogResultNotification& result);
    void HandleRGPanicConfirmationDialogResult(int button);
    void HandleSelfExclusionConfirmationDialogResult(int button);
    void HandleRealityCheckDialogResult(const CPokerDialogResultNotification& result);
    void HandleTerminateSessionDialogResult(int button);
    void HandleDowntimeManagementDialogResult(int button);
    bool CreateResponsibleGamingDialog(TRequest request);
    bool HandleResponsibleGamingDialogResult(const CPokerDialogResultNotification& result, EPokerModules type,
                                             int button);

    // The buy chips dialog's remembered buy-in (626), kept in the table pool settings.
    void HandleRememberBuyinChipsDialogData(const TNotification& notification);
    // Logs the player out (669 up) for the answer of a session dialog.
    void HandleClientLogout(int reason);

    // Creator and answer of the bonus and token pop-ups.
    void CreateBonusTokenRecievedPopupDialog(TRequest request);
    void HandleBonusTokenIssuedDialogResult(const CPokerDialogResultNotification& result, EPokerModules type);
    bool CreatePromotionDialog(TRequest request);
    bool HandlePromotionDialogResult(const CPokerDialogResultNotification& result, EPokerModules type, int button);

    // A "don't show again" choice kept as a client setting (write-data 1).
    void WriteDontShowSetting(const char* key) const;
    // The parent's SendData, when there is a parent.
    void SendParent(TNotification p) const;
    // Closes the asking window once the dialog of this type is gone.
    void CloseOnDestroy(EPokerModules type);
    // Creation and answers by type for the table dialogs; false: not theirs.
    bool CreateTableDialog(TRequest request);
    bool HandleTableDialogResult(const CPokerDialogResultNotification& result, EPokerModules type, int button);

    void KeepGui(void* root, void* engine)
    {
        m_pGuiRoot = root;
        m_pGuiEngine = engine;
    }
    void MarkReadyToDestroy() { m_bReadyToDestroy = true; }
    // Makes, registers and builds one dialog of the request's type.
    int MakeDialog(const TRequest& request, unsigned long long code);
    void Restamp(CCreatePokerDialogNotification& request) const;
    // Completes every request: who owns the manager, the engine, and the
    // automation parameters.
    virtual void HandleCommonCreatePokerDialogData(CCreatePokerDialogNotification& request);
    // The parent's Notify / WriteData / SendData, when there is a parent.
    void NotifyParent(TNotification p, bool up) const;
    void WriteParent(TNotification p) const;

private:
    void ThreadNotificationFunction();
    void StartWorker();
    void StopWorker();
    void DestroyDialog(int id, TDialog dialog);
    void HandleOnDestroyActions(int id);
    void AskAndShow(const TDialog& dialog);
    bool IsDuplicateRequest(const CCreatePokerDialogNotification& request);

    CPokerSharedPointer<CPokerEvent> m_pStopEvent;
    CQueueWrapper<TNotification> m_Queue;
    std::thread m_Worker;
    RIraviObject* m_pCreatingObject;
    unsigned long long m_ullCounter = 0;
    mutable std::recursive_mutex m_registryMutex;
    std::list<int> m_listModal;
    std::list<int> m_listPopUps;
    std::map<int, TDialog> m_mapDialogs;
    void* m_pGuiRoot = nullptr;
    void* m_pGuiEngine = nullptr;
    std::map<EPokerModules, std::vector<TNotification>> m_mapOnDestroy;
    bool m_bTourTable;
    std::atomic<bool> m_bReadyToDestroy{false};
};
