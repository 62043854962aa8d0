#pragma once

// The faces of the central handler that the server connection, the socket
// reports and the timed jobs call. CCommonHandler implements all three and
// installs itself with InstallCommonHandlerFaces when it is built; tests
// install a small implementation of their own.

#include "PokerCommon/Core/CPokerSharedPointer.h"

#include <QString>
#include <map>
#include <string>
#include <vector>

class RIraviShareCommunication;
class RIraviObject;
enum EScanProcessType : int;

// Called by the server connection (GUI thread).
class RIraviCommonHandler
{
public:
    // One whole frame as cut from the stream (length field included).
    virtual bool AddServerMessageToHandler(const std::vector<char>& frame) = 0;
    virtual void HandleDisconnected() = 0;
    virtual void HandleStateChanged(int socketState) = 0;
    virtual void HandlePingTimeout() = 0;
    virtual void HandleScanProcessEvent(EScanProcessType type, std::wstring first, std::wstring second) = 0;
    virtual void HandleAlreadyRunningProcesses(std::map<QString, std::vector<QString>> processes) = 0;
    virtual void HandleConnected(bool connectedToAnotherCasino) = 0;

protected:
    ~RIraviCommonHandler() = default;
};

// Called by the timed jobs, on their own threads.
class RIraviOnTimerInterface
{
public:
    virtual void UpdateExternalBalance(long long balance, const std::string& currency) = 0;
    virtual void ShowBeforeLogoutMsg(const std::map<std::string, std::string>& params) = 0;
    virtual void SendGetExternalBalance(const std::string& url) = 0;
    virtual void UpdateCurrentZMRKalviraJackpot() = 0;
    virtual void ProcessHeartBeatCheck() = 0;

protected:
    ~RIraviOnTimerInterface() = default;
};

// The central handler's own operations that the connection layer and the
// timed jobs call directly. Every operation may be called from any thread.
class ICommonHandlerConnectionServices
{
public:
    // Synchronous part on the calling thread, the rest queued (notifications
    // 69, 70 and 71 of the server connection arrive here).
    virtual void Notify(CPokerSharedPointer<RIraviShareCommunication> notification, bool flag) = 0;
    virtual void HandleOnDisconnectSocketDebugInfo(int openSocketSequence) = 0;
    virtual bool SendDebugToServer(const std::string& text) = 0;

    // Destroy-module job: asks the module (read-data 75) whether it is ready.
    virtual bool IsModuleReadyToDestroy(CPokerSharedPointer<RIraviObject> module) = 0;
    // Destroy-module job: notification 5 to the module (NotifyModule, not
    // queued), then DestroyBaseModule.
    virtual void NotifyModuleDestroyed(CPokerSharedPointer<RIraviObject> module) = 0;
    virtual void DestroyBaseModule(CPokerSharedPointer<RIraviObject> module) = 0;
    virtual bool RemoveDestroyModuleTimeOut(long long identity) = 0;

    virtual void StopShowBeforeLogOutMsg() = 0;   // removes job (7, 7)
    virtual void StopSpecSender() = 0;            // removes job (3, 60015)
    virtual void CloseLoginModuleOnTimer() = 0;   // removes job (8, 8) and closes the login module
    virtual void ProcessTournamentTimingUpdate(bool force) = 0;
    // Temporary-token expiry job (14, 14): answers the modules whose token
    // never came. Hosts without URL requests have nothing to expire.
    virtual void ExpireTempTokenRequests() {}

    // Data-store reads of the jobs, each under the data store's lock: the
    // server configuration's "client-version", and the addresses of the URL
    // id "external_balance_plain" with their tags replaced.
    virtual std::string GetServerConfigClientVersion() = 0;
    virtual std::vector<std::string> GetExternalBalanceUrls() = 0;

protected:
    ~ICommonHandlerConnectionServices() = default;
};

struct SCommonHandlerFaces
{
    RIraviCommonHandler* pCommonHandler = nullptr;
    RIraviOnTimerInterface* pOnTimer = nullptr;
    ICommonHandlerConnectionServices* pServices = nullptr;
};

// Installs (or, with empty faces, removes) the central handler's faces.
void InstallCommonHandlerFaces(const SCommonHandlerFaces& faces);

// The installed faces; null before the central handler exists.
RIraviCommonHandler* GetCommonHandler();
RIraviOnTimerInterface* GetCommonHandlerOnTimer();
ICommonHandlerConnectionServices* GetCommonHandlerServices();
