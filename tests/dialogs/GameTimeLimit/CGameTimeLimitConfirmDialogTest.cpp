// Confirming a first weekly time limit: OK waits out its count-down, and only
// a real limit is sent on.
#include "dialogs/DialogManager/CPokerDialogManager.h"
#include "dialogs/DialogManager/EPokerDialogButtons.h"
#include "dialogs/GameTimeLimit/CGameTimeLimitConfirmDialog.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CDialogAnswerNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "platform/ResourcesDir.h"
#include "tests/dialogs/DialogTestSupport.h"

#include <QQmlApplicationEngine>
#include <QResource>
#include <gtest/gtest.h>

#include <memory>

namespace {

class GameTimeLimitConfirmTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* package : {"PokerCommonWidgets.rcc", "PokerShared.rcc"})
            QResource::registerResource(PokerPlatform::ResourcePackagePath(QString::fromLatin1(package)));
        // Short ticks; the test waits for the button itself, not for a time.
        CPokerWidgetDialogGui::SetTickIntervalMs(20);
        m_pManager = std::make_unique<CPokerDialogManager>(&m_Settings, 0);
        CPokerSharedPointer<CPokerCreateModuleNotification> create(
            CPokerCreateModuleNotification::Construct(EPN_CREATE_MODULE, EPM_DIALOG_MANAGER, 0));
        create->SetGuiEngine(&m_Engine);
        m_pManager->Notify(create, false);
    }
    void TearDown() override
    {
        m_pManager.reset();
        PumpEvents(20);
        CPokerWidgetDialogGui::SetTickIntervalMs(1000);
    }
    CGameTimeLimitConfimDialogGUI* Open(const char* limit, const char* okaySeconds)
    {
        CPokerSharedPointer<CCreatePokerDialogNotification> request(
            CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPM_TIME_LIMITS, 0));
        request->SetDialogId(EPM_DIALOG_GAME_TIME_LIMIT_CONFIRM);
        request->SetIcon(2);
        request->SetModality(EPDM_MODAL_FORCED);
        request->SetShowOnCreate(true);
        request->SetCallToActionButton(EPDB_OK);
        request->SetButtonMask(EPDB_OK | EPDB_CANCEL);
        request->SetDialogText("time_limit_confirmation_txt");
        request->AddTag("@sTime", "10h 00m");
        request->SetDialogParams({{"iTimeLimitInSeconds", limit}, {"iOkayButtonInSeconds", okaySeconds}});
        m_pManager->Notify(request, false);
        CGameTimeLimitConfimDialogGUI* gui = nullptr;
        EXPECT_TRUE(WaitUntil([&] {
            for (int id : m_pManager->GetDialogIds()) {
                if (const auto dialog = m_pManager->GetDialogFromMap(id))
                    gui = dynamic_cast<CGameTimeLimitConfimDialogGUI*>(dialog->GetGuiLayer());
            }
            return gui && gui->GetFooterData() && gui->IsShown();
        }, 10000));
        return gui;
    }
    bool OkEnabled(CGameTimeLimitConfimDialogGUI* gui) { return gui->GetFooterData()->GetButtonState(EPDB_OK); }
    void Press(CGameTimeLimitConfimDialogGUI* gui, int button)
    {
        QMetaObject::invokeMethod(gui->GetFooterData(), "signalButtonClicked", Q_ARG(int, button));
    }
    std::vector<std::string> SentLimits() const
    {
        std::vector<std::string> limits;
        for (const auto& e : m_Settings.Notified()) {
            if (auto* limit = dynamic_cast<CDialogAnswerNotification*>(e.p.get());
                limit && NotificationIdOf(e.p) == EPN_SET_WEEKLY_GAME_TIME_LIMIT)
                limits.push_back(limit->GetParams().at("iTimeLimitInSeconds"));
        }
        return limits;
    }

    CQmlWarnings m_Qml;
    QQmlApplicationEngine m_Engine;
    CRecordingParent m_Settings{EPM_TIME_LIMITS, 0};
    std::unique_ptr<CPokerDialogManager> m_pManager;
};

} // namespace

TEST_F(GameTimeLimitConfirmTest, OkWaitsForItsCountDownThenSendsTheLimit)
{
    CGameTimeLimitConfimDialogGUI* gui = Open("36000", "3");
    ASSERT_NE(gui, nullptr);
    EXPECT_FALSE(OkEnabled(gui));
    // A press while counting does nothing.
    Press(gui, EPDB_OK);
    PumpEvents(10);
    EXPECT_TRUE(SentLimits().empty());
    ASSERT_TRUE(WaitUntil([&] { return OkEnabled(gui); }, 10000));
    EXPECT_EQ(gui->GetOkaySecondsLeft(), 0);
    Press(gui, EPDB_OK);
    ASSERT_TRUE(WaitUntil([&] { return m_pManager->GetDialogIds().empty(); }));
    EXPECT_EQ(SentLimits(), (std::vector<std::string>{"36000"}));
    EXPECT_TRUE(m_Qml.Warnings().isEmpty()) << m_Qml.Warnings().join("\n").toStdString();
}

TEST_F(GameTimeLimitConfirmTest, CancelOrALimitThatIsNoNumberSendsNothing)
{
    CGameTimeLimitConfimDialogGUI* cancelled = Open("36000", "30");
    ASSERT_NE(cancelled, nullptr);
    Press(cancelled, EPDB_CANCEL);
    ASSERT_TRUE(WaitUntil([&] { return m_pManager->GetDialogIds().empty(); }));

    // No count-down asked: OK is there at once.
    CGameTimeLimitConfimDialogGUI* broken = Open("ten hours", "0");
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(OkEnabled(broken));
    Press(broken, EPDB_OK);
    ASSERT_TRUE(WaitUntil([&] { return m_pManager->GetDialogIds().empty(); }));
    EXPECT_TRUE(SentLimits().empty());
}
