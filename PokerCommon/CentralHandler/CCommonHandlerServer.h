#pragma once

// The server side of the central handler: the table router and the faces the
// server connection and the timed jobs call. Included by the central
// handler's own sources only.

#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/Protocol/ICommonHandlerFaces.h"
#include "PokerCommon/CommandHandlers/CPokerBaseCommandHandler.h"
#include "PokerCommon/DataStore/CServerConfig.h"
#include "PokerCommon/Protocol/Connection/RIraviServerConnection.h"
#include "PokerCommon/Protocol/Timer/CTimerWorker.h"

#include <set>

// Decides by class id whether a server message is for a table window and
// delivers it there. The three sets are fixed at program start.
class CCommonHandler::CCommonTableHandler
{
public:
    explicit CCommonTableHandler(CCommonHandler& owner) : m_owner(owner) {}

    static bool IsTableMessage(int classId);
    static bool IsLobbyMessage(int classId);
    static bool IsForseOpenTable(int classId);
    static const std::set<int>& TableSet();
    static const std::set<int>& LobbySet();

    // True when the message was a table message that must not also take the
    // lobby path.
    bool HandleTableMessage(CPokerSharedPointer<CProtoLayerCommon> message);
    void HandleMessages(CPokerSharedPointer<CProtoLayerCommon> message);
    void ToTable(int classId, long long tableCode, CPokerSharedPointer<RIraviShareCommunication> notification);
    bool AddToTableHandler(long long tableCode, CPokerSharedPointer<RIraviShareCommunication> notification);

private:
    CCommonHandler& m_owner;
};

// The central handler's faces for the server connection and the timed jobs,
// installed while the central handler lives. Operations whose flow is not
// built yet log the call and do nothing else.
class CCommonHandlerFaces : public RIraviCommonHandler,
                            public RIraviOnTimerInterface,
                            public ICommonHandlerConnectionServices
{
public:
    explicit CCommonHandlerFaces(CCommonHandler& owner) : m_owner(owner) {}

    // RIraviCommonHandler
    bool AddServerMessageToHandler(const std::vector<char>& frame) override;
    void HandleDisconnected() override;
    void HandleStateChanged(int socketState) override;
    void HandlePingTimeout() override;
    void HandleScanProcessEvent(EScanProcessType type, std::wstring first, std::wstring second) override;
    void HandleAlreadyRunningProcesses(std::map<QString, std::vector<QString>> processes) override;
    void HandleConnected(bool connectedToAnotherCasino) override;

    // RIraviOnTimerInterface
    void UpdateExternalBalance(long long balance, const std::string& currency) override;
    void ShowBeforeLogoutMsg(const std::map<std::string, std::string>& params) override;
    void SendGetExternalBalance(const std::string& url) override;
    void UpdateCurrentZMRKalviraJackpot() override;
    void ProcessHeartBeatCheck() override;

    // ICommonHandlerConnectionServices
    void Notify(CPokerSharedPointer<RIraviShareCommunication> notification, bool flag) override;
    void HandleOnDisconnectSocketDebugInfo(int openSocketSequence) override;
    bool SendDebugToServer(const std::string& text) override;
    bool IsModuleReadyToDestroy(CPokerSharedPointer<RIraviObject> module) override;
    void NotifyModuleDestroyed(CPokerSharedPointer<RIraviObject> module) override;
    void DestroyBaseModule(CPokerSharedPointer<RIraviObject> module) override;
    bool RemoveDestroyModuleTimeOut(long long identity) override;
    void StopShowBeforeLogOutMsg() override;
    void StopSpecSender() override;
    void CloseLoginModuleOnTimer() override;
    void ProcessTournamentTimingUpdate(bool force) override;
    void ExpireTempTokenRequests() override;
    std::string GetServerConfigClientVersion() override;
    std::vector<std::string> GetExternalBalanceUrls() override;

private:
    void NotBuilt(const char* operation);

    CCommonHandler& m_owner;
};
