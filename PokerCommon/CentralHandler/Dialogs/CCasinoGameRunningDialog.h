#pragma once
// Warns that a casino game round is not finished. The native casino game
// window keeps it until signalCloseDialog.
#include "PokerCommon/CentralHandler/Dialogs/CommonHandlerQMLDialog.h"

class CCasinoGameRunningDialog : public CommonHandlerQMLDialog
{
    Q_OBJECT
public:
    static constexpr const char* kTextId = "casino_games_round_not_finished_err_txt";

    // Shows the dialog.
    explicit CCasinoGameRunningDialog(QQmlApplicationEngine* engine);

    void ProcessDialogResult(int result) override;

signals:
    void signalCloseDialog();
};
