#include "dialogs/DialogFramework/DialogButtons.h"

#include "dialogs/DialogManager/EPokerDialogButtons.h"

#include <algorithm>

namespace {

struct SButton
{
    int button;
    const char* automation;
    const char* text;
};

// In footer order.
constexpr SButton kButtons[] = {
    {EPDB_DISAGREE, "Disagree", "btn_disagree_txt"},
    {EPDB_AGREE, "Agree", "btn_agree_txt"},
    {EPDB_CANCEL, "Cancel", "btn_cancel_txt"},
    {EPDB_OK, "OK", "btn_ok_txt"},
    {EPDB_NEXT, "Next", "btn_next_txt"},
    {EPDB_PREVIOUS, "Previous", "btn_prev_txt"},
    {EPDB_NO, "No", "btn_no_txt"},
    {EPDB_YES, "YES", "btn_yes_txt"},
    {EPDB_CHECK, "Check", "btn_check_txt"},
    {EPDB_FOLD, "Fold", "btn_fold_txt"},
    {EPDB_SIT_BACK_IN, "SitBackIn", "btn_sit_back_in_txt"},
    {EPDB_CLOSE, "Close", "btn_close_txt"},
    {EPDB_CONTINUE, "Continue", "btn_continue_session_txt"},
    {EPDB_RESET, "Reset", "btn_reset_txt"},
    {EPDB_EXTEND, "Extend", "btn_extend_txt"},
    {EPDB_LOG_OUT, "LogOut", "btn_log_out_txt"},
    {EPDB_STAY_LOGGED_IN, "", "btn_stay_logged_in_txt"},
    {EPDB_DECLINE, "Decline", "btn_decline_txt"},
    {EPDB_ACCEPT, "Accept", "btn_accept_txt"},
    {EPDB_AUTO_TOP_UP, "AutoTopUp", "table_auto_topup_options_txt"},
    {EPDB_PRIZES, "Prizes", "dialog_prizes_txt"},
    {EPDB_INFO, "Info", "kalvira_info_button_txt"},
    {EPDB_OVERVIEW, "Overview", "dialog_overview_txt"},
    {EPDB_EXIT, "Exit", "btn_exit_txt"},
    {EPDB_APP_SETTINGS, "", "go_to_app_settings_txt"},
    {EPDB_CLAIM, "Claim", "claim_now_btn_txt"},
};
constexpr SButton kLeftButtons[] = {
    {EPDB_QUICK_DEPOSIT, "QuickDeposit", "btn_quick_deposit_txt"},
    {EPDB_CASHIER, "Cashier", "btn_cashier_txt"},
};

const SButton* Find(int button)
{
    for (const SButton& b : kButtons) {
        if (b.button == button)
            return &b;
    }
    for (const SButton& b : kLeftButtons) {
        if (b.button == button)
            return &b;
    }
    return nullptr;
}

} // namespace

namespace DialogButtons
{
const std::vector<int>& FooterOrder()
{
    static const std::vector<int> order = [] {
        std::vector<int> out;
        for (const SButton& b : kButtons)
            out.push_back(b.button);
        return out;
    }();
    return order;
}

const std::vector<int>& LeftButtonOrder()
{
    static const std::vector<int> order{EPDB_QUICK_DEPOSIT, EPDB_CASHIER};
    return order;
}

std::string DefaultText(int button)
{
    const SButton* b = Find(button);
    return b ? b->text : std::string();
}

std::string AutomationName(int button)
{
    const SButton* b = Find(button);
    return b ? b->automation : std::string();
}

int CallToAction(int mask, int requested)
{
    if (requested != 0)
        return requested;
    switch (mask) {
    case EPDB_OK:
    case EPDB_YES:
    case EPDB_CLOSE:
        return mask;
    case EPDB_NO | EPDB_YES:
        return EPDB_YES;
    case EPDB_OK | EPDB_CANCEL:
        return EPDB_OK;
    default:
        return 0;
    }
}

std::vector<int> Layout(int mask, int callToAction)
{
    std::vector<int> out;
    for (int button : FooterOrder()) {
        if ((mask & button) == 0)
            continue;
        if (button == callToAction)
            out.insert(out.begin(), button);
        else
            out.push_back(button);
    }
    return out;
}
} // namespace DialogButtons
