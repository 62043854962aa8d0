#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedWriteData.h"
// One client setting (write-data 1): the session's CPokerApplySettingWriteData.
#include "notifications/Session/SessionMessages.h"

// One setting as a key and a value.
class CSettingWriteData : public CPokerSharedWriteData
{
public:
    const std::string& GetKey() const { return m_sKey; }
    const std::string& GetValue() const { return m_sValue; }
    void SetSetting(const std::string& key, const std::string& value)
    {
        m_sKey = key;
        m_sValue = value;
    }

protected:
    CSettingWriteData(EPokerWriteData id, EPokerModules type, unsigned long long code)
        : CPokerSharedWriteData(id, type, code)
    {
    }

private:
    std::string m_sKey;
    std::string m_sValue;
};

// One table pool setting (write-data 6) of a table group's saved pool key.
class CSaveTablePoolSettingNotification : public CSettingWriteData
{
public:
    CSaveTablePoolSettingNotification(EPokerModules type, unsigned long long code)
        : CSettingWriteData(EPWD_SAVE_TABLE_POOL_SETTING, type, code)
    {
    }
    std::string GetNotificationIDStr() const override { return "CSaveTablePoolSettingNotification"; }

    const std::string& GetSavedPoolKey() const { return m_sPoolKey; }
    void SetSavedPoolKey(const std::string& key) { m_sPoolKey = key; }

private:
    std::string m_sPoolKey;
};

// The auto top-up switch last chosen for a group of tables (write-data 9):
// 1 switched on, -1 not.
class CRememberAutoTopUpLastState : public CPokerSharedWriteData
{
public:
    CRememberAutoTopUpLastState(EPokerModules type, unsigned long long code)
        : CPokerSharedWriteData(EPWD_REMEMBER_AUTO_TOP_UP_LAST_STATE, type, code)
    {
    }
    std::string GetNotificationIDStr() const override { return "CRememberAutoTopUpLastState"; }

    long long GetMultiTablesGroupId() const { return m_llGroupId; }
    void SetMultiTablesGroupId(long long id) { m_llGroupId = id; }
    int GetState() const { return m_iState; }
    void SetState(int state) { m_iState = state; }

private:
    long long m_llGroupId = 0;
    int m_iState = -1;
};
