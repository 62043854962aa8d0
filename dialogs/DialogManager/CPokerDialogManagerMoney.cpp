// Creators and answers of the money dialogs: buy chips, rebuy and add-on,
// the automatic rebuy notices, auto top-up, out of money and low balances.
#include "dialogs/DialogManager/CPokerDialogManager.h"
#include "dialogs/DialogManager/DialogAnswers.h"

#include "PokerCommon/Helpers/StringHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "dialogs/AutoTopUp/CAutoTopUpDialog.h"
#include "dialogs/BuyChips/CPokerBuyChipsDialog.h"
#include "dialogs/GameTimeLimit/CGameTimeLimitConfirmDialog.h"
#include "dialogs/TableFeatures/CTableFeaturesDialog.h"
#include "dialogs/DialogFramework/CPokerWidgetDialog.h"
#include "dialogs/Rebuy/CPokerRebuyAddonDialog.h"
#include "notifications/Dialogs/CBuyInChipsRequestDataNotification.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CDialogAnswerNotification.h"
#include "notifications/Dialogs/CDialogWriteData.h"
#include "notifications/Dialogs/CPokerDialogResultNotification.h"
#include "notifications/Dialogs/CRememberBuyInNotification.h"
#include "notifications/ModuleTree/CCloseModuleNotification.h"

#include <cmath>

using DialogAnswers::Answer;
using DialogAnswers::ParamOf;

namespace {

constexpr const char* kDontShowAgain = "table_dont_show_again_txt";

CPokerSharedPointer<RIraviShareCommunication> Plain(EPokerNotifications id, EPokerModules type = EPM_UNKNOWN,
                                                    unsigned long long code = 0)
{
    return CPokerSharedPointer<RIraviShareCommunication>(CDialogAnswerNotification::Construct(id, type, code));
}

} // namespace

void CPokerDialogManager::CreateBuyChipsDialog(TRequest request)
{
    request->SetShowOnCreate(true);
    Restamp(*request);
    request->SetModality(EPDM_NON_MODAL_WITH_PARENT);
    request->SetButtonMask(EPDB_OK | EPDB_CASHIER);
    request->SetCallToActionButton(EPDB_OK);
    request->SetTimeout(30);
    const unsigned long long code = GetModuleIdentity()->m_ullModuleCode;
    const int id = TransformToIdentity(EPM_DIALOG_BUY_CHIPS);
    TDialog dialog(new CPokerBuyChipsDialog(this, code, id));
    InsertCreatedDialog(dialog, id, request->GetModality());
    dialog->Notify(request, false);
}

void CPokerDialogManager::CreateRebuyAddonDialog(TRequest request, bool rebuy)
{
    request->SetShowOnCreate(true);
    request->SetCreateUnique(true);
    Restamp(*request);
    request->SetModality(EPDM_MODAL);
    request->SetDialogTitle(rebuy ? "dialog_rebuy_title" : "dialog_addon_title");
    request->SetButtonMask(EPDB_NO | EPDB_YES | EPDB_CASHIER);
    request->SetCallToActionButton(EPDB_YES);
    if (rebuy)
        request->SetCustomButtonsText({{EPDB_YES, "games_tab_filter_format_rebuy_txt"}});
    const unsigned long long code = GetModuleIdentity()->m_ullModuleCode;
    const int id = TransformToIdentity(request->GetDialogId());
    TDialog dialog(new CPokerRebuyAddonDialog(this, code, id, rebuy));
    InsertCreatedDialog(dialog, id, request->GetModality());
    dialog->Notify(request, false);
}

void CPokerDialogManager::CreateAutoRebuyAddonInformationDialog(TRequest request)
{
    const unsigned long long requesterCode = request->GetModuleIdentity()->m_ullModuleCode;
    const EPokerModules type = request->GetDialogId();
    std::string text;
    const auto params = request->GetDialogParams();
    const auto fee = params.find("bBuyInFeeActive");
    if (fee != params.end() && fee->second == "true")
        text += type == EPM_DIALOG_AUTO_ADDON ? "{ref:client_addon_cost_txt}<br/>" : "{ref:client_rebuy_cost_txt}<br/>";
    switch (int(type)) {
    case EPM_DIALOG_AUTO_REBUY: text += "{ref:table_auto_rebuy_dialog_info_new_txt}"; break;
    case EPM_DIALOG_AUTO_ADDON: text += "{ref:table_auto_addon_dialog_info_new_txt}"; break;
    case EPM_DIALOG_AUTO_EARLY_REBUY: text += "{ref:table_auto_early_rebuy_dialog_info_new_txt}"; break;
    default: text += "{ref:table_auto_double_rebuy_dialog_info_new_txt}"; break;
    }
    request->SetDialogText(text);
    request->SetShowOnCreate(true);
    request->SetIcon(-1);
    request->SetModality(EPDM_MODAL);
    request->SetButtonMask(EPDB_OK);
    request->AddDialogParam("m_sCheckboxText", kDontShowAgain);
    request->AddDialogParam("m_bCheckBox_State", "false");
    MakeDialog(request, requesterCode);
}

void CPokerDialogManager::CreateStopAddonRebuyDialog(TRequest request)
{
    const unsigned long long requesterCode = request->GetModuleIdentity()->m_ullModuleCode;
    request->SetDialogTitle(std::string());
    request->SetShowOnCreate(true);
    request->SetIcon(1);
    Restamp(*request);
    request->SetModality(EPDM_NONE);
    request->SetButtonMask(EPDB_OK);
    request->AddDialogParam("m_sCheckboxText", kDontShowAgain);
    MakeDialog(request, requesterCode);
}

void CPokerDialogManager::CreateAutoTopUpDialog(TRequest request)
{
    request->SetShowOnCreate(true);
    Restamp(*request);
    request->SetModality(EPDM_NONE);
    const int id = TransformToIdentity(EPM_DIALOG_AUTO_TOP_UP);
    TDialog dialog(new CAutoTopUpDialog(this, id));
    InsertCreatedDialog(dialog, id, request->GetModality());
    dialog->Notify(request, false);
}

void CPokerDialogManager::WriteDontShowSetting(const char* key) const
{
    CPokerSharedPointer<CPokerApplySettingWriteData> setting(
        CPokerApplySettingWriteData::Construct(EPWD_APPLY_SETTING, GetModuleIdentity()->m_eModuleType,
                                               GetModuleIdentity()->m_ullModuleCode));
    setting->SetSettingKey(key);
    setting->SetSettingValue("true");
    WriteParent(setting);
}

void CPokerDialogManager::CreateOutOfMoneyDialog(TRequest request)
{
    request->SetDialogTitle("my_poker_out_of_money_title_txt");
    request->SetDialogText("my_poker_out_of_money_dlg_txt");
    request->SetShowOnCreate(true);
    request->SetIcon(2);
    Restamp(*request);
    request->SetModality(EPDM_MODAL);
    request->SetCallToActionButton(EPDB_OK);
    request->SetButtonMask(EPDB_OK | EPDB_CANCEL | EPDB_CASHIER);
    MakeDialog(request, 0);
}

void CPokerDialogManager::CreateTicketLowBalanceDialog(TRequest request)
{
    request->SetDialogTitle("my_poker_out_of_money_title_txt");
    request->SetDialogText("tickets_low_balance_txt");
    request->SetShowOnCreate(true);
    request->SetIcon(2);
    Restamp(*request);
    request->SetModality(EPDM_MODAL);
    request->SetCallToActionButton(EPDB_OK);
    request->SetButtonMask(EPDB_OK);
    MakeDialog(request, 0);
}

void CPokerDialogManager::CreateNoQuickDepositDialog(TRequest request)
{
    const unsigned long long requesterCode = request->GetModuleIdentity()->m_ullModuleCode;
    request->SetShowOnCreate(true);
    request->SetIcon(-1);
    request->SetModality(EPDM_MODAL);
    request->SetButtonMask(EPDB_OK);
    request->SetDialogText("txt_no_quick_deposit_text");
    request->SetDialogTitle(std::string());
    MakeDialog(request, requesterCode);
}

void CPokerDialogManager::HandleBuyChipsDialogResult(const CPokerDialogResultNotification& result, int button)
{
    if (button == EPDB_OK)
        HandleBuyChipsResult(result);
    NotifyParent(Plain(EPN_BUY_CHIPS_DIALOG_CLOSED), false);
    const std::string autoTopUp = result.GetParam("bEnableAutoTopUp");
    if (!autoTopUp.empty()) {
        auto enable = Answer(EPN_AUTO_TOP_UP_SET_ENABLE, GetModuleIdentity()->m_eModuleType,
                             GetModuleIdentity()->m_ullModuleCode);
        enable->SetFlag(autoTopUp == "true");
        NotifyParent(enable, false);
    }
}

void CPokerDialogManager::HandleBuyChipsResult(const CPokerDialogResultNotification& result)
{
    const std::string amountText = result.GetParam("llBuyInAmount");
    if (amountText.empty())
        return;
    const EPokerModules self = GetModuleIdentity()->m_eModuleType;
    const unsigned long long code = GetModuleIdentity()->m_ullModuleCode;
    const double amount = StringToDouble(amountText);
    // Text that is no positive amount (read as -1, 0, or too large for
    // cents) must not become a buy-in at the server.
    if (!std::isfinite(amount) || amount < 1.0 || amount > 1e15) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: no usable amount\n", "HandleBuyChipsResult");
        return;
    }
    const int tablesCount = StringToInt(result.GetParam("iSelectedTablesCount"));
    const bool saved = result.GetFlag("bIsBuyInSaved");

    CPokerSharedPointer<CBuyInChipsRequestDataNotification> request(
        CBuyInChipsRequestDataNotification::Construct(EPN_BUY_IN_CHIPS_REQUEST_DATA, self, code));
    request->SetChips(static_cast<long long>(amount));
    request->SetBetType(StringToInt(result.GetParam("iBetType")));
    request->SetGameType(StringToInt(result.GetParam("iGameType")));
    request->SetQuickJoinFilter(result.GetParam("sQuickJoinFilter"));
    request->SetTrackingId(result.GetParam("sTrackingId"));
    request->SetPassword(result.GetParam("sPassword"));
    request->SetRequestId(result.GetParam("sRequestId"));
    request->SetIsFunTable(StringToInt(result.GetParam("bIsFunTable")) != 0);
    request->SetTablesCount(tablesCount);

    // One object, written once per setting.
    auto write = [&](const char* key, const std::string& value) {
        CPokerSharedPointer<CSaveTablePoolSettingNotification> setting(new CSaveTablePoolSettingNotification(self, code));
        setting->SetSavedPoolKey(result.GetParam("tableGroupSavedPoolKey"));
        setting->SetSetting(key, value);
        WriteParent(setting);
    };
    if (saved) {
        write("iSelectedTablesCount", std::to_string(tablesCount));
        write("m_llSavedBuyIn", amountText);
        write("m_bRememberBuyIn", "true");
    } else {
        write("iSelectedTablesCount", "1");
        write("m_llSavedBuyIn", "0");
        write("m_bRememberBuyIn", "false");
    }
    request->SetSaveBuyIn(saved);
    const std::string ticket = result.GetParam("llTicketId");
    if (!ticket.empty())
        request->SetTicketId(StringToInt64(ticket));
    const std::string group = result.GetParam("multiTablesGroupId");
    if (!group.empty()) {
        CPokerSharedPointer<CRememberAutoTopUpLastState> state(new CRememberAutoTopUpLastState(self, code));
        state->SetMultiTablesGroupId(StringToInt64(group));
        state->SetState(result.GetFlag("bEnableAutoTopUp") ? 1 : -1);
        WriteParent(state);
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s\n", "HandleBuyChipsResult");
    NotifyParent(request, false);
}

void CPokerDialogManager::HandleAutoRebuyAddonDialogResult(const CPokerDialogResultNotification& result,
                                                           EPokerModules type)
{
    if (!result.GetFlag("m_bChecked"))
        return;
    auto disable = Answer(EPokerNotifications(615), GetModuleIdentity()->m_eModuleType,
                          GetModuleIdentity()->m_ullModuleCode);
    // One bit per information dialog.
    disable->SetParams({{"iMask", std::to_string(1 << (int(type) - EPM_DIALOG_AUTO_REBUY))}});
    NotifyParent(disable, false);
}

void CPokerDialogManager::HandleStopAddonRebuyDialogResult(const CPokerDialogResultNotification& result, int button)
{
    if (button != EPDB_OK || !result.GetFlag("m_bChecked"))
        return;
    NotifyParent(Plain(EPokerNotifications(617), result.GetModuleIdentity()->m_eModuleType,
                       result.GetModuleIdentity()->m_ullModuleCode),
                 false);
}

void CPokerDialogManager::HandleAutoTopUpDialogResult(const CPokerDialogResultNotification& result, int button)
{
    if (button != EPDB_OK)
        return;
    auto settings = Answer(EPN_AUTO_TOP_UP_SAVE_SETTINGS);
    settings->SetParams(result.GetDialogParams());
    NotifyParent(settings, false);
}

void CPokerDialogManager::HandleOutOfMoneyDialogResult(int button)
{
    if (button == EPDB_OK) {
        auto buy = Answer(EPN_TABLE_BUY_CHIPS);
        buy->SetFlag(false); // not the initial buy-in
        NotifyParent(buy, true);
    } else if (button == EPDB_CANCEL) {
        NotifyParent(Plain(EPN_TABLE_OUT_OF_MONEY_CANCEL), true);
    }
}

void CPokerDialogManager::HandleTicketsLowBalanceDialogResult(int button)
{
    if (button == EPDB_OK)
        AddNotificationOnDestroy(EPM_DIALOG_TICKET_LOW_BALANCE,
                                 CPokerSharedPointer<RIraviShareCommunication>(
                                     CCloseModuleNotification::Construct(EPN_CLOSE_MODULE, EPM_UNKNOWN, 0)));
}

void CPokerDialogManager::HandleLowbalanceDialogResult(int button)
{
    if (button == EPDB_CASHIER || button == EPDB_QUICK_DEPOSIT)
        return;
    NotifyParent(CPokerSharedPointer<RIraviShareCommunication>(
                     CCloseModuleNotification::Construct(EPN_CLOSE_MODULE, EPM_UNKNOWN, 0)),
                 false);
}

void CPokerDialogManager::CreateTableFeaturesDialog(TRequest request)
{
    const int id = TransformToIdentity(EPM_DIALOG_TABLE_FEATURES);
    TDialog dialog(new CTableFeaturesDialog(this, id, request->GetModuleIdentity()->m_ullModuleCode));
    InsertCreatedDialog(dialog, id, request->GetModality());
    dialog->Notify(request, false);
}

void CPokerDialogManager::HandleTableFeaturesDialogResult(const CPokerDialogResultNotification& result)
{
    // "Don't show again" keeps the table from asking for the features shown.
    if (!result.GetFlag("m_bChecked"))
        return;
    for (const auto& [shown, key] : {std::pair{"bShowRITInfo", "DontShowSupportRITDialog"},
                                     std::pair{"bShowAICTInfo", "DontShowSupportAICTDialog"}}) {
        if (result.GetFlag(shown))
            WriteDontShowSetting(key);
    }
}

void CPokerDialogManager::CreateGameTimeLimitConfirmDialog(TRequest request)
{
    const int id = TransformToIdentity(EPM_DIALOG_GAME_TIME_LIMIT_CONFIRM);
    TDialog dialog(new CGameTimeLimitConfirmDialog(this, id, request->GetModuleIdentity()->m_ullModuleCode));
    InsertCreatedDialog(dialog, id, request->GetModality());
    dialog->Notify(request, false);
}

void CPokerDialogManager::HandleRememberBuyinChipsDialogData(const TNotification& notification)
{
    auto* remember = dynamic_cast<CRememberBuyInNotification*>(notification.get());
    if (!remember)
        return;
    // Not a usable amount: nothing is remembered rather than a broken value.
    const double amount = remember->GetAmount();
    const bool keep = remember->GetRemember() && std::isfinite(amount) && amount > 0 && amount <= 1e15;
    // One object per setting: the receiver may read it after the next write.
    const std::vector<std::pair<const char*, std::string>> settings{
        {"m_llSavedBuyIn", keep ? std::to_string(amount) : "0"}, {"m_bRememberBuyIn", keep ? "true" : "false"}};
    for (const auto& [key, value] : settings) {
        CPokerSharedPointer<CSaveTablePoolSettingNotification> setting(new CSaveTablePoolSettingNotification(
            GetModuleIdentity()->m_eModuleType, GetModuleIdentity()->m_ullModuleCode));
        setting->SetSetting(key, value);
        WriteParent(setting);
    }
}

void CPokerDialogManager::HandleClientLogout(int reason)
{
    auto logout = CPokerSharedPointer<CPokerClientLogoutNotification>(
        CPokerClientLogoutNotification::Construct(EPokerNotifications(669), EPokerModules(0), 0));
    logout->SetLogoutReason(reason);
    NotifyParent(logout, true);
}
