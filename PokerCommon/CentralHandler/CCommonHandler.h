#pragma once

#include "PokerCommon/Core/CPokerEvent.h"
#include "PokerCommon/Core/CPokerModulesHolder.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Core/CQueueWrapper.h"
#include "PokerCommon/Core/EPokerModules.h"
#include "PokerCommon/Core/EPokerNotifications.h"
#include "PokerCommon/Core/EPokerReadData.h"
#include "PokerCommon/Core/EPokerSendData.h"
#include "PokerCommon/Core/EPokerWriteData.h"
#include "PokerCommon/Core/RIraviCommandObject.h"
#include "PokerCommon/Core/RIraviObject.h"
#include "PokerCommon/Logging/LogUploadQueue.h"
#include "PokerCommon/ModuleStates/CRememberModuleLastState.h"
#include "PokerCommon/Records/EGamesTabs.h"
#include "PokerCommon/Sound/CSoundManager.h"
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "PokerCommon/CentralHandler/ENotificationToModule.h"
#include "PokerCommon/CentralHandler/SCommonErrorDialogData.h"
#include "PokerCommon/CentralHandler/SessionFlowData.h"
#include "PokerCommon/CentralHandler/CCommonHandlerUrlsHost.h"
#include "PokerCommon/Records/STrackabilityEventData.h"
#include "PokerCommon/Records/SNotificationData.h"
#include "PokerCommon/Protocol/EScanProcessType.h"
#include "PokerCommon/DataStore/CConnectionHealthData.h"
#include "PokerCommon/GamesTab/EGamePropertiesAttr.h"
#include "PokerCommon/Positioner/CTablePositioner.h"
#include "protocol/publisher/PublisherMessages.h"

#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class QApplication;
namespace com::corvalde::poker::protocols::generated {
class ErrorInfo;
}
class QQmlApplicationEngine;
class CQtConnectedTimer;
class CQtCommonTimer;
class CHandHistoryManager;
class CGeoComplyManager;
class CHHReplayerHandler;
// missions, bingo and leaderboards for tables
struct SMissionsTableSubscribeData;
struct STableMissionNotificationsData;
class CLobbyNotificationsUpdate;
// player notes file
class CXMLWrapperInterface;
struct SPlayerNoteData;
struct SPlayerNotesFileData;
enum EImportPlayerNotesErrors : int;
// table pre-creation
enum ECustomTableTypes : int;
enum ETableThemeEditorType : int;
enum EContainerType : int32_t;
class QTimer;
class CCommonHandlerFaces;
class CCommonHandlerGui;
// start-up: translator, locale, games-tab preferences, downloader
class PokerConfig;
class QLocale;
class CExternalDownloader;
enum EClientConnectionTracking : int;
class CCashTable;
class CCashTableGridInfo;
class CCashTableSideInfo;
class CTournamentPrizeInfo;
class CTournamentTimesInfo;
class CTournamentPlayersInfo;
class CCommonHandlerGuiResults;
class CLogUploadThread;
class CCreatePokerDialogNotification;
struct CServerConfig;
class CPokerBaseCommandHandler;
class CProtoLayerCommon;
class CTimerWorker;
class RIraviServerConnection;
// money in play and balances
struct STicketsShowData;

// The central handler: root of the module tree and owner of the data store,
// the client queue and its thread. A process holds one, made by GetInstance.
// The quick-join record the games tab and the session flow fill.
using SQuickJoinRequestData = PublisherMessages::SQuickJoinValues;

class CCommonHandler : public RIraviObject, public RIraviCommandObject
{
public:
    using TModuleKey = std::pair<EPokerModules, long long>;
    using TNotificationHandler = std::function<bool(const CPokerSharedPointer<RIraviShareCommunication>&)>;
    using TDataHandler = std::function<void(const CPokerSharedPointer<RIraviShareCommunication>&)>;

    // Written only by loadPokerClient before the singleton exists.
    static bool s_bLauncherMode;
    static bool s_bAutoRestart;

    static CCommonHandler* GetInstance();
    static void DestroyGlobalInstance();
    static bool HasInstance();

    ~CCommonHandler() override;
    CCommonHandler(const CCommonHandler&) = delete;
    CCommonHandler& operator=(const CCommonHandler&) = delete;

    // RIraviObject: the root's answers to what top-level modules send up.
    void Notify(CPokerSharedPointer<RIraviShareCommunication> p, bool toParent) override;
    void WriteData(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void ReadData(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void SendData(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void SubscribeForNotification(EPokerNotifications id, EPokerModules type, unsigned long long code) override;
    void UnsubscribeForNotification(EPokerNotifications id, EPokerModules type, unsigned long long code) override;

    // RIraviCommandObject: results of the GUI companion (any thread), queued
    // for the client thread like any module notification. The flag is ignored.
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;

    // ---- GUI companion, its result handlers and the log upload thread -------
    // (CCommonHandlerGuiWiring.cpp)
    // Creates the companion once (GUI thread) and sends it its set-up.
    void InitCommonHandlerGui();
    // The companion; null until InitCommonHandlerGui. It belongs to the
    // application object and outlives this handler.
    CCommonHandlerGui* GetCommonHandlerGui() const { return m_pCommonHandlerGui; }
    // Nothing more is passed to the companion; the companion itself stays.
    void DestroyCommonHandlerGui();
    CCommonHandlerGuiResults& GetGuiResults() { return *m_pGuiResults; }
    // Once per run: starts the thread that drains the log upload queue and
    // hands that queue to the logger.
    void StartLogFilesToUploadThread();
    bool IsLogUploadThreadStarted() const;
    CLogUploadQueuePtr GetLogUploadQueue() const { return m_pLogUploadQueue; }
    // The hand-over of one finished log file; no uploader takes it here.
    void SendLogFileToUpload(const std::wstring& fileName);

    // Whether the data store holds the object of a games-tab view (takes the
    // store's guard itself).
    bool CheckViewObjectExists(EGamesTabsView view);
    CRememberModuleLastState& GetRememberModuleLastState() { return m_RememberModuleLastState; }
    CSoundManager& GetSoundManager() { return m_SoundManager; }

    // Delivery to modules. queued: through the client thread (wrapper -2).
    // Both false when the module is not registered (not there).
    bool NotifyModule(CPokerSharedPointer<RIraviShareCommunication> p, CPokerSharedPointer<RIraviObject> module,
                      bool queued = true);
    bool NotifyModule(CPokerSharedPointer<RIraviShareCommunication> p, EPokerModules type, long long code,
                      bool queued = true);
    bool NotifyTable(CPokerSharedPointer<RIraviShareCommunication> p, long long tableCode);
    bool NotifyDialogManager(CPokerSharedPointer<RIraviShareCommunication> p);
    // To the table of a container and session; without one, to the main
    // lobby when asked and no table window is open.
    void SendNotificationByContainerAndSessionCodes(CPokerSharedPointer<RIraviShareCommunication> p,
                                                    long long containerCode, long long sessionCode,
                                                    bool toLobbyWhenNoTable);

    // Lookups in the store under its lock. Pointers point into records the
    // store owns. Container kind 0 cash tables, 1 fast-fold tables, other
    // values all tables; for tournaments as GetTournamentInfoFromDataHolder.
    long long GetGameCommonGroup(long long code, int containerKind);
    CPokerSharedPointer<CCashTable> GetTableInfoFromDataHolder(int containerKind, long long code);
    CCashTableGridInfo* GetTableGridInfoFromDataHolder(int containerKind, long long code);
    CCashTableSideInfo* GetTableSideInfoFromDataHolder(int containerKind, long long code);
    CTournamentPrizeInfo* GetTournamentPrizeInfoFromDataHolder(int containerKind, long long code);
    CTournamentTimesInfo* GetTournamentTimesInfoFromDataHolder(int containerKind, long long code);
    CTournamentPlayersInfo* GetTournamentPlayersInfoFromDataHolder(int containerKind, long long code);

    // Top-level modules. Registering is what CreateModule does once modules exist.
    CPokerSharedPointer<RIraviObject> GetModule(EPokerModules type, long long code, long long unused = -1);
    void RegisterModule(EPokerModules type, long long code, CPokerSharedPointer<RIraviObject> module);
    CPokerSharedPointer<RIraviObject> UnregisterModule(EPokerModules type, long long code);
    std::vector<TModuleKey> GetModuleKeys();
    CPokerModulesHolder& GetModulesHolder() { return m_ModulesHolder; }

    // Handler tables by id; a notification handler returns true when it
    // consumed the notification.
    void RegisterNotificationHandler(EPokerNotifications id, TNotificationHandler handler);
    void RegisterReadDataHandler(EPokerReadData id, TDataHandler handler);
    void RegisterWriteDataHandler(EPokerWriteData id, TDataHandler handler);
    void RegisterSendDataHandler(EPokerSendData id, TDataHandler handler);

    // The data store, locked for as long as the guard lives.
    CPDataHolder GetDataHolder();

    void SetCoreApp(QApplication* app) { m_pCoreApp = app; }
    QApplication* GetCoreApp() const { return m_pCoreApp; }

    // Start and stop of the client (GUI thread).
    void InitiateCommonHandler();
    bool IsInitiated() const { return m_bInitiated; }
    void StopCommonHandler();
    void TerminateApplication();
    bool IsClientThreadRunning() const { return m_bClientThreadRunning.load(); }

    bool IsAppAlreadyRunning() const { return m_bAppAlreadyRunning; }
    const std::string& GetNetworkName() const { return m_sNetworkName; }

    void InitCoreAppPalette();
    void EnableLoginContextMenu(bool enable) { m_bLoginContextMenu = enable; }
    bool IsLoginContextMenuEnabled() const { return m_bLoginContextMenu; }
    void EnableQamode(bool enable) { m_bQaMode = enable; }
    bool IsQamode() const { return m_bQaMode; }

    // Deep links and "htcmd" commands, kept until the client can run them.
    void HandleDeepLink(const QString& url);
    void ExecuteCommandlineHTCMD(const std::string& text);
    std::vector<std::string> GetPendingHtcmdCommands();

    // Inactivity: the warning timer expires 30 s before the server's limit
    // ("Inactivity_Timer", minutes); a limit of 30 s or less warns never.
    static constexpr long long kInactivityWarningLeadMs = 30000;
    // The inactivity dialog over the lobby, only while logged in.
    void InactivityTimeout();
    // (Re)starts the warning timer from any thread.
    void SetInactivityTimer();
    // Player input: restarts the warning timer while logged in.
    void InactivityRestartTimer();
    bool IsInactivityTimerActive() const;
    int GetInactivityTimerIntervalMs() const;
    void SetLoggedIn(bool loggedIn) { m_bLoggedIn = loggedIn; }
    bool IsLoggedIn() const { return m_bLoggedIn.load(); }

    bool AndroidBackButtonClicked();
    void CalculateDialogPosition(CPokerSharedPointer<RIraviShareCommunication> dialog);
    // The central handler's own dialogs (Dialogs/CCommonHandlerDialogMembers.cpp):
    // log-in and log-out messages to the dialog manager, the regulator's
    // parameters of a dialog request and the card deck number of web components.
    void OpenLogInOutMessageDialog(EPokerModules dialogType, std::map<std::string, std::string> const& params);
    void AddRegulationDialogParams(CPokerSharedPointer<CCreatePokerDialogNotification> dialog, long long tournamentId);
    int GetWebComponentCardDeckType();

    // Sends a client debug text to the game server; false while there is no
    // server connection to carry it.
    bool SendDebugToServer(const std::string& text);

    // ---- URL ids and temporary tokens (CCommonHandlerUrlRequests.cpp) -----
    // Asks the server for the URLs of the ids; an empty set sends nothing.
    // The request is counted as outstanding only when it was queued.
    bool SendUrlIds(const std::set<std::string>& ids, const std::string& requestId);
    // Adds the prefixed form of every given id (when the prefix is not
    // empty) and asks for all of them.
    bool SendUrlIdsWithPrefix(std::set<std::string>& ids, const std::string& prefix, const std::string& requestId);
    bool SendTempTokenRequest(const std::string& serviceType, const std::string& systemId,
                              const std::string& requestData, const std::string& urlId, const std::string& requestId);
    // ---- account, notification and report builders (CCommonHandlerAccountBuilders.cpp)
    // repeatOnTimer: the message is also sent again every 5 s until the
    // timer job of its class id is removed; the result is then the job's.
    bool SendPromoLevelMessagesRequest(int reason, bool repeatOnTimer);
    bool SendBonusListRequest(bool historyOnly, bool repeatOnTimer);
    void SendUnsubscribeNotificationsRequest();
    void HandleSendNotificationsSeenRequest(const SSeenNotificationsData& seen);
    bool SendReorderBonusRequest(long long bonusCode, long long issueDateSeconds, long long priority);
    bool SendSideGameAllowedRequest(const std::string& gameCode);
    bool SendInboxMessagesRequest(long long targetDate, int maxCount);
    bool SendInactiveTokenRequest();
    bool SendInboxMessagesDeleteRequest(long long messageId, long long createDate);
    void SendLoginDebugInfo(const std::string& component, const std::string& message);
    bool SendRGamingSessionRequest(bool cashTable, long long gameCode, bool extend, int minutes, long long sessionCode);
    bool SendClientActionRequest(int action);
    bool SendRgConfirmPendingDepositLimitsRequest(int action);
    bool SendVqsDialogRequest(const std::string& dialogId, bool accept);
    // "<url id>;<request data>:<n>", n counting the token requests of the URL id.
    std::string GetNextTemptokenRequestId(const std::string& urlId, const std::string& requestData);
    void RemoveUrlIDRequestedTemptokens(const std::string& urlId);
    // Answers, without a URL, the modules whose temporary token has not come
    // within the wait; the expiry job runs only while some request waits.
    void ExpireTempTokenRequests();
    void SetTempTokenWaitForTests(long long waitMs, long long checkPeriodMs);
    void SendDataUrlIds(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendDataTempToken(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendDataRGExtendLogoutRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendDataVqsDialogRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendDataErrorCodeDebugInfo(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendDataLoginDebugInfo(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendDataClientActionRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendDataConfirmPendingDeposit(CPokerSharedPointer<RIraviShareCommunication> p);
    // Send-data rows of tournament requests (CCommonHandlerTournamentRequests.cpp).
    void SendCompletedTournamentsRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendTokensAllTournamentLookoutRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendTournamentUnregisterRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendTournamentRematchRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendDealChoiceRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendDataSubscribeSatellitesGridReguest(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendSubscribeFlightsGridRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    // Send-data rows of the account, lobby and promotion screens
    // (CCommonHandlerAccountRequests.cpp, CCommonHandlerSessionSendData.cpp).
    void SendDataVip(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendDataBonus(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendChangeNicknameRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendDataClientAskRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendDataActiveBonusRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendDataSideGameAllowedRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendDataInactiveTokenRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendSubscribeFreeBlindsRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendUnsubscribeFreeBlindsRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendFavoritesGameListRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendDataAddFavorites(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendDataRemoveFavorites(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendNotificationsSeenRequest(CPokerSharedPointer<RIraviShareCommunication> p);

    // ---- server side: server thread, intake, routing, forwarding ----------
    // (CCommonHandlerServer.cpp, CCommonHandlerRouting.cpp, CCommonHandlerForwarding.cpp)
    class CCommonTableHandler;
    using TCommandHandlers = std::map<int, CPokerSharedPointer<CPokerBaseCommandHandler>>;

    // Intake of one whole frame (GUI thread); false when no message was made.
    bool AddServerMessageToHandler(const std::vector<char>& frame);
    bool ProcessMessageFromQueueHandler(CPokerSharedPointer<CProtoLayerCommon> message);
    bool HandleMessageCommonHandler(CPokerSharedPointer<CProtoLayerCommon> message);
    void HandleServerCommandsSubscriptions(CPokerSharedPointer<CProtoLayerCommon> message);
    void LoadWaitingTableMsgInQueue();
    void SetClientRegistered(bool registered) { m_bClientRegistered.store(registered); }
    bool GetClientRegistered() const { return m_bClientRegistered.load(); }
    bool AddMessageSendOnTimer(CPokerSharedPointer<CProtoLayerCommon> message, long long seconds,
                               const std::string& debugText);
    bool RemoveMessageSendOnTimer(int classId);

    void InitCommandHandlersHolder();
    // Seam for tests: handlers that take the place of registry rows, applied
    // when the registry is filled at start (before the server thread runs).
    void SetCommandHandlerOverridesForTests(TCommandHandlers overrides) { m_mapCommandHandlerOverrides = std::move(overrides); }
    const TCommandHandlers& GetCommandHandlers() const { return m_mapCommandHandlers; }
    CCommonTableHandler& GetTableHandler() { return *m_pTableHandler; }
    bool LoadServerConnection();
    // The server configuration (server list, TLS switches, casino and network
    // names), read from the client configuration at construction.
    CServerConfig GetServerConfig();
    void SetServerConfig(const CServerConfig& config);
    RIraviServerConnection* GetServerConnection() const { return m_pServerConnection.load(); }
    CTimerWorker& GetTimerWorker() { return *m_pTimerWorker; }
    // Link up: the session opener (handshake, or reconnect when logged in),
    // once per open-socket sequence, then the writer is woken.
    void HandleConnected(bool connectedToAnotherCasino, int openSocketSequence);
    void HandleDisconnected();

    // ---- session: requests, connection states, heart-beat, login, logout,
    // postponed actions, "htcmd" commands and table opening
    // (CCommonHandlerSessionRequests.cpp, CCommonHandlerSession.cpp,
    // CCommonHandlerLogin.cpp, CCommonHandlerHtcmd.cpp, CCommonHandlerTables.cpp)
    static long long NowMs();
    bool SendClientServerHandshakeRequest();
    // Empty when no message of the expected class could be made.
    CPokerSharedPointer<CProtoLayerCommon> CreateRegisterClientRequest();
    bool SendRegisterClientRequest();
    bool SendRegisterLoggedInClientRequest(const std::string& nickname, bool isBeginner);
    bool SendPokerReconnectRequest();
    bool SendAliveTimeoutPing();
    bool SendAliveTimeoutPong();
    // Starts the once-a-minute server-time poll unless it runs; always true.
    bool SendServerTimeRequest();
    bool SendHeartBeatRequest(long long requestTimeMs);
    void SendBadHeartBeatDebugInfo();
    void SendPreviousDisconnectionDebugInfo();
    bool SendJoinSpeedRoomRequest(const SSpeedTableData& data);

    void HandleStateChanged(int socketState);
    bool HandlePingTimeout();
    // The disconnection window's restart choice from the reconnect counts.
    void GetRestartChoice(bool& addRestart, bool& autoRestart);
    void ProcessDisconnectUpdate(bool autoRestart);
    void ProcessReconnectRetry();
    void ProcessHeartBeatReconnectRetry();
    void HandleOnDisconnectSocketDebugInfo(int openSocketSequence);
    // The heart-beat watchdog with its settings; a period of 0 or less turns
    // it off (and says so in the log).
    void StartHeartBeatCheck(long long periodMs, const SHeartBeatReconnectConfig& config);
    void StopHeartBeatCheck();
    void ProcessHeartBeatCheck();
    // An answer to the heart-beat request of that time arrived now.
    void HandleHeartBeatResponse(long long requestTimeMs);
    void HandleReconnectDebugInfo();
    // The machine's hardware details go to the server a while after login.
    void SendClientSpecsRequest();
    void SendVideoCardInfoToServer();
    // The server restored the session: reconnect count reset, client
    // registered again.
    void OnReconnectAccepted();
    void SetSessionLoggedIn();
    void SetSessionLoggedOut();

    // What the session's server-message handlers call back into
    // (CCommonHandlerSessionFlow.cpp): installed at construction.
    void InstallSessionFlow();
    void UninstallSessionFlow();
    void SendPublisherDebugInfo();
    // The tournament timing job (type 9, identity 0, every second), once.
    void StartTournamentTimingUpdate();
    // A tick of that job (or, forced, fresh server timings): every tenth
    // tick pushes the countdowns to the open tournament tables and lobbies
    // (CCommonHandlerTournamentTimings.cpp).
    void ProcessTournamentTimingUpdate(bool force);
    // advanceAddon: the add-on countdown runs on by the seconds since the
    // last push (once per tournament and push).
    void UpdateTournamentTimings(CPokerSharedPointer<CTournament> tournament, CPokerSharedPointer<RIraviObject> module,
                                 bool advanceAddon = true);
    // A module's URL-id request (notification 18) handed to the store.
    void ProcessRequestedUrls(const CPokerSharedPointer<RIraviShareCommunication>& p);
    void RequestAllUrlIds();
    // Promotion-level messages and the bonus list, after a login or a
    // restored session.
    void SendMessagesToServerOnTimerAfterLogin();
    // Inbox, token and mission sections of the lobby notifications.
    bool SendSubscribeLobbyNotificationRequest();
    // The login's random-reward, lobby view-filter and badge subscriptions.
    void SendLoginRewardAndBadgeRequests();
    // Only while "casinoBalancesEnabled" is on.
    void UpdateCasinoBalance(const std::string& fencedCurrency, long long fenced, const std::string& bonusCurrency,
                             long long bonus);
    // False while the player sits at a cash or fast-fold table or holds
    // tournament registrations.
    bool CheckIfChangeNicknamePossible();
    // False for a group id the protocol does not know (nothing is sent).
    bool SendSubscribeNotificationsRequest(const std::set<int>& groups);
    void OnPanicButtonPressedResponse();

    // Login completion and postponed actions (run on the client and the
    // server thread; the two lists share one lock).
    void ForceLogin(EPostponedActions kind, const TPostponedParams& params);
    void OpenLoginScreen();
    void OnLoginComplete();
    void ExecutePostponedActionsAfterLogin();
    void ExecutePostponedActionsAfterLoginBalanceUpdate();
    void AddPostponedActionAfterBalanceUpdate(EPostponedActions kind, const TPostponedParams& params);
    void ExecutePostponedAction(EPostponedActions kind, TPostponedParams& params);
    void ClearPostponedActions();
    size_t GetPostponedActionsCount();
    void CloseLoginModuleOnTimer();
    void RemoveCloseLoginModuleOnTimer();
    void CreateLoginTimeOutDialog();
    void SetForcedLogoutBlock(bool block) { m_bForcedLogoutBlock = block; }
    // The session reset of a logout.
    void HandleLogOut(bool forced, bool forceLogoutFlag);
    void ForceCloseDialogsOnLogout();
    void CloseAllTables();
    void CloseAllTournamentLobbies();

    // "htcmd" commands. Commands that move money coming from outside the
    // client wait for the player's confirmation (ConfirmHtcmd).
    void HandleHtcmd(const std::map<std::string, std::string>& command, EHtcmdOrigin origin = EHtcmdOrigin::Client);
    static std::string FindCaseInsensitive(const std::map<std::string, std::string>& command, std::string key);
    static bool IsMoneyMovingHtcmd(const std::map<std::string, std::string>& command);
    // The player's answer to a confirmation asked by HandleHtcmd.
    bool ConfirmHtcmd(const std::string& confirmationId, bool accepted);
    // First acceptance of the client's registration by the lobby publisher:
    // the start command runs now, once, and so do the deep links kept.
    void OnPublisherConnect();
    // Closes the active subscriptions of the type (EAST_OTHER: all); an
    // entry whose closing request could not go stays recorded.
    void UnsubscribeActiveSubscriptions(EActiveSubscriptionType type);
    // Every active subscription closed and reopened with its request ids.
    void RefreshAllActiveSubscriptions();
    // Side traffic of the session.
    bool SendWqmWaitingMessagesRequest();
    bool SendSwitchApplicationActivity(bool toBackground);
    bool SendVQSActivityReport(long long millisecondsSinceLastAction);
    bool SendClientTrackabilityEvent(const STrackabilityEventData& event);
    // Reports held back while logged out go at the login, in their order
    // (CCommonHandlerTrackability.cpp).
    void SendHeldTrackabilityEvents();
    size_t GetHeldTrackabilityEventsCount();
    // The fair-play scan's program lists: program name (lower case, no
    // extension) to its further identifiers. No scanner feeds them on this
    // platform; one attached later reports through the two calls below.
    using TScanProgramList = std::map<QString, std::vector<QString>>;
    void SetScanProgramLists(const TScanProgramList& first, bool warnFirst, const TScanProgramList& second,
                             bool warnSecond);
    void HandleScanProcessReporting(const QString& path, const QString& identifier, std::set<std::string>& warnings,
                                    std::set<std::string>& reports);
    void HandleScanProcessReport(EScanProcessType type, const std::set<std::string>& warnings,
                                 const std::set<std::string>& reports);
    bool SendSubscribeClientConfigurationRequest(const std::vector<std::string>& services);
    // A message of the class, filled from JSON, on behalf of a web page: only
    // class ids on the allow-list ("webcomponent.server.commands.allowed").
    bool SendServerCommand(int classId, const std::string& json);
    static bool IsWebServerCommandAllowed(int classId);
    // A temporary token for a service; the request id is "TEMPTOKEN:" and a
    // counter unless the caller gives one.
    bool SendTempTokenRequest(const std::string& serviceType, const std::string& systemId,
                              const std::string& requestId);
    std::string GetNextTemptokenRequestIdOld();
    // Responsible-gaming refusals and their dialogs.
    struct SResponsibleGamingDialog
    {
        int m_iType = 0;
        int m_iModality = 2; // -1: not set
        int m_iIcon = -1;    // -1: not set
        int m_iButtons = 1;
        std::string m_sText;
        bool m_bOldTranslate = true;
        std::map<std::string, std::string> m_mapParams;
    };
    void ShowResponsibleGamingDialog(const SResponsibleGamingDialog& data);
    void ProcessRGamingErrors(int errorCode, const std::string& message, bool isCashTable, long long gameCode,
                              long long sessionCode);
    void ShowRGamingReminderDialog(const std::string& text);
    void ShowRGamingErrorDialog(const std::string& text, bool withCashier);
    void ShowRealityCheckError(int code);
    void ShowSessionCountLimitReachedError(const std::string& text);
    void ShowRGamingExtendLogoutDialog(bool isCashTable, long long gameCode, const std::string& message,
                                       const std::vector<long long>& extendTimes, long long sessionCode);
    void ShowRGamingForceLogoutDialog(bool isCashTable, long long gameCode, const std::string& message);
    void ShowRGamingSessionExtendedDialog();
    void ShowRGamingSessionExtendFailedDialog();
    // The text of the too-many-tables refusal; server names are escaped.
    static std::string GetSessionCountLimitReachedError(const com::corvalde::poker::protocols::generated::ErrorInfo* info);
    // A web address a command asks to open: http or https with a host, else empty.
    static QString CheckedExternalUrl(const std::string& text);

    // Tables from the lobby, commands and postponed actions.
    void ProcessMainLobbyTableAction(const SMainLobbyTableActionData& data);
    void ProcessTableTakeSeat(const SMainLobbyTableActionData& data);
    void ProcessTableObserve(const SMainLobbyTableActionData& data);
    void ProcessOpenTable(const STableData& data, EJoinTableType joinType);
    void ProcessOpenSpeedTable(SSpeedTableData& data);
    void OpenCashTableObject(const STableData& data, bool checkSixPlus, EJoinTableType joinType);
    void CreateTable(EPokerModules type, const STableData& data);
    void OpenSpeedTableObject(SSpeedTableData& data);
    // ------------------------------------------------------------------------

    std::string GetNextRequestId();
    void GetNextWLRequestId(std::string& id);
    std::string GetNextHtcmdRequestId();
    void SetExitEvent();
    bool IsServerThreadRunning() const { return m_bServerThreadRunning.load(); }
    // Sets the server-stop events, waits for the server thread's exit and
    // joins it; the caller holds neither the data store's nor the
    // subscription lock.
    void StopServerThread();
    CQueueWrapper<CPokerSharedPointer<CProtoLayerCommon>>& GetServerQueue() { return m_ServerQueue; }
    CQueueWrapper<CPokerSharedPointer<CProtoLayerCommon>>& GetWaitingTableQueue() { return m_WaitingTableQueue; }
    // ------------------------------------------------------------------------

    // ---- subscriptions and delivery to top-level modules --------------------
    // (CCommonHandlerSubscriptions.cpp, CCommonHandlerDelivery.cpp)
    bool CheckSubscribed(EPokerNotifications id, EPokerModules type, long long code);
    void UnsubscribeModule(EPokerNotifications id, EPokerModules type, unsigned long long code);
    // Synchronous part of Notify; true when the notification is not queued.
    bool HandleNotificationSynchonized(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendNotificationToSubscribers(CPokerSharedPointer<RIraviShareCommunication> p);
    // Snapshot of the subscriptions, or of the unsubscriptions not applied yet.
    std::map<EPokerNotifications, std::set<TModuleKey>> GetSubscriptions(bool pending);
    void UnsubscribeActiveSubscribtionRequest(const std::string& requestId);
    void LogPendingActiveSubscriptions();
    bool NotifySpecificModule(CPokerSharedPointer<RIraviShareCommunication> p, ENotificationToModule kind, long long code);
    bool NotifyMainLobby(CPokerSharedPointer<RIraviShareCommunication> p);
    bool NotifySpeedTable(CPokerSharedPointer<RIraviShareCommunication> p, long long speedRoomCode);
    bool NotifyTournamentLobby(CPokerSharedPointer<RIraviShareCommunication> p, long long tournamentCode);
    void NotifyTournamentTable(CPokerSharedPointer<RIraviShareCommunication> p, long long tournamentCode);
    void NotifyAllTables(CPokerSharedPointer<RIraviShareCommunication> p);
    // Queued to every registered module, or to those of one type.
    void NotifyAllModules(CPokerSharedPointer<RIraviShareCommunication> p, EPokerModules onlyType);
    void SendNotificationToAllTablesOrMainLobby(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendPlayerMessageToActiveFocusTable(CPokerSharedPointer<RIraviShareCommunication> p);
    bool CheckIfModulExist(EPokerModules type, long long code, long long unused = -1);

    // ---- notification-id handler table (rows: NotificationHandlerRows.def) --
    // (CCommonHandlerNotificationTable.cpp)
    void InitNotificationHandlers();
    // Runs the row of the notification's id; false without a row.
    bool HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p);
#define POKER_NOTIFICATION_HANDLER(id, member, result, owner) bool member(CPokerSharedPointer<RIraviShareCommunication> p);
#define POKER_NOTIFICATION_PENDING(id, member, result, owner) bool member(CPokerSharedPointer<RIraviShareCommunication> p);
#include "PokerCommon/CentralHandler/NotificationHandlerRows.def"
#undef POKER_NOTIFICATION_HANDLER
#undef POKER_NOTIFICATION_PENDING

    // ---- read-data and send-data id tables (ReadDataHandlerRows.def,
    // SendDataHandlerRows.def; CCommonHandlerDataTables.cpp) ------------------
    void InitReadDataHandlers();
    void InitSendDataHandlers();
#define POKER_READ_DATA_HANDLER(id, member, owner)
#define POKER_READ_DATA_PENDING(id, member, owner) void member(CPokerSharedPointer<RIraviShareCommunication> p);
#include "PokerCommon/CentralHandler/ReadDataHandlerRows.def"
#undef POKER_READ_DATA_HANDLER
#undef POKER_READ_DATA_PENDING
#define POKER_SEND_DATA_HANDLER(id, member, owner)
#define POKER_SEND_DATA_PENDING(id, member, owner) void member(CPokerSharedPointer<RIraviShareCommunication> p);
#include "PokerCommon/CentralHandler/SendDataHandlerRows.def"
#undef POKER_SEND_DATA_HANDLER
#undef POKER_SEND_DATA_PENDING

    // ---- readers of account, clock, language, currency, notes and request
    // ids (CCommonHandlerReaders.cpp) ----------------------------------------
    void ReadDataServerTime(CPokerSharedPointer<RIraviShareCommunication> p);
    void ReadDataPlayerDetails(CPokerSharedPointer<RIraviShareCommunication> p);
    void ReadDataActiveLanguage(CPokerSharedPointer<RIraviShareCommunication> p);
    void ReadPlayerCurrecyData(CPokerSharedPointer<RIraviShareCommunication> p);
    void ReadDataRequestId(CPokerSharedPointer<RIraviShareCommunication> p);
    void ProcessReadPlayerNotesOrder(CPokerSharedPointer<RIraviShareCommunication> p);
    void ProcessReadPlayerNotesLabelsData(CPokerSharedPointer<RIraviShareCommunication> p);
    void ProcessReadPlayerNotesFilePath(CPokerSharedPointer<RIraviShareCommunication> p);
    // (CCommonHandlerWindowReaders.cpp)
    void ReadDataTopWindowRect(CPokerSharedPointer<RIraviShareCommunication> p);
    void ReadDataWebComponentSwipeSubscribe(CPokerSharedPointer<RIraviShareCommunication> p);
    void ReadDataCashierInit(CPokerSharedPointer<RIraviShareCommunication> p);
    void ReadDataRememberModuleLastState(CPokerSharedPointer<RIraviShareCommunication> p);
    void ReadDataLoadRememberedViewsLastState(CPokerSharedPointer<RIraviShareCommunication> p);

    // ---- login, table entry, seating and play requests ---------------------
    // (CCommonHandlerTableRequests.cpp, CCommonHandlerLoginRequests.cpp)
    bool SendPokerLoginRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendAuthorizeRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendDataActivateTimebankRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendDataJoinTableRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendDataLeaveTableRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendSitDownRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendBuyChipsRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendSitInRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendSitOutRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendActionRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendSetPSOBRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendSpeedFoldRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendClearPSOBRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendNextSpeedHandRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendSelectorChangeRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendShowOrMuckRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendKalviraRespinPlayerChoiceRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendDisableAutoTopUpRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendSetAutoTopUpSettingsRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    // (CCommonHandlerTableSideRequests.cpp)
    bool SendResetRiverBoardRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendActionTimeOutRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendExternalJackpotReadyRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendPlayerDealMeInRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendSelectShowOrMuckCardRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendSelectDiscardCardRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendInGameMessageRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendConfirmDealChoiceRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    // (CCommonHandlerComplianceRequests.cpp)
    bool SendRealityCheckRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendRateTheAppUserActionEvent(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendCaptchaResolutionRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendPlayerChangeSettingsModeRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendSetWeeklyGameTimeLimitRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendGeoDataRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    // Builders over plain values.
    bool SendJoinTableRequest(long long tableCode, const std::string& password, int joinType, int selectorsSupported);
    bool SendLeaveTableRequest(long long tableCode, long long sessionCode);
    bool SendUseTimeBankRequest(long long tableCode, int actionNumber);
    bool SendUnsubscribeContainerRequest(const std::set<long long>& codes, int containerType,
                                         const std::string& requestId);
    // Tournament, favourites and quick-join builders (CCommonHandlerLobbyRequests.cpp).
    // methods: ERegistrationMethod values, -1 for an entry without a method.
    bool SendTournamentRegisterRequest(long long tournamentCode, const std::vector<int>& methods, long long tokenCode,
                                       const std::string& password, long long trackingEventId);
    bool SendSubscribeSatellitesGridRequest(long long tournamentCode);
    bool SendAddFavoritesGameRequest(long long gameCode, EContainerType containerType);
    bool SendRemoveFavoritesGameRequest(long long gameCode, EContainerType containerType);
    // subContainerType: 1 cash, 2 sit-and-go, 3 fast-fold, 4 scheduled, -1 none.
    bool SendTableQuickJoinRequest(const SQuickJoinRequestData& data, int subContainerType, bool includeBalance);
    // The common group of a tournament (container 7) or cash table (5) in
    // the store; -1 for other containers or an unknown game.
    long long GetGameCommonGroup(long long gameCode, EContainerType containerType);
    // Moves the focus among the open tables after the player acted at one.
    void ActionRequestTablesAutoFocus(long long tableCode);

    // ---- creation, pre-creation and closing of top-level modules -----------
    // (CCommonHandlerModules.cpp, CCommonHandlerPrecreate.cpp, CCommonHandlerStop.cpp)
    void CreateModule(EPokerModules type, long long code, long long sessionCode = 0, int seatIndex = 0,
                      const std::string& clientTrackingId = std::string());
    void PreCreateModuleInitilisation(EPokerModules type, long long code, long long sessionCode, int seatIndex,
                                      const std::string& clientTrackingId);
    void FillCreateModuleData(CPokerSharedPointer<RIraviShareCommunication> p, EPokerModules type, long long code);
    void PostCreateModuleInitilisation(EPokerModules type, long long code, int unused);
    void GetTablesCounts(int& cashSitIn, int& cashSitOut, int& cashSitOutNextBB, int& tourSitIn, int& tourSitOut,
                         int& tourSitOutNextBB, int& fastSitIn, int& fastNextBB, int& fastSitOut);
    void RefreshTablesCounts();
    void CreateCommonErrorDialog(const SCommonErrorDialogData& data);
    // True only for the captcha dialog (2114), always placed against the primary screen.
    static bool IsDialogAtPrimaryScreenCenter(EPokerModules dialogType);
    std::string GenerateTablePoolKey(long long tableCode, bool inner);
    void PrecreateTable(EPokerModules type, long long code, long long sessionCode, int seatIndex,
                        const std::string& clientTrackingId);
    void PrecreateTournament(EPokerModules type, long long code, const std::string& clientTrackingId);
    // containerKind 2, 3 or 4 names one container, anything else every tournament.
    CPokerSharedPointer<CTournament> GetTournamentInfoFromDataHolder(int containerKind, long long code);
    bool OpenTournamentLobby(CPokerSharedPointer<RIraviShareCommunication> p, EPokerModules type);
    bool ProcessGetAndOpenTournamentLobby(CPokerSharedPointer<RIraviShareCommunication> p);
    void CloseModule(EPokerModules type, long long code);
    void StartDestroyModuleTimeOut(CPokerSharedPointer<RIraviObject> module);
    long long GetDestroyModuleId();
    bool RemoveDestroyModuleTimeOut(long long identity);
    // The destroy job's steps, on the job's thread.
    bool IsModuleReadyToDestroy(CPokerSharedPointer<RIraviObject> module);
    void NotifyModuleDestroyed(CPokerSharedPointer<RIraviObject> module);
    void DestroyBaseModule(CPokerSharedPointer<RIraviObject> module);
    // Period at which a destroy job asks its module (2000 ms).
    void SetDestroyModuleIntervalMs(long long ms) { m_llDestroyModuleIntervalMs = ms; }
    void ExecuteAfterLogoutMessageCondition();
    CTablePositioner& GetTablePositioner() { return m_TablePositioner; }

    // ---- tournament lobby pre-creation: record lookups and currency rates --
    // (CCommonHandlerPrecreateTournament.cpp)
    // The records of a tournament the store holds (see GetTournamentInfoFromDataHolder);
    // null when absent. They stay owned by the tournament in the store.
    CTournamentGridInfo* GetTournamentGridInfoFromDataHolder(int containerKind, long long code);
    CTournamentSideInfo* GetTournamentSideInfoFromDataHolder(int containerKind, long long code);
    CTournamentLobbyInfo* GetTournamentLobbyInfoFromDataHolder(int containerKind, long long code);
    // The stored rate of the currency, 1 when there is none; asks the server
    // for a fresh one at most once an hour while logged in.
    double GetCurrencyRate(const std::string& currency);
    bool SendGetCurrencyRateRequest(const std::string& currency);
    // ------------------------------------------------------------------------

    // ---- game-property attribute badges of tournaments ---------------------
    // (CCommonHandlerGridAttributes.cpp) Each appends, in display order; a
    // null grid appends nothing.
    void ParseTournamentGridAttributes(CTournamentGridInfo* grid, std::vector<EGamePropertiesAttr>& attributes);
    void ParseTournamentQSAttributes(CTournamentGridInfo* grid, std::vector<EGamePropertiesAttr>& attributes);
    // True when one of the codes is among the player's bingo templates.
    bool HasBingoAttribute(const std::vector<long long>& templateCodes);
    // ------------------------------------------------------------------------

    // ---- money in play, balances and tickets (CCommonHandlerBalances.cpp,
    // CCommonHandlerTicketsShowData.cpp) ---------------------------------------
    void UpdateTotalMoneyInPlay();
    // Asks every open cash-table window for its chips: real money (converted
    // to the wallet currency) and play money, tickets on tables apart.
    void UpdateTotalTableMoneyInPlay();
    void UpdateTicketAmountInPlayOnTable(long long ticketId, long long sessionCode, long long amount);
    // Releases the tickets of a table window that closes; sends nothing.
    void UpdateTicketBalanceInPlay(CPokerSharedPointer<RIraviObject> tableModule);
    void UpdateTickets();
    void UpdateTotalTournamentMoneyInPlay();
    void UpdateLobbyBalanceInfo();
    void UpdatebalancePopupData(CPokerSharedPointer<RIraviShareCommunication> popup, bool shouldOpen);
    // The rows of the tickets screens: tickets, then tokens, sorted.
    std::vector<STicketsShowData> GenerateTicketsShowData();
    // ------------------------------------------------------------------------

    // Seam for tests: what makes and destroys top-level modules (the
    // libraries' factories when unset).
    using TModuleFactory =
        std::function<void(EPokerModules, long long, RIraviObject*, CPokerSharedPointer<RIraviObject>&)>;
    using TModuleDestroyer = std::function<void(RIraviObject*)>;
    void SetModuleFactoryForTests(TModuleFactory factory, TModuleDestroyer destroyer);

    // Server requests of the module life cycle and of the stop (CCommonHandlerRequests.cpp).
    bool SendPokerLogoutRequest(int reason);
    bool SendSetPlayerSettingsRequest(const std::string& key, const std::string& value);
    bool SendSetPlayerSettingsRequest(const std::map<std::string, std::string>& settings);
    // The time-bank client settings the stored settings hold; false when
    // there are none.
    bool SendSetClientSettingsRequest();
    // One setting changed by a module: stored, sent to the server and
    // announced. While logged out it is stored and kept for the login.
    void WriteDataApplySetting(const std::string& key, const std::string& value);
    // The settings changed while logged out, sent at login.
    void SendSettingsKeptForLogin();
    // What a changed setting does to the running client (language, sounds,
    // remembered table places); unknown keys do nothing. Under the store's
    // lock (CCommonHandlerSettingsChanges.cpp).
    void ProcessNewSettings(const std::map<std::string, std::string>& settings);
    void ProcessNewSettings(const std::string& key, const std::string& value);
    // A setting of the mirrored list is sent once more for the other
    // settings mode.
    void KeepSameSettingForBothSettingsMode(const std::string& key, const std::string& value);
    static bool IsMirroredSetting(const std::string& key);
    // Asks the server to forget one player setting.
    bool SendRemovePlayerSettingsRequest(const std::string& key);
    bool SendGetContainersRequest(const std::vector<long long>& codes, int subscriptionType, int containerKind,
                                  const std::string& requestId, const std::string& trackingId);
    void StoreSettingsOnServerAtClose();
    void StoreSpecialToTheServer();
    // ------------------------------------------------------------------------

    // ---- table pre-creation readers (CCommonHandlerPrecreate.cpp) ----------
    // Short name of the loyalty points (points type 0), empty when unlisted.
    std::string GetLumtsShortName();
    // The regulation links a table shows: every id of the online set when
    // logged in, of the offline set otherwise, each with its stored entries.
    UrlPacksById GetRegulationUrls();
    // 1 when service 3 configures fast-fold poker type 1, else 0.
    int GetSpeedPokerTypeFromConfiguration();
    // The avatar code tables of a custom type show for an avatar index.
    static int CheckForCustomAvatarCode(int avatarIndex, int avatarCode, ECustomTableTypes customType);
    // The themes editor's kind of a table or waiting-list table; -1 for none.
    ETableThemeEditorType GetTableThemeEditorType(long long tableCode);
    // Subscribes to the containers; on success the subscription is kept in
    // the store with the request that ends it.
    bool SendSubscribeContainerRequest(const std::set<long long>& codes, int subscriptionType, EContainerType type,
                                       const std::string& requestId, EActiveSubscriptionType activeType);
    // ------------------------------------------------------------------------

    // ---- start-up: translator, locale, games-tab preferences, start steps
    // (CCommonHandlerInitiate.cpp) -------------------------------------------
    // Registers the shared and brand catalogues and sets the store's active
    // language on the translator.
    void CreateTranslator();
    // The default locale follows the money cents separator: "," it_IT, else
    // en_US; group separators are rejected when numbers are parsed.
    void SetLocaleOptions();
    static QLocale DefaultLocaleForCentsSeparator(const std::string& centsSeparator);
    // Games-tab threshold tables from the configuration into the store.
    void ReadGameTabPreferences();
    void ReadGameTabPreferencesFrom(const PokerConfig& config);
    // The module the main lobby shows; EPM_UNKNOWN without a lobby.
    EPokerModules GetMainLobbySelectedModule();
    // A connection milestone for the main lobby (notification 827, queued).
    bool SendClientConnectionTrackingNotification(EClientConnectionTracking value);
    // Affiliate tags of the installation's registry; none on this platform.
    void ReadAffiliateTags();
    // The video-card text sent to the server later.
    void PrepareVideoCardInfo();
    std::string GetVideoCardInfo() const;
    // The debug text as a client debug request to the server.
    bool SendClientDebugRequest(const std::string& text);
    // ------------------------------------------------------------------------

    // ---- start-up configuration and default settings
    // (CCommonHandlerStartup.cpp) --------------------------------------------
    // Configuration, languages, settings defaults, serials and the player's
    // default-configuration file into the data store; always true.
    bool LoadConfig();
    bool LoadLanguages();
    bool LoadRegulationData();
    // The first "PlayerSettingsMode" item (name order) checked "true", else 0.
    void LoadPlayerSettingsMode();
    // Fills the defaults into settings; true when "dl.pokerclient.settings" had any.
    bool ReadDefaultSettings(std::map<std::string, std::string>& settings);
    void ReadGrinderDefaultSettings(std::map<std::string, std::string>& settings);
    // The older auto top-up settings turned into the current keys.
    void ReadDefaultAutoTopup(std::map<std::string, std::string>& settings);
    // True when a language was found (file, else configuration).
    bool LoadDefaultConfig();
    // Read from the file, or made once and written there.
    void LoadSoftwareSerial();
    void LoadHardwareSerial();
    void LoadNicknameRestrictions();
    bool SaveDefaultConfig();
    bool SaveUserNameToDefaultConfig(const std::string& userName);
    void SaveCasinoNameToDefaultConfig();
    bool SetActiveLanguage(const std::string& language);
    void ReadModulesOrder();
    void ReadLoginSupportedCasinosData();
    bool IsDefaultLanguageKnown() const { return m_bDefaultLanguageKnown; }
    // "default_config.xml" in the application-data folder.
    static QString GetDefaultConfigPath();
    // The jackpot ticking settings; -1 when not configured.
    int GetZMRJackpotUpdateTime() const { return m_iZMRJackpotUpdateTime; }
    double GetZMRJackpotUpdatePercentage() const { return m_dZMRJackpotUpdatePercentage; }
    int GetZMRJackpotUpdateInterval() const { return m_iZMRJackpotUpdateInterval; }
    // Seam for tests: the configuration the loaders read, and the file read
    // directly for the regulation values.
    void SetStartupConfigForTests(PokerConfig* config, const std::wstring& path);
    // ------------------------------------------------------------------------

    // ---- module life cycle: GUI engine and timers handed to new modules,
    // hand history, replayer, geolocation, waiting-list removal, stop
    // requests (CCommonHandlerModules.cpp, CCommonHandlerStop.cpp,
    // CCommonHandlerLifeCycle.cpp) --------------------------------------------
    // The program's one QML engine (null off the GUI thread) and the two
    // one-second timers; all three belong to the GUI thread.
    QQmlApplicationEngine* GetQmlEngine() const { return m_pQmlEngine; }
    CQtConnectedTimer* GetLoginTimer() const { return m_pLoginTimer; }
    CQtCommonTimer* GetCommonTimer() const { return m_pCommonTimer; }
    CHandHistoryManager& GetHandHistoryManager() { return *m_pHandHistoryManager; }
    CGeoComplyManager& GetGeoComplyManager() { return *m_pGeoComplyManager; }
    // The running hand replayer; null while its table (126) is not open.
    void SetHHReplayerHandler(std::unique_ptr<CHHReplayerHandler> handler);
    CHHReplayerHandler* GetHHReplayerHandler();
    // Counts the player's open windows per tournament and redraws that
    // tournament in the lists of the player's tournaments.
    void UpdateTourneyGamesReopenButton(long long tableCode, bool opened);
    bool SendRemoveWLEntryRequest(long long entryId);
    // The tournament rebuy and add-on answers (send-data 50, 51) of the table dialogs.
    bool SendRebuyAnswerRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendAddonAnswerRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    void SendDataRemoveWLEntryRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendUnsubscribeLobbyViewFiltersRequest();
    bool SendUnsubscribeLobbyNavigationContentEventRequest();
    // Waits for the destroy jobs at most this long per job at the end of the
    // stop (1000 ms; shorter in tests).
    void SetDestroyWaitStepMs(long long ms) { m_llDestroyWaitStepMs = ms; }
    // ------------------------------------------------------------------------

    // ---- player notes file (HandHistory/CCommonHandlerPlayerNotes.cpp) ------
    // Reads one notes file (folder + "/" + file name): the player's own
    // encrypted file, or an import file (encrypted or plain XML).
    SPlayerNotesFileData ReadPlayerNotesFile(const std::wstring& folder, const std::wstring& fileName, bool import);
    // Fills one note from one XML element; the first failure, else 0.
    EImportPlayerNotesErrors ParsePlayerNote(CXMLWrapperInterface& document, int id,
                                             const std::vector<std::string>& colors, SPlayerNoteData& note,
                                             bool import, bool encrypted);
    // Writes the store's notes to the player's own file when they changed.
    void StorePlayerNotes();
    // The player's own notes folder, created when missing; empty when the
    // nickname is no safe folder name or the folder would leave the
    // application-data folder.
    std::wstring GetPlayerNotesFolder(const std::string& nickname, bool create);
    // ------------------------------------------------------------------------

    // ---- missions, bingo and leaderboards for tables ----------------------
    // (CCommonHandlerMissions.cpp)
    // A table window's promo tags: subscribed in the missions store, the new
    // ones at the server; the window gets its first mission notifications.
    void ProcessMissionsTableSubscribeData(long long tableCode);
    void ProcessMissionsTableUnsubscribeData(long long tableCode);
    // The stored mission notifications of any of the tags, in store order.
    void GetMissionNotifications(const std::vector<int>& promoTags, STableMissionNotificationsData& out);
    CPokerSharedPointer<CLobbyNotificationsUpdate> MakeTableMissionNotificationsUpdate(
        const STableMissionNotificationsData& data);
    // False when tags is empty or nothing could be sent.
    bool SendMissionsSubscribeTableTags(std::vector<int> tags);
    bool SendMissionsUnsubscribeTableTags(std::vector<int> tags);
    // One notification to every subscriber of a tag set.
    void SendMissionsTableNotification(const SMissionsTableSubscribeData& subscribers,
                                       CPokerSharedPointer<RIraviShareCommunication> notification);
    void SendMissionsNotificationUpdateToTables(const std::map<ENotificationGroupType, SNotificationGroupData>& all,
                                                const std::map<ENotificationGroupType, SNotificationGroupData>& changed);
    // The loyalty screens' promo tags at the server (log-in, log-out, stop).
    void ProcessLoyaltyMissionsSubscribe();
    void ProcessLoyaltyMissionsUnsubscribe();
    // The bingo group of the lobby notifications to every open table.
    void SendPokerBingoNotificationUpdateToTables(const std::map<ENotificationGroupType, SNotificationGroupData>& all,
                                                  const std::map<ENotificationGroupType, SNotificationGroupData>& changed,
                                                  bool initialTableUpdate);
    void SendInitialBingoNotificationUpdateToTables();
    // Ends every leaderboard listening of the client at the server.
    void ProcessLeaderboardsUnsubscribe();
    // Send-data 83: the codes that lose their last listener go to the server.
    // (CCommonHandlerLeaderboardRequests.cpp)
    bool SendUnsubscribeLeaderboardsRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendSubscribeLeaderboardsRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendGetLeaderboardsRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendOptInLeaderboardRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    bool SendGetTableLeaderboardRequest(CPokerSharedPointer<RIraviShareCommunication> p);
    // ------------------------------------------------------------------------

private:
    CCommonHandler();

    void ClientThreadMain();
    void HandleClientNotification(const CPokerSharedPointer<RIraviShareCommunication>& p);
    void HandleUnsubscribers();
    void StartClientThread();
    void StopClientThread();
    void CloseAllModules();
    void ShowAlreadyRunningDialog();

    static std::mutex s_instanceMutex;
    static CCommonHandler* s_pInstance;

    QApplication* m_pCoreApp = nullptr;
    // Before the store: the store's URL handler points to it.
    CCommonHandlerUrlsHost m_UrlsHost{*this};
    CPokerDataHolder m_DataHolder;

    CPokerModulesHolder m_ModulesHolder;

    std::recursive_mutex m_subscriptionsMutex;
    std::map<EPokerNotifications, std::set<TModuleKey>> m_mapSubscriptions;
    std::map<EPokerNotifications, std::set<TModuleKey>> m_mapPendingUnsubscriptions;

    std::mutex m_handlersMutex;
    std::map<EPokerNotifications, TNotificationHandler> m_mapNotificationHandlers;
    std::map<EPokerReadData, TDataHandler> m_mapReadDataHandlers;
    std::map<EPokerWriteData, TDataHandler> m_mapWriteDataHandlers;
    std::map<EPokerSendData, TDataHandler> m_mapSendDataHandlers;

    CQueueWrapper<CPokerSharedPointer<RIraviShareCommunication>> m_ClientQueue;
    CPokerSharedPointer<CPokerEvent> m_pExitEvent;
    std::thread m_ClientThread;
    std::atomic<bool> m_bClientThreadRunning{false};
    // Set when the stop sequence (not the destructor) ends the client thread:
    // the thread then asks for the application's end.
    std::atomic<bool> m_bStopRequested{false};

    bool m_bInitiated = false;
    bool m_bAppAlreadyRunning = false;
    bool m_bLoginContextMenu = false;
    bool m_bQaMode = false;
    std::atomic<bool> m_bLoggedIn{false};
    std::string m_sNetworkName;

    std::mutex m_htcmdMutex;
    std::vector<std::string> m_vecPendingHtcmd;
    // Origins of the kept commands, by position in m_vecPendingHtcmd.
    std::vector<EHtcmdOrigin> m_vecPendingHtcmdOrigins;
    bool m_bPublisherConnected = false;
    // Commands waiting for the player's confirmation, by confirmation id.
    std::map<std::string, std::pair<std::map<std::string, std::string>, EHtcmdOrigin>> m_mapHtcmdConfirmations;
    long long m_llHtcmdConfirmationCounter = 0;

    // ---- session (see the public block) --------------------------------------
    std::mutex m_trackabilityMutex;
    std::vector<STrackabilityEventData> m_vecHeldTrackabilityEvents;
    std::array<std::pair<TScanProgramList, bool>, 2> m_ScanPrograms;
    std::atomic<bool> m_bDisconnectSeen{false};
    // Guarded by the data store's lock.
    std::map<std::string, std::string> m_mapSettingsKeptForLogin;
    std::atomic<bool> m_bForcedLogoutBlock{false};
    std::mutex m_postponedMutex;
    std::vector<std::pair<EPostponedActions, TPostponedParams>> m_listLoginPostponed;
    std::vector<std::pair<EPostponedActions, TPostponedParams>> m_listBalancePostponed;
    void ExecutePostponedList(std::vector<std::pair<EPostponedActions, TPostponedParams>>& list);
    void RunHtcmd(const std::map<std::string, std::string>& command, EHtcmdOrigin origin);
    void RunKeptHtcmdCommands();
    bool AskHtcmdConfirmation(const std::map<std::string, std::string>& command, EHtcmdOrigin origin);

    QTimer* m_pInactivityTimer = nullptr;

    // ---- server side (see the public block above) --------------------------
    void HandleServerCommunication();
    void StartServerThread();
    void ConstructServerSide();
    void DestroyServerSide();

    CQueueWrapper<CPokerSharedPointer<CProtoLayerCommon>> m_ServerQueue;
    CQueueWrapper<CPokerSharedPointer<CProtoLayerCommon>> m_WaitingTableQueue;
    CPokerSharedPointer<CPokerEvent> m_pServerStopEvent{new CPokerEvent(true, false)};
    CPokerSharedPointer<CPokerEvent> m_pServerStopEvent2{new CPokerEvent(true, false)};
    CPokerSharedPointer<CPokerEvent> m_pServerThreadExitedEvent{new CPokerEvent(true, false)};
    std::thread m_ServerThread;
    std::atomic<bool> m_bServerThreadRunning{false};
    std::atomic<bool> m_bClientRegistered{false};
    std::atomic<long long> m_llRequestCounter{0};
    std::atomic<long long> m_llWLRequestCounter{0};
    std::atomic<long long> m_llHtcmdRequestCounter{0};
    std::atomic<long long> m_llTemptokenRequestCounter{0};
    std::mutex m_temptokenCountsMutex;
    std::map<std::string, long long> m_mapTemptokenRequestCounts;
    std::atomic<long long> m_llTempTokenWaitMs{60000};
    std::atomic<long long> m_llTempTokenCheckMs{10000};
    std::atomic<int> m_iLastConnectedSequence{-1};
    std::atomic<RIraviServerConnection*> m_pServerConnection{nullptr};
    TCommandHandlers m_mapCommandHandlers;
    TCommandHandlers m_mapCommandHandlerOverrides;
    std::unique_ptr<CCommonTableHandler> m_pTableHandler;
    std::unique_ptr<CTimerWorker> m_pTimerWorker;
    std::unique_ptr<CCommonHandlerFaces> m_pFaces;

    // ---- module creation, closing and delivery (see the public block) -------
    bool NotificationRowPending(const char* member, const CPokerSharedPointer<RIraviShareCommunication>& p);
    bool FindModuleKey(const CPokerSharedPointer<RIraviObject>& module, SModuleIdentity& identity);
    std::vector<TModuleKey> GetModulesToCloseAtStop();

    CTablePositioner m_TablePositioner{this};
    CRememberModuleLastState m_RememberModuleLastState{this};
    CSoundManager m_SoundManager;

    // ---- GUI companion (see the public block) -------------------------------
    class CGuiLink;
    class CGuiHost;
    // What the companion calls back; outlives this handler when the
    // companion does, and is cut off from it at destruction.
    std::shared_ptr<CGuiLink> m_pGuiLink;
    CCommonHandlerGui* m_pCommonHandlerGui = nullptr;
    // Shared pointers only so that their types stay out of this header.
    std::shared_ptr<CGuiHost> m_pGuiHost;
    std::shared_ptr<CCommonHandlerGuiResults> m_pGuiResults;
    CLogUploadQueuePtr m_pLogUploadQueue{new CLogUploadQueue()};
    std::shared_ptr<CLogUploadThread> m_pLogUploadThread;
    void ConstructGuiSide();
    void DestroyGuiSide();
    std::atomic<long long> m_llDestroyCounter{0};
    std::atomic<long long> m_llDestroyModuleIntervalMs{2000};
    TModuleFactory m_fnModuleFactory;
    // tournament lobby pre-creation: last rate request per currency (seconds,
    // local clock), guarded by the data store's lock
    std::map<std::string, long long> m_mapCurrencyRateRefreshTimes;
    TModuleDestroyer m_fnModuleDestroyer;
    // ---- module life cycle (see the public block) ----------------------------
    void ConstructLifeCycleSide();
    // Lets go of the engine and the timers and gives them back, to be
    // released (ReleaseGuiObjects) once nothing can use them any more.
    std::vector<QObject*> DestroyLifeCycleSide();
    static void ReleaseGuiObjects(const std::vector<QObject*>& objects);
    QQmlApplicationEngine* m_pQmlEngine = nullptr;
    CQtConnectedTimer* m_pLoginTimer = nullptr;
    CQtCommonTimer* m_pCommonTimer = nullptr;
    std::unique_ptr<CHandHistoryManager> m_pHandHistoryManager;
    std::unique_ptr<CGeoComplyManager> m_pGeoComplyManager;
    std::mutex m_replayerMutex;
    std::unique_ptr<CHHReplayerHandler> m_pHHReplayerHandler;
    std::atomic<long long> m_llDestroyWaitStepMs{1000};
    void SaveGeometryAndFreeTablePlace(const CPokerSharedPointer<RIraviObject>& module, long long code);
    // ---- start-up configuration (see the public block) ----------------------
    PokerConfig& StartupConfig() const;
    PokerConfig* m_pStartupConfig = nullptr;
    std::wstring m_sStartupConfigPath{L":/common/xml/poker_config.xml"};
    bool m_bDefaultLanguageKnown = false;
    int m_iZMRJackpotUpdateTime = -1;
    double m_dZMRJackpotUpdatePercentage = -1.0;
    int m_iZMRJackpotUpdateInterval = -1;
    // ---- start-up (see the public block) -------------------------------------
    std::string m_sVideoCardInfo;
    // Milestones reported before the main lobby exists, handed to it once made.
    std::mutex m_trackingMutex;
    std::vector<EClientConnectionTracking> m_vecPendingTracking;
    void FlushPendingConnectionTracking();
};

// The central handler itself, created on first use (start-up).
CCommonHandler* GetCommonHandlerClient();
