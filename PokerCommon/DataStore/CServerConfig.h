#pragma once

#include <string>
#include <utility>
#include <vector>

// The client's fixed identity and connection setup, read once at start from
// the client configuration resource.
struct CServerConfig
{
    CServerConfig() { SetUpPlatformVariables(); }

    // Platform 27, "desktopQT".
    void SetUpPlatformVariables();
    // Reads the resource; keys that are absent keep their values. Always true.
    bool LoadConfig(const std::string& resource = ":/common/xml/poker_config.xml");

    std::vector<std::pair<std::string, int>> m_vecServers; // (address, port), document order
    // The link is always TLS with the peer verified: the configuration keys
    // that would turn either off are read and ignored.
    bool m_bUseSSL = true;
    bool m_bSSLValidation = true;
    bool m_bStorePassword = false;
    bool m_bLimitSSLHandshakePacketSize = false;
    std::string m_sSystemId;
    std::string m_sCasinoName;
    std::string m_sCasinoShortName;
    std::string m_sCasinoSkin;
    std::string m_sCasinoLongName;
    std::string m_sCasinoUrlName;
    std::string m_sLanguageCode;
    std::string m_sPlatform;
    std::string m_sConfigPlatform;
    std::string m_sClientType;
    std::string m_sExternalRegisterNow;
    std::string m_sClientReleaseName;
    int m_iLoginType = 1;
    int m_iNormalWindowHeight = 0;
    int m_iNormalWindowWidth = 0;
    int m_iLargeWindowHeight = 0;
    int m_iLargeWindowWidth = 0;
    int m_eClientPlatformId = 27; // EClientPlatform
    bool m_bIsFun = false;
    std::string m_sClientVersion;
    int m_iPublisherReconnectionRequestTimeOut = 0;
    bool m_bAllowMultipleInstances = false;
    std::string m_sNetworkName;
    // Local hand histories are written encrypted unless the configuration
    // explicitly turns it off.
    bool m_bCryptLocalHistoryData = true;
};
