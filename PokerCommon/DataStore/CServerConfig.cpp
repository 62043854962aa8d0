#include "PokerCommon/DataStore/CServerConfig.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Xml/CXMLWrapperInterface.h"

namespace {

bool Flag(const PokerConfig& config, const char* key, bool def)
{
    const std::string text = config.GetValue(key);
    if (text.empty())
        return def;
    return text == "true" || text == "1";
}

} // namespace

CServerConfig CServerConfig::LoadFromConfiguration()
{
    CServerConfig result;
    PokerConfig* config = PokerConfig::instance();
    if (config) {
        result.m_bUseSSL = Flag(*config, "use-SSL", true);
        result.m_bSSLValidation = Flag(*config, "SSL-validation", true);
        result.m_bLimitSSLHandshakePacketSize = Flag(*config, "LimitSSLHandshakePacketSize", false);
        result.m_bAllowMultipleInstances = config->GetValueAsBool("allow-multiple-instances", false);
        result.m_sCasinoName = config->GetValue("casino-name");
        result.m_sNetworkName = config->GetValue("network-name");
        result.m_sClientVersion = config->GetValue("client-version");
        result.m_sCasinoSkin = config->GetValue("casino-skin");
        result.m_sCasinoShortName = config->GetValue("casino-short-name");
        result.m_sCasinoLongName = config->GetValue("casino-long-name");
        result.m_sSystemId = config->GetValue("systemId");
        result.m_iPublisherReconnectionRequestTimeOut = config->GetValueAsInt("publisherReconnectionRequestTimeOut", 0);
    }

    // The server list keeps its document order; an entry without an address
    // or a usable port is left out.
    CXMLWrapperInterface* xml = CXMLWrapperInterface::CreateXMLWrapperObject();
    if (xml && xml->Open(PokerConfig::kResourcePath, XML_MODE_READ)) {
        const int list = xml->FindChildByName(xml->GetRootTag(), "server-list", false);
        const int count = list >= 0 ? xml->GetChildCount(list) : 0;
        for (int i = 0; i < count; ++i) {
            const int server = xml->GetChildAt(list, i);
            std::string address;
            int port = 0;
            if (xml->GetAttributeValue(server, "address", address) && xml->GetAttributeValue(server, "port", port) &&
                !address.empty() && port > 0 && port < 65536)
                result.m_vecServers.emplace_back(address, port);
        }
    }
    CXMLWrapperInterface::DestroyXMLWrapperObject(xml);
    return result;
}
