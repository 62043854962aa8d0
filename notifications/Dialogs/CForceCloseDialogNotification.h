#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include <vector>

// Closes the dialogs of the given ids (module -1: wherever they are).
class CForceCloseDialogNotification : public CPokerSharedNotification
{
public:
    static CForceCloseDialogNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CForceCloseDialogNotification(id, type, code);
    }
    static void Destruct(CForceCloseDialogNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CForceCloseDialogNotification"; }

    int GetDialogModule() const { return m_iDialogModule; }
    void SetDialogModule(int value) { m_iDialogModule = value; }
    const std::vector<int>& GetDialogIDs() const { return m_vecDialogIds; }
    void SetDialogIDs(const std::vector<int>& value) { m_vecDialogIds = value; }

protected:
    CForceCloseDialogNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    int m_iDialogModule = 0;
    std::vector<int> m_vecDialogIds;
};
