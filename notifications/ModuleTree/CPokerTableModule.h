#pragma once

#include "notifications/ModuleTree/CPokerModule.h"

// Base of every module inside a table window.
class CPokerTableModule : public CPokerModule
{
public:
    CPokerTableModule(RIraviObject* parent, EPokerModules type, unsigned long long code, bool guiCommandContext);

    void HandleToParentNotification(CPokerSharedPointer<RIraviShareCommunication> p) override;
    // Module creation, GUI initialised and two table commands run at once on
    // the calling (GUI) thread.
    bool ForceSynchCommand(CPokerSharedPointer<RIraviShareCommunication> p) override;

    // Each table module subscribes here to the notifications it needs.
    virtual void SetSubscribers() = 0;
    virtual void UpdateModuleCode(long long code);
    virtual void UpdateModuleType(EPokerModules type);

protected:
    CPokerCommandObject* m_pGuiCommandObject = nullptr;
};
