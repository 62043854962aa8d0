#pragma once

// The action panel's module (type 313) in a table window: it owns the panel's
// controller, hands it the table notifications that concern the panel and
// passes the controller's requests up to the table window.

#include "notifications/ModuleTree/CPokerTableModule.h"

class CTableActionButtonsPanelGui;

class CTableActionButtonsPanel : public CPokerTableModule
{
public:
    static constexpr int kModuleType = 313;

    CTableActionButtonsPanel(RIraviObject* parent, unsigned long long tableCode);
    ~CTableActionButtonsPanel() override;

    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;
    void SetSubscribers() override {}

    void Destroy();
    CTableActionButtonsPanelGui* Gui() const { return m_pGui; }

private:
    void Create(CPokerSharedPointer<RIraviShareCommunication> p);
    void DeleteGui();

    CTableActionButtonsPanelGui* m_pGui = nullptr; // table's thread only
};
