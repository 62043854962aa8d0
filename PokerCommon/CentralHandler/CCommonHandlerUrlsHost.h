#pragma once

#include "PokerCommon/DataStore/Urls/CPokerUrlsHandler.h"

class CCommonHandler;

// The central handler as the URL-id handler sees it: URL and token requests
// go to the game server, answers go to the modules that asked.
class CCommonHandlerUrlsHost : public IPokerUrlsHandlerHost
{
public:
    explicit CCommonHandlerUrlsHost(CCommonHandler& handler) : m_Handler(handler) {}

    bool IsClientRegistered() const override;
    bool SendUrlIdsWithPrefix(const std::set<std::string>& ids, const std::string& prefix,
                              const std::string& requestId) override;
    bool SendTempTokenRequest(const std::string& serviceType, const std::string& systemId,
                              const std::string& requestData, const std::string& urlId,
                              const std::string& requestId) override;
    void Notify(const CPokerSharedPointer<RIraviShareCommunication>& notification) override;
    bool MultipleTempTokenHandling() const override;

private:
    CCommonHandler& m_Handler;
};
