#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

class QObject;

// Asks a module to show (or, with show false, hide) its window or its part of
// the lobby frame (id 11).
class CPokerShowModuleNotification : public CPokerSharedNotification
{
public:
    static CPokerShowModuleNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPokerShowModuleNotification(id, type, code);
    }
    static void Destruct(CPokerShowModuleNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerShowModuleNotification"; }

    bool GetShow() const { return m_bShow; }
    void SetShow(bool value) { m_bShow = value; }
    QObject* GetGuiRoot() const { return m_pGuiRoot; }
    void SetGuiRoot(QObject* value) { m_pGuiRoot = value; }

protected:
    CPokerShowModuleNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    bool m_bShow = true;
    QObject* m_pGuiRoot = nullptr;
};
