#pragma once

#include <map>
#include <string>
#include <utility>
#include <iterator>
#include <vector>

// One casino the login can switch to, from the configuration's supported-casinos list,
// with the parameters of the player's log-in request when the login moves there.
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
    const std::string& GetUsername() const { return m_sUsername; }
    void SetUsername(const std::string& name) { m_sUsername = name; }
    // A credential slot; never logged, and dropped by WithoutCredentials.
    const std::string& GetPassword() const { return m_sPassword; }
    void SetPassword(const std::string& password) { m_sPassword = password; }
    const std::string& GetLoginType() const { return m_sLoginType; }
    void SetLoginType(const std::string& type) { m_sLoginType = type; }
    const std::map<std::string, std::string>& GetLoginVars() const { return m_mapLoginVars; }
    void SetLoginVars(const std::map<std::string, std::string>& vars) { m_mapLoginVars = vars; }

    // The same casino without anything that lets someone log in for good: no
    // password and no login variable named like one (password, passwd, pwd,
    // secret). What is left to log in with is the short-lived token.
    CLoginSupportedCasino WithoutCredentials() const
    {
        CLoginSupportedCasino copy = *this;
        copy.m_sPassword.clear();
        for (auto it = copy.m_mapLoginVars.begin(); it != copy.m_mapLoginVars.end();)
            it = IsCredentialName(it->first) ? copy.m_mapLoginVars.erase(it) : std::next(it);
        return copy;
    }
    static bool IsCredentialName(std::string name)
    {
        for (char& c : name)
            c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        for (const char* word : {"password", "passwd", "pwd", "secret"})
            if (name.find(word) != std::string::npos)
                return true;
        return false;
    }

private:
    std::string m_sCasinoName;
    std::string m_sCasinoSkin;
    std::string m_sCasinoShortName;
    std::string m_sCasinoLongName;
    int m_iSystemId = 0;
    int m_iRegulation = 0;
    TServerList m_vecServers;
    std::string m_sUsername;
    std::string m_sPassword;
    std::string m_sLoginType;
    std::map<std::string, std::string> m_mapLoginVars;
};
