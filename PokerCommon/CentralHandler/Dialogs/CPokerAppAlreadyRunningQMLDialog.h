#pragma once
// Tells the player that the client is already running; the answer ends this
// copy of the client when the central handler found the other instance.
#include "PokerCommon/CentralHandler/Dialogs/CommonHandlerQMLDialog.h"

class CPokerAppAlreadyRunningQMLDialog : public CommonHandlerQMLDialog
{
    Q_OBJECT
public:
    static constexpr const char* kTextId = "txt_poker_app_already_running";

    // Shows the dialog. Called from the central handler's constructor, so
    // nothing here may reach the central handler's singleton yet.
    explicit CPokerAppAlreadyRunningQMLDialog(QQmlApplicationEngine* engine);

    void ProcessDialogResult(int result) override;

protected:
    // Whether the central handler exists and found another running instance.
    virtual bool HandlerFoundAnotherInstance() const;
    virtual void TerminateApplication();
};
