#pragma once

#include <map>
#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"

// New tag values for the open dialog of the given id.
class CPokerUpdateDialogText : public CPokerSharedNotification
{
public:
    static CPokerUpdateDialogText* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPokerUpdateDialogText(id, type, code);
    }
    static void Destruct(CPokerUpdateDialogText* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerUpdateDialogText"; }

    int GetDialogID() const { return m_iDialogId; }
    void SetDialogID(int id) { m_iDialogId = id; }
    void AddDialogTag(const std::string& key, const std::string& value) { m_mapTags[key] = value; }
    const std::map<std::string, std::string>& GetDialogTags() const { return m_mapTags; }

protected:
    CPokerUpdateDialogText(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    int m_iDialogId = 0;
    std::map<std::string, std::string> m_mapTags;
};
