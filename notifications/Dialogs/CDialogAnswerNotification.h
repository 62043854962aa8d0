#pragma once

#include <map>
#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"

// What a dialog's answer hands on to the table: the auto top-up settings
// (612, the answer's parameters), the auto top-up switch (614, the flag), the
// table's own buy-in and out-of-money answers (444, 446).
class CDialogAnswerNotification : public CPokerSharedNotification
{
public:
    using TParams = std::map<std::string, std::string>;

    static CDialogAnswerNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CDialogAnswerNotification(id, type, code);
    }
    static void Destruct(CDialogAnswerNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CDialogAnswerNotification"; }

    const TParams& GetParams() const { return m_mapParams; }
    void SetParams(const TParams& params) { m_mapParams = params; }
    bool GetFlag() const { return m_bFlag; }
    void SetFlag(bool flag) { m_bFlag = flag; }

protected:
    CDialogAnswerNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    TParams m_mapParams;
    bool m_bFlag = false;
};
