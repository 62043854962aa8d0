#pragma once
// The help window module (type 2000). It has no thread of its own: the tree's
// orders run on the delivering thread, the controller's reports on the GUI
// thread, so the controller pointer is guarded.
#include <mutex>

#include "notifications/ModuleTree/CPokerModule.h"

class CHelpWindowQMLGui;

class CHelpWindow : public CPokerModule
{
public:
    CHelpWindow(RIraviObject* parent, unsigned long long code);
    ~CHelpWindow() override;

    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;
    void ReadData(CPokerSharedPointer<RIraviShareCommunication> p) override;

    CHelpWindowQMLGui* GetGui() const;
    bool IsHidden() const;

private:
    void Create(CPokerSharedPointer<RIraviShareCommunication> order);
    std::string ReadLanguage();

    mutable std::mutex m_mutex;
    CHelpWindowQMLGui* m_pGui = nullptr;
    bool m_bHidden = false;
};
