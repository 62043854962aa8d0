// Responsible-gaming refusals of the server turned into their dialogs.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/Helpers/ErrorTexts.h"
#include "PokerCommon/Logging/Log.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"

#include "channel/error_info.pb.h"

#include <QString>

namespace {

namespace gen = ::com::corvalde::poker::protocols::generated;

enum EDialogButtons : int
{
    EDB_OK = 1,
    EDB_CANCEL = 8,
    EDB_CASHIER = 16,
    EDB_EXTEND = 0x8000,
};

} // namespace

void CCommonHandler::ShowResponsibleGamingDialog(const SResponsibleGamingDialog& data)
{
    CPokerSharedPointer<CCreatePokerDialogNotification> dialog(
        CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPM_UNKNOWN, 0));
    dialog->SetDialogId(EPokerModules(data.m_iType));
    if (data.m_iModality >= 0)
        dialog->SetModality(data.m_iModality);
    if (data.m_iIcon >= 0)
        dialog->SetIcon(data.m_iIcon);
    dialog->SetButtonMask(data.m_iButtons);
    if (!data.m_sText.empty())
        dialog->SetDialogText(data.m_sText);
    dialog->SetOldTranslate(data.m_bOldTranslate);
    if (!data.m_mapParams.empty())
        dialog->SetDialogParams(data.m_mapParams);
    CalculateDialogPosition(dialog);
    NotifyDialogManager(dialog);
}

void CCommonHandler::ShowRGamingReminderDialog(const std::string& text)
{
    ShowResponsibleGamingDialog({2022, 2, 1, EDB_OK, text, true, {}});
}

void CCommonHandler::ShowRGamingErrorDialog(const std::string& text, bool withCashier)
{
    ShowResponsibleGamingDialog({2022, 2, 0, withCashier ? EDB_OK | EDB_CASHIER : EDB_OK, text, false, {}});
}

void CCommonHandler::ShowRealityCheckError(int)
{
    ShowResponsibleGamingDialog({2033, 2, 0, EDB_OK, "poker_reject_error_message", true, {}});
}

void CCommonHandler::ShowSessionCountLimitReachedError(const std::string& text)
{
    ShowResponsibleGamingDialog({2052, 0, 0, EDB_OK, text, false, {}});
}

void CCommonHandler::ShowRGamingExtendLogoutDialog(bool isCashTable, long long gameCode, const std::string& message,
                                                   const std::vector<long long>& extendTimes, long long sessionCode)
{
    std::map<std::string, std::string> params{{"m_bIsCashTable", isCashTable ? "1" : "0"},
                                              {"m_llGameCode", std::to_string(gameCode)},
                                              {"m_llSessionCode", std::to_string(sessionCode)},
                                              {"m_sMessage", message},
                                              {"listExtendTimeSize", std::to_string(extendTimes.size())}};
    for (size_t i = 0; i < extendTimes.size(); ++i)
        params["listItem" + std::to_string(i)] = std::to_string(extendTimes[i]);
    ShowResponsibleGamingDialog({2074, 2, -1, EDB_EXTEND | EDB_CANCEL, std::string(), false, params});
}

void CCommonHandler::ShowRGamingForceLogoutDialog(bool isCashTable, long long gameCode, const std::string& message)
{
    ShowResponsibleGamingDialog({2075, 2, 0, EDB_OK, message, false,
                                 {{"m_bIsCashTable", isCashTable ? "1" : "0"}, {"m_llGameCode", std::to_string(gameCode)}}});
}

void CCommonHandler::ShowRGamingSessionExtendedDialog()
{
    ShowResponsibleGamingDialog({2022, 2, 1, EDB_OK, "common_rg_extend_session_success_txt", true, {}});
}

void CCommonHandler::ShowRGamingSessionExtendFailedDialog()
{
    ShowResponsibleGamingDialog({2033, 2, 0, EDB_OK, "common_rg_extend_session_failed_txt", true, {}});
}

void CCommonHandler::ProcessRGamingErrors(int errorCode, const std::string& message, bool isCashTable,
                                          long long gameCode, long long)
{
    {
        CPDataHolder holder = GetDataHolder();
        if (CPokerSharedPointer<CCashTable> table = holder->GetTable(gameCode)) {
            if (table->GetSpeedRoomCode() > 0)
                gameCode = table->GetSpeedRoomCode();
        }
    }
    if (errorCode == 2130) {
        ShowRGamingForceLogoutDialog(isCashTable, gameCode, message);
        return;
    }
    if (errorCode == 2131) {
        ShowRGamingExtendLogoutDialog(isCashTable, gameCode, message, {}, 0);
        return;
    }
    // The Italian regulator's own error dialogs (codes 2070 to 2089) are not
    // part of this client yet: its codes take the general path.
    if (errorCode == 737) {
        ShowRealityCheckError(errorCode);
        return;
    }
    const bool cashier = !getPokerConfigInstance()->GetValueAsBool("bNoCashierButtonInRG", false) &&
                         ShowResponsibleGamingCashierOption(errorCode);
    ShowRGamingErrorDialog(message, cashier);
}

std::string CCommonHandler::GetSessionCountLimitReachedError(const gen::ErrorInfo* info)
{
    std::string text;
    if (info && info->has_cash_tables_count() && info->cash_tables_count() > 0) {
        text += "{ref:maximum_active_tables_tournaments_registrations_txt}";
        text += std::to_string(info->cash_tables_count()) + " {ref:cash_tables_txt}<br/>";
    }
    if (info && info->containers_info_size() > 0) {
        if (text.empty())
            text += "{ref:maximum_active_tables_tournaments_registrations_txt}";
        text += std::to_string(info->containers_info_size()) + " {ref:tournament_registrations_txt}<br/>";
        for (const gen::ContainerErrorInfo& container : info->containers_info()) {
            const std::string code = container.has_container_code() ? std::to_string(container.container_code())
                                                                    : std::string();
            const bool kalvira = container.has_srj_type() && container.srj_type() != 0 && container.srj_type() != -1;
            // The server's name is text, never markup inside the link.
            const std::string name = QString::fromStdString(container.name()).toHtmlEscaped().toStdString();
            text += std::string("<a href=\"") + (kalvira ? "htcmd:openkalviratablebycode?code=" : "htcmd:opentourbycode?code=") +
                    code + "\">" + name + "</a> (" + code + ")<br/>";
        }
    }
    if (text.empty())
        return "maximum_active_tables_tournaments_reached_txt";
    return text + "{ref:active_tables_tournaments_registrations_txt}";
}
