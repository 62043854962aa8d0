#pragma once

#include <algorithm>
#include <string>
#include <vector>

struct SLogInOutMessage
{
    std::string m_sType;
    long long m_llLifeTime = 0;
    std::string m_sContent;
};

// The log-in and log-out messages the server left for the player.
class CLogInOutMessagesData
{
public:
    // A "logout" message without a positive life time is kept for 5.
    void AddLogInOutMessage(const std::string& type, long long lifeTime, const std::string& content)
    {
        if (type == "logout" && lifeTime <= 0)
            lifeTime = 5;
        m_vecMessages.push_back({type, lifeTime, content});
    }
    bool CheckIfMessageTypeExists(const std::string& type) const
    {
        return std::any_of(m_vecMessages.begin(), m_vecMessages.end(),
                           [&](const SLogInOutMessage& message) { return message.m_sType == type; });
    }
    std::vector<SLogInOutMessage> GetMessagesByType(const std::string& type) const
    {
        std::vector<SLogInOutMessage> found;
        for (const SLogInOutMessage& message : m_vecMessages)
            if (message.m_sType == type)
                found.push_back(message);
        return found;
    }
    void DeleteMessgeByType(const std::string& type)
    {
        m_vecMessages.erase(std::remove_if(m_vecMessages.begin(), m_vecMessages.end(),
                                           [&](const SLogInOutMessage& message) { return message.m_sType == type; }),
                            m_vecMessages.end());
    }

private:
    std::vector<SLogInOutMessage> m_vecMessages;
};
