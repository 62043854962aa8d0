#pragma once

#include <string>
#include <utility>
#include <vector>

// One casino the login can switch to, from the configuration's supported-casinos list.
class CLoginSupportedCasino
{
public:
    using TServerList = std::vector<std::pair<std::string, int>>;

    const std::string& GetCasinoName() const { return m_sCasinoName; }
    void SetCasinoName(const std::string& name) { m_sCasinoName = name; }
    const std::string& GetCasinoSkin() const { return m_sCasinoSkin; }
    void SetCasinoSkin(const std::string& skin) { m_sCasinoSkin = skin; }
    const std::string& GetCasinoShortName() const { return m_sCasinoShortName; }
    void SetCasinoShortName(const std::string& name) { m_sCasinoShortName = name; }
    const std::string& GetCasinoLongName() const { return m_sCasinoLongName; }
    void SetCasinoLongName(const std::string& name) { m_sCasinoLongName = name; }
    int GetSystemId() const { return m_iSystemId; }
    void SetSystemId(int id) { m_iSystemId = id; }
    int GetRegulation() const { return m_iRegulation; }
    void SetRegulation(int regulation) { m_iRegulation = regulation; }
    const TServerList& GetServerList() const { return m_vecServers; }
    void SetServerList(const TServerList& servers) { m_vecServers = servers; }

private:
    std::string m_sCasinoName;
    std::string m_sCasinoSkin;
    std::string m_sCasinoShortName;
    std::string m_sCasinoLongName;
    int m_iSystemId = 0;
    int m_iRegulation = 0;
    TServerList m_vecServers;
};
