#pragma once

#include "PokerCommon/Core/CPokerSharedReadData.h"

// Asks a table window whether it holds the active focus (read-data 66).
class CPokerReadActiveFocusTableData : public CPokerSharedReadData
{
public:
    static CPokerReadActiveFocusTableData* Construct(EPokerModules type, unsigned long long code) { return new CPokerReadActiveFocusTableData(type, code); }
    static void Destruct(CPokerReadActiveFocusTableData* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerReadActiveFocusTableData"; }

    bool GetActiveFocus() const { return m_bActiveFocus; }
    void SetActiveFocus(bool value) { m_bActiveFocus = value; }

protected:
    CPokerReadActiveFocusTableData(EPokerModules type, unsigned long long code) : CPokerSharedReadData(EPRD_ACTIVE_FOCUS_TABLE, type, code) {}

private:
    bool m_bActiveFocus = false;
};
