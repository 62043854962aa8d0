#pragma once

#include <string>
#include <utility>
#include <vector>

// The server section of the client configuration.
struct CServerConfig
{
    std::vector<std::pair<std::string, int>> m_vecServers; // (address, port), document order
    bool m_bUseSSL = true;
    bool m_bSSLValidation = true;
    bool m_bLimitSSLHandshakePacketSize = false;
    bool m_bAllowMultipleInstances = false;
    std::string m_sCasinoName;
    std::string m_sNetworkName;
    std::string m_sClientVersion;
    // casino identity, replaced when the login switches to a supported casino
    std::string m_sCasinoSkin;
    std::string m_sCasinoShortName;
    std::string m_sCasinoLongName;
    std::string m_sSystemId;
    // Sent at login: the client platform (27 for this client) and the login type ("login-type").
    int m_iClientPlatformId = 27;
    int m_iLoginType = 1;

    // Reads the shipped client configuration; missing values keep the defaults.
    static CServerConfig LoadFromConfiguration();
};
