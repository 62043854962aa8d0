// URL ids and temporary tokens: the requests the store's URL-id handler asks
// for, the notifications that feed it, and the central handler as its host.
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/CentralHandler/CCommonHandlerUrlsHost.h"
#include "PokerCommon/CentralHandler/RequestBuilder.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/LocaleHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/Timer/CTimerWorker.h"
#include "notifications/Session/SessionMessages.h"

#include "channel/get_poker_temporary_token_request.pb.h"
#include "channel/poker_get_urls_request.pb.h"

#include <chrono>

namespace generated = com::corvalde::poker::protocols::generated;

namespace {

bool MultipleTokensConfigured()
{
    PokerConfig* config = getPokerConfigInstance();
    return config && config->GetValueAsBool("enable.multiple.temptoken.handling", false);
}

} // namespace

// ---- the URL-id handler's host ------------------------------------------------

bool CCommonHandlerUrlsHost::IsClientRegistered() const
{
    return m_Handler.GetClientRegistered();
}

bool CCommonHandlerUrlsHost::SendUrlIdsWithPrefix(const std::set<std::string>& ids, const std::string& prefix,
                                                  const std::string& requestId)
{
    std::set<std::string> request = ids;
    return m_Handler.SendUrlIdsWithPrefix(request, prefix, requestId);
}

bool CCommonHandlerUrlsHost::SendTempTokenRequest(const std::string& serviceType, const std::string& systemId,
                                                  const std::string& requestData, const std::string& urlId,
                                                  const std::string& requestId)
{
    return m_Handler.SendTempTokenRequest(serviceType, systemId, requestData, urlId, requestId);
}

void CCommonHandlerUrlsHost::Notify(const CPokerSharedPointer<RIraviShareCommunication>& notification)
{
    m_Handler.Notify(notification, false);
}

bool CCommonHandlerUrlsHost::MultipleTempTokenHandling() const
{
    return MultipleTokensConfigured();
}

// ---- requests -------------------------------------------------------------------

bool CCommonHandler::SendUrlIds(const std::set<std::string>& ids, const std::string& requestId)
{
    if (ids.empty())
        return false;
    const CServerConfig config = GetServerConfig();
    // The guard is held across the send, so that the answer cannot be
    // counted off before the request was counted.
    CPDataHolder holder = GetDataHolder();
    bool counted = false;
    const bool sent =
        BuildServerRequest<generated::PokerGetUrlsRequest>(GetServerConnection(), 60110, [&](auto& message) {
            message.set_casino_name(config.m_sCasinoName);
            for (const std::string& id : ids)
                message.add_url_types(id);
            message.set_client_platform(config.m_eClientPlatformId);
            message.set_language_code(ParseLanguageCode(holder->GetActiveLanguage()));
            message.set_skin(config.m_sCasinoSkin);
            if (!requestId.empty())
                message.set_request_id(requestId);
            holder->GetUrlsHandler().IncrementRequestCounter();
            counted = true;
        });
    if (!sent && counted)
        holder->GetUrlsHandler().DecrementRequestCounter();
    return sent;
}

bool CCommonHandler::SendUrlIdsWithPrefix(std::set<std::string>& ids, const std::string& prefix,
                                          const std::string& requestId)
{
    if (!prefix.empty()) {
        const std::set<std::string> given = ids;
        for (const std::string& id : given)
            ids.insert(prefix + id);
    }
    return SendUrlIds(ids, requestId);
}

std::string CCommonHandler::GetNextTemptokenRequestId(const std::string& urlId, const std::string& requestData)
{
    std::lock_guard<std::mutex> lock(m_temptokenCountsMutex);
    const long long count = ++m_mapTemptokenRequestCounts[urlId];
    return urlId + ";" + requestData + ":" + std::to_string(count);
}

void CCommonHandler::RemoveUrlIDRequestedTemptokens(const std::string& urlId)
{
    std::lock_guard<std::mutex> lock(m_temptokenCountsMutex);
    m_mapTemptokenRequestCounts.erase(urlId);
}

bool CCommonHandler::SendTempTokenRequest(const std::string& serviceType, const std::string& systemId,
                                          const std::string& requestData, const std::string& urlId,
                                          const std::string& requestId)
{
    const bool sent =
        BuildServerRequest<generated::GetPokerTemporaryTokenRequest>(GetServerConnection(), 60185, [&](auto& message) {
        message.set_service_type(serviceType);
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Temp token request data: [%s] [%s] [%s] [%s]\n",
            "SendTempTokenRequest", serviceType.c_str(), systemId.c_str(), requestData.c_str(), urlId.c_str());
        std::string id = requestId;
        if (id.empty() && MultipleTokensConfigured() && !urlId.empty()) {
            id = GetNextTemptokenRequestId(urlId, requestData);
            CPDataHolder holder = GetDataHolder();
            holder->AddTemptokenRequestData(id, requestData);
        } else if (id.empty()) {
            id = GetNextTemptokenRequestIdOld();
        }
        message.set_request_id(id);
        message.set_system_id(systemId);
    });
    if (sent && m_pTimerWorker) {
        // Refused while the job exists: one job watches every waiting request.
        SOnTimerObjectParams job;
        job.m_eType = EOTOT_TEMP_TOKEN_EXPIRY;
        job.m_iIdentity = EOTOT_TEMP_TOKEN_EXPIRY;
        job.m_iInterval = m_llTempTokenCheckMs.load();
        m_pTimerWorker->AddProcessor(job);
    }
    return sent;
}

void CCommonHandler::ExpireTempTokenRequests()
{
    bool waiting = false;
    {
        CPDataHolder holder = GetDataHolder();
        CPokerUrlsHandler& urls = holder->GetUrlsHandler();
        const long long nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
        const int answered = urls.ExpireTempTokenIssuers(nowMs, m_llTempTokenWaitMs.load());
        if (answered > 0)
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s: %d URL request(s) answered without their token\n",
                "ExpireTempTokenRequests", answered);
        waiting = !urls.GetTokenIssuers().empty() || !urls.GetUrlTokenIssuers().empty();
    }
    if (!waiting && m_pTimerWorker)
        m_pTimerWorker->RemoveProcessor(EOTOT_TEMP_TOKEN_EXPIRY, EOTOT_TEMP_TOKEN_EXPIRY);
}

void CCommonHandler::SetTempTokenWaitForTests(long long waitMs, long long checkPeriodMs)
{
    m_llTempTokenWaitMs = waitMs;
    m_llTempTokenCheckMs = checkPeriodMs;
}

// ---- notifications that feed the URL-id handler -----------------------------------

bool CCommonHandler::ProcessRequestUrlsNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const auto* request = dynamic_cast<const CPokerRequestUrlsNotification*>(p.get());
    if (!request)
        return true;
    CPDataHolder holder = GetDataHolder();
    holder->GetUrlsHandler().ProcessRequestedUrlIds(request->GetUrlIdPacks(), request->GetModuleId(),
                                                    request->GetModuleCode(), request->GetRequestId());
    return true;
}

bool CCommonHandler::HandleNotificationProcessReceivedUrls(CPokerSharedPointer<RIraviShareCommunication>)
{
    CPDataHolder holder = GetDataHolder();
    holder->ProcessReceivedUrls(MultipleTokensConfigured());
    return false;
}
