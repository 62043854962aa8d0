#pragma once
// The module side of every dialog: a child of its dialog manager whose module
// type is the dialog id. It owns the GUI controller, hands it what concerns
// the open dialog and passes what the controller produces up to the manager,
// stamped with the dialog's identity.
#include "notifications/ModuleTree/CPokerModule.h"

#include <mutex>

class CPokerWidgetDialogGui;

class CPokerWidgetDialog : public CPokerModule
{
public:
    CPokerWidgetDialog(RIraviObject* parent, int dialogId, unsigned long long code);
    ~CPokerWidgetDialog() override;

    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;

    // Makes the GUI controller once.
    virtual void Create();
    // Schedules the controller's deletion and forgets it.
    virtual void Destroy();
    // A result on its way to the manager; concrete dialogs add data first.
    virtual void HandleDialogResult(CPokerSharedPointer<RIraviShareCommunication> p);

    RIraviCommandObject* GetGuiLayer() const;
    int GetDialogId() const { return int(m_sModuleIdentity.m_eModuleType); }
    EPokerModules GetParentModuleId() const { return m_eParentModuleId; }
    bool GetTourTablePopUp() const { return m_bTourTablePopUp; }

protected:
    // The controller class of the dialog; called by Create.
    virtual CPokerWidgetDialogGui* MakeGui();
    // The controller's Command, when there is one.
    void Forward(const CPokerSharedPointer<RIraviShareCommunication>& p);
    // Sets the sender of a notification to this dialog.
    void Stamp(const CPokerSharedPointer<RIraviShareCommunication>& p) const;
    // The parent's Notify, when there is a parent.
    void NotifyParent(const CPokerSharedPointer<RIraviShareCommunication>& p, bool up) const;

    mutable std::mutex m_guiMutex;
    CPokerWidgetDialogGui* m_pGui = nullptr;
    EPokerModules m_eParentModuleId = EPM_UNKNOWN;
    bool m_bTourTablePopUp = false;
};
