#pragma once

#include <map>
#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"

// A dialog's answer (599): the pressed button and the dialog's parameters,
// sent by the dialog with its own dialog id as the sender's module type.
class CPokerDialogResultNotification : public CPokerSharedNotification
{
public:
    using TParams = std::map<std::string, std::string>;

    static CPokerDialogResultNotification* Construct(EPokerNotifications id, EPokerModules type,
                                                     unsigned long long code)
    {
        return new CPokerDialogResultNotification(id, type, code);
    }
    static void Destruct(CPokerDialogResultNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerDialogResultNotification"; }

    // The pressed button (an EPokerDialogButtons bit); 8 also means closed.
    int GetButtonMask() const { return m_iButton; }
    void SetButtonMask(int button) { m_iButton = button; }
    int GetDialogId() const { return m_iDialogId; }
    void SetDialogId(int id) { m_iDialogId = id; }
    const TParams& GetDialogParams() const { return m_mapParams; }
    void SetDialogParams(const TParams& params) { m_mapParams = params; }
    void SetParam(const std::string& key, const std::string& value) { m_mapParams[key] = value; }
    // An absent parameter reads as empty text.
    std::string GetParam(const std::string& key) const
    {
        const auto it = m_mapParams.find(key);
        return it == m_mapParams.end() ? std::string() : it->second;
    }
    // A boolean parameter is true only when it is exactly "true".
    bool GetFlag(const std::string& key) const { return GetParam(key) == "true"; }

protected:
    CPokerDialogResultNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    int m_iButton = 0;
    int m_iDialogId = 0;
    TParams m_mapParams;
};
