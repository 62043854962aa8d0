#pragma once
// The central handler as host of its dialog operations.
#include "PokerCommon/CentralHandler/Dialogs/ICommonHandlerDialogsHost.h"

class CCommonHandler;

class CCommonHandlerDialogsHost : public ICommonHandlerDialogsHost
{
public:
    explicit CCommonHandlerDialogsHost(CCommonHandler& handler) : m_Handler(handler) {}

    void CalculateDialogPosition(CPokerSharedPointer<RIraviShareCommunication> dialog) override;
    bool NotifyModule(CPokerSharedPointer<RIraviShareCommunication> p, EPokerModules type, long long code,
                      bool queued) override;
    CPDataHolder GetDataHolder() override;

private:
    CCommonHandler& m_Handler;
};
