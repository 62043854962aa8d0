#pragma once

#include "PokerCommon/CentralHandler/ENotificationToModule.h"
#include "PokerCommon/Core/EPokerModules.h"

#include <string>

// A common error dialog to raise: where it goes, its texts (ids) and its kind.
struct SCommonErrorDialogData
{
    ENotificationToModule m_eTarget = ENTM_DIALOG_MANAGER;
    long long m_llTargetCode = 0;
    std::string m_sTitle;
    std::string m_sText;
    EPokerModules m_eDialogType = EPM_DIALOG_ONE_BUTTON_MESSAGE;
    int m_iModality = 0;
};
