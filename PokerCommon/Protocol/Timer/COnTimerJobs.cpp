#include "PokerCommon/Protocol/Timer/COnTimerJobs.h"

#include "PokerCommon/Protocol/ICommonHandlerFaces.h"
#include "PokerCommon/Core/RIraviObject.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/Connection/RIraviServerConnection.h"
#include "PokerCommon/Protocol/ProtocolLog.h"

using namespace ProtocolLog;

COnTimerSendMessage::COnTimerSendMessage(long long identity, CPokerSharedPointer<CProtoLayerCommon> message,
                                         std::string debugText)
    : COnTimerObjectBase(EOTOT_SEND_MESSAGE, identity), m_pMessage(std::move(message)),
      m_sDebugText(std::move(debugText))
{
}

void COnTimerSendMessage::OnEvent()
{
    // Never brings a closed connection back to life.
    if (RIraviServerConnection* connection = GetServerConnectionIfExists())
        connection->Send(m_pMessage);
    if (!m_sDebugText.empty()) {
        if (ICommonHandlerConnectionServices* services = GetCommonHandlerServices())
            services->SendDebugToServer(m_sDebugText);
    }
}

COnTimerGetExternalBalance::COnTimerGetExternalBalance(long long identity, std::string url)
    : COnTimerObjectBase(EOTOT_GET_EXTERNAL_BALANCE, identity), m_sUrl(std::move(url))
{
}

void COnTimerGetExternalBalance::OnEvent()
{
    if (m_sUrl.empty()) {
        Log(CMN, ERR, "%s External Balance URL was empty!! No external balance data will be processed!\n",
            "OnEvent");
        return;
    }
    if (RIraviOnTimerInterface* handler = GetCommonHandlerOnTimer())
        handler->SendGetExternalBalance(m_sUrl);
}

COnTimerDestroyModule::COnTimerDestroyModule(long long identity, CPokerSharedPointer<RIraviObject> module)
    : COnTimerObjectBase(EOTOT_DESTROY_MODULE, identity), m_pObject(std::move(module))
{
}

void COnTimerDestroyModule::OnEvent()
{
    if (!m_pObject)
        return;
    ICommonHandlerConnectionServices* services = GetCommonHandlerServices();
    if (!services)
        return;
    CPokerSharedPointer<RIraviObject> module = m_pObject;
    int type = 0;
    unsigned long long code = 0;
    if (auto* asModule = dynamic_cast<RIraviModule*>(module.get())) {
        if (const SModuleIdentity* identity = asModule->GetModuleIdentity()) {
            type = int(identity->m_eModuleType);
            code = identity->m_ullModuleCode;
        }
    }
    if (!services->IsModuleReadyToDestroy(module))
        return;
    const std::string codeText = std::to_string(code);
    Log(CMN, DBG, "DestroyBaseModule type [%d] code[%s] Entering\n", type, codeText.c_str());
    services->NotifyModuleDestroyed(module);
    Log(CMN, DBG, "DestroyBaseModule type [%d] code[%s] Destroy Notification passed\n", type, codeText.c_str());
    services->DestroyBaseModule(module);
    Log(CMN, DBG, "DestroyBaseModule type [%d] code[%s] Exiting\n", type, codeText.c_str());
    services->RemoveDestroyModuleTimeOut(GetIndentity());
}

COnTimerShowBeforeLogoutMsg::COnTimerShowBeforeLogoutMsg(long long identity,
                                                         std::map<std::string, std::string> params)
    : COnTimerObjectBase(EOTOT_SHOW_BEFORE_LOGOUT_MSG, identity), m_mapParams(std::move(params))
{
}

void COnTimerShowBeforeLogoutMsg::OnEvent()
{
    if (RIraviOnTimerInterface* handler = GetCommonHandlerOnTimer())
        handler->ShowBeforeLogoutMsg(m_mapParams);
    if (ICommonHandlerConnectionServices* services = GetCommonHandlerServices())
        services->StopShowBeforeLogOutMsg();
}

COnTimerCloseLoginModule::COnTimerCloseLoginModule(long long identity)
    : COnTimerObjectBase(EOTOT_CLOSE_LOGIN_MODULE, identity)
{
}

void COnTimerCloseLoginModule::OnEvent()
{
    if (ICommonHandlerConnectionServices* services = GetCommonHandlerServices())
        services->CloseLoginModuleOnTimer();
}

COnTimerTournamentTimingUpdate::COnTimerTournamentTimingUpdate(long long identity)
    : COnTimerObjectBase(EOTOT_TOURNAMENT_TIMING_UPDATE, identity)
{
}

void COnTimerTournamentTimingUpdate::OnEvent()
{
    if (ICommonHandlerConnectionServices* services = GetCommonHandlerServices())
        services->ProcessTournamentTimingUpdate(false);
}

COnTimerTempTokenExpiry::COnTimerTempTokenExpiry(long long identity)
    : COnTimerObjectBase(EOTOT_TEMP_TOKEN_EXPIRY, identity)
{
}

void COnTimerTempTokenExpiry::OnEvent()
{
    if (ICommonHandlerConnectionServices* services = GetCommonHandlerServices())
        services->ExpireTempTokenRequests();
}

CHeartBeatConnectionCheck::CHeartBeatConnectionCheck(long long identity)
    : COnTimerObjectBase(EOTOT_HEARTBEAT_CONNECTION_CHECK, identity)
{
}

void CHeartBeatConnectionCheck::OnEvent()
{
    if (RIraviOnTimerInterface* handler = GetCommonHandlerOnTimer())
        handler->ProcessHeartBeatCheck();
}

CZMRKalviraJackpotUpdate::CZMRKalviraJackpotUpdate(long long identity)
    : COnTimerObjectBase(EOTOT_ZMR_KALVIRA_JACKPOT_UPDATE, identity)
{
}

void CZMRKalviraJackpotUpdate::OnEvent()
{
    if (RIraviOnTimerInterface* handler = GetCommonHandlerOnTimer())
        handler->UpdateCurrentZMRKalviraJackpot();
}
