#pragma once
// A dialog manager with a real QML engine under a recording window, for the
// tests of dialogs with their windows, offscreen.
#include "dialogs/DialogManager/CPokerDialogManager.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "tests/dialogs/DialogTestSupport.h"

#include <QQmlApplicationEngine>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

class CDialogWindowTest : public ::testing::Test
{
protected:
    explicit CDialogWindowTest(EPokerModules windowType = EPokerModules(300), unsigned long long code = 77)
        : m_Parent(windowType, code), m_ullCode(code)
    {
    }
    static void SetUpTestSuite() { ASSERT_TRUE(InstallDialogPackagesAndTexts()); }
    void SetUp() override
    {
        m_pQml = std::make_unique<CQmlWarnings>();
        m_pManager = std::make_unique<CPokerDialogManager>(&m_Parent, m_ullCode, false);
        CPokerSharedPointer<CPokerCreateModuleNotification> create(
            CPokerCreateModuleNotification::Construct(EPN_CREATE_MODULE, EPM_DIALOG_MANAGER, 0));
        create->SetGuiEngine(&m_Engine);
        m_pManager->Notify(create, false);
    }
    void TearDown() override
    {
        m_pManager.reset();
        PumpEvents(20);
        m_pQml.reset();
    }

    // Asks the manager for a dialog the way the window does.
    void Ask(EPokerModules type, const std::map<std::string, std::string>& params, long long timeout = 0)
    {
        CPokerSharedPointer<CCreatePokerDialogNotification> request(CCreatePokerDialogNotification::Construct(
            EPN_CREATE_POKER_DIALOG, m_Parent.GetModuleIdentity()->m_eModuleType, m_ullCode));
        request->SetDialogId(type);
        request->SetDialogParams(params);
        request->SetTimeout(timeout);
        m_pManager->Notify(request, false);
    }
    bool Gone(EPokerModules type) const { return m_pManager->FindDialogTransformedId(int(type)) == 0; }
    QString Warnings() const { return m_pQml->Warnings().join(QStringLiteral("\n")); }

    QQmlApplicationEngine m_Engine;
    CRecordingParent m_Parent;
    unsigned long long m_ullCode;
    std::unique_ptr<CPokerDialogManager> m_pManager;
    std::unique_ptr<CQmlWarnings> m_pQml;
};
