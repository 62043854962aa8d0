#pragma once
// The login window's module (type 3, or 4 for the register-now page): the
// bridge between its GUI controller and the module tree.
#include "notifications/ModuleTree/CPokerModule.h"

#include <QPointer>

class CLoginWindowGUI;

class CLoginWindow : public CPokerModule
{
public:
    CLoginWindow(RIraviModule* parent, EPokerModules type);
    ~CLoginWindow() override;

    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;

    void Create();
    void Destroy();
    void CreateAppUpdateModule();
    void SendPokerLogin(bool usernameLogin, const std::string& name, const std::string& token, bool realMode);

    CLoginWindowGUI* GetController() const { return m_pController; }
    bool GetPostLogout() const { return m_bPostLogout; }

private:
    RIraviModule* ParentModule() const;
    SModuleIdentity Me() const { return m_sModuleIdentity; }

    QPointer<CLoginWindowGUI> m_pController;
    bool m_bPostLogout = false;
};
