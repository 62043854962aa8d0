// The faces through which the server connection and the timed jobs reach the
// central handler.
#include "PokerCommon/CentralHandler/CCommonHandlerServer.h"

#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/Connection/CSocketNotifications.h"

void CCommonHandlerFaces::NotBuilt(const char* operation)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: not handled, its flow is not built yet\n", operation);
}

bool CCommonHandlerFaces::AddServerMessageToHandler(const std::vector<char>& frame)
{
    return m_owner.AddServerMessageToHandler(frame);
}

void CCommonHandlerFaces::HandleDisconnected()
{
    m_owner.HandleDisconnected();
}

void CCommonHandlerFaces::HandleStateChanged(int socketState)
{
    m_owner.HandleStateChanged(socketState);
}

void CCommonHandlerFaces::HandlePingTimeout()
{
    m_owner.HandlePingTimeout();
}

// No process scanner runs on this platform: its events have no source.
void CCommonHandlerFaces::HandleScanProcessEvent(EScanProcessType, std::wstring, std::wstring) {}

void CCommonHandlerFaces::HandleAlreadyRunningProcesses(std::map<QString, std::vector<QString>>) {}

void CCommonHandlerFaces::HandleConnected(bool connectedToAnotherCasino)
{
    m_owner.HandleConnected(connectedToAnotherCasino, -1);
}

void CCommonHandlerFaces::UpdateExternalBalance(long long, const std::string&)
{
    NotBuilt("UpdateExternalBalance");
}

void CCommonHandlerFaces::ShowBeforeLogoutMsg(const std::map<std::string, std::string>&)
{
    NotBuilt("ShowBeforeLogoutMsg");
}

void CCommonHandlerFaces::SendGetExternalBalance(const std::string&)
{
    NotBuilt("SendGetExternalBalance");
}

void CCommonHandlerFaces::UpdateCurrentZMRKalviraJackpot()
{
    NotBuilt("UpdateCurrentZMRKalviraJackpot");
}

void CCommonHandlerFaces::ProcessHeartBeatCheck()
{
    m_owner.ProcessHeartBeatCheck();
}

void CCommonHandlerFaces::Notify(CPokerSharedPointer<RIraviShareCommunication> notification, bool flag)
{
    // The link reports: the session opener goes out on the reporting thread
    // at once (the writer holds every other request until it has), then the
    // report continues to the notification table and the subscribers.
    if (auto* connected = dynamic_cast<CSocketHandleConnectedNotification*>(notification.get()))
        m_owner.HandleConnected(connected->GetConnectedToAnotherCasino(), connected->GetOpenSocketSequence());
    else if (dynamic_cast<CSocketHandleDisconnectedNotification*>(notification.get()))
        m_owner.HandleDisconnected();
    m_owner.Notify(notification, flag);
}

void CCommonHandlerFaces::HandleOnDisconnectSocketDebugInfo(int openSocketSequence)
{
    m_owner.HandleOnDisconnectSocketDebugInfo(openSocketSequence);
}

bool CCommonHandlerFaces::SendDebugToServer(const std::string& text)
{
    return m_owner.SendDebugToServer(text);
}

bool CCommonHandlerFaces::IsModuleReadyToDestroy(CPokerSharedPointer<RIraviObject> module)
{
    return m_owner.IsModuleReadyToDestroy(module);
}

void CCommonHandlerFaces::NotifyModuleDestroyed(CPokerSharedPointer<RIraviObject> module)
{
    m_owner.NotifyModuleDestroyed(module);
}

void CCommonHandlerFaces::DestroyBaseModule(CPokerSharedPointer<RIraviObject> module)
{
    m_owner.DestroyBaseModule(module);
}

bool CCommonHandlerFaces::RemoveDestroyModuleTimeOut(long long identity)
{
    return m_owner.RemoveDestroyModuleTimeOut(identity);
}

void CCommonHandlerFaces::StopShowBeforeLogOutMsg()
{
    m_owner.GetTimerWorker().RemoveProcessor(EOTOT_SHOW_BEFORE_LOGOUT_MSG, 7);
}

void CCommonHandlerFaces::StopSpecSender()
{
    m_owner.GetTimerWorker().RemoveProcessor(EOTOT_CLIENT_SPEC, 60015);
}

void CCommonHandlerFaces::ExpireTempTokenRequests()
{
    m_owner.ExpireTempTokenRequests();
}

void CCommonHandlerFaces::CloseLoginModuleOnTimer()
{
    m_owner.CloseLoginModuleOnTimer();
}

void CCommonHandlerFaces::ProcessTournamentTimingUpdate(bool force)
{
    m_owner.ProcessTournamentTimingUpdate(force);
}

std::string CCommonHandlerFaces::GetServerConfigClientVersion()
{
    return m_owner.GetServerConfig().m_sClientVersion;
}

std::vector<std::string> CCommonHandlerFaces::GetExternalBalanceUrls()
{
    return {};
}
