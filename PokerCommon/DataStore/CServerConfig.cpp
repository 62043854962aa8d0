#include "PokerCommon/DataStore/CServerConfig.h"

#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Xml/CXMLWrapperInterface.h"

#include <QString>

#include <cctype>
#include <cstdlib>

namespace {

constexpr int kLogCmn = 1;
constexpr int kLogWrn = 2;

// Leading blanks, a sign, then the leading digits; 0 without digits.
int LeadingInteger(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > 0x7fffffffLL)
            value = 0x7fffffffLL;
    }
    return int(negative ? -value : value);
}

class CConfigReader
{
public:
    CConfigReader(CXMLWrapperInterface* xml, int root) : m_pXml(xml), m_iRoot(root) {}

    int Find(const char* key) const { return m_pXml ? m_pXml->FindChildByName(m_iRoot, key, false) : -1; }
    bool Text(const char* key, std::string& out) const
    {
        const int node = Find(key);
        if (node < 0)
            return false;
        out.clear();
        m_pXml->GetValue(node, out);
        return true;
    }
    void Integer(const char* key, int& out) const
    {
        std::string text;
        if (Text(key, text))
            out = LeadingInteger(text);
    }
    void NumericFlag(const char* key, bool& out) const
    {
        std::string text;
        if (Text(key, text))
            out = LeadingInteger(text) != 0;
    }
    // Only the exact lower-case word counts; absent means false.
    void TextFlag(const char* key, bool& out) const
    {
        std::string text;
        out = Text(key, text) && text == "true";
    }

private:
    CXMLWrapperInterface* m_pXml;
    int m_iRoot;
};

} // namespace

void CServerConfig::SetUpPlatformVariables()
{
    m_eClientPlatformId = 27;
    m_sPlatform = "desktopQT";
}

bool CServerConfig::LoadConfig(const std::string& resource)
{
    CXMLWrapperInterface* xml = CXMLWrapperInterface::CreateXMLWrapperObject();
    if (!xml || !xml->Open(QString::fromStdString(resource).toStdWString(), XML_MODE_READ)) {
        CXMLWrapperInterface::DestroyXMLWrapperObject(xml);
        if (m_sSystemId.empty())
            m_sSystemId = "0";
        if (m_sClientType != "real")
            m_bIsFun = true;
        return true;
    }
    const int root = xml->GetRootTag();
    const CConfigReader r(xml, root);

    const int list = r.Find("server-list");
    const int count = list >= 0 ? xml->GetChildCount(list) : 0;
    for (int i = 0; i < count; ++i) {
        const int server = xml->GetChildAt(list, i);
        if (server < 0)
            continue;
        std::string address;
        std::string port;
        xml->GetAttributeValue(server, "address", address);
        xml->GetAttributeValue(server, "port", port);
        m_vecServers.emplace_back(address, LeadingInteger(port));
    }

    r.Text("platform", m_sConfigPlatform);
    r.Text("casino-name", m_sCasinoName);
    r.Text("casino-skin", m_sCasinoSkin);
    r.Text("casino-short-name", m_sCasinoShortName);
    m_sCasinoLongName = m_sCasinoName;
    r.Text("casino-long-name", m_sCasinoLongName);
    r.Text("casino-url-name", m_sCasinoUrlName);
    r.Text("casino-language", m_sLanguageCode);
    r.Integer("login-width-normal", m_iNormalWindowWidth);
    r.Integer("login-height-normal", m_iNormalWindowHeight);
    r.Integer("login-width-large", m_iLargeWindowWidth);
    r.Integer("login-height-large", m_iLargeWindowHeight);
    r.Text("systemId", m_sSystemId);
    if (m_sSystemId.empty())
        m_sSystemId = "0";
    r.Text("client-type", m_sClientType);
    if (m_sClientType != "real")
        m_bIsFun = true;
    r.Integer("login-type", m_iLoginType);
    r.Text("client-version", m_sClientVersion);

    // The link is always TLS and always verifies the server: these keys are
    // read for the log only.
    bool useSsl = true;
    bool sslValidation = true;
    r.NumericFlag("use-SSL", useSsl);
    r.NumericFlag("SSL-validation", sslValidation);
    if (!useSsl)
        Log(kLogCmn, kLogWrn, "CServerConfig::LoadConfig: \"use-SSL\" off is ignored, the link stays TLS\n");
    if (!sslValidation)
        Log(kLogCmn, kLogWrn, "CServerConfig::LoadConfig: \"SSL-validation\" off is ignored, the server is verified\n");

    r.Integer("publisherReconnectionRequestTimeOut", m_iPublisherReconnectionRequestTimeOut);
    r.Text("clientReleaseName", m_sClientReleaseName);
    r.Text("external-register-now", m_sExternalRegisterNow);
    r.TextFlag("store-password", m_bStorePassword);
    r.TextFlag("allow-multiple-instances", m_bAllowMultipleInstances);
    r.Text("network-name", m_sNetworkName);
    r.TextFlag("LimitSSLHandshakePacketSize", m_bLimitSSLHandshakePacketSize);
    r.NumericFlag("flagCryptLocalHistoryData", m_bCryptLocalHistoryData);
    if (!m_bCryptLocalHistoryData)
        Log(kLogCmn, kLogWrn, "CServerConfig::LoadConfig: local hand histories are written unencrypted\n");

    xml->Close();
    CXMLWrapperInterface::DestroyXMLWrapperObject(xml);
    return true;
}
