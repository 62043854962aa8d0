#include "PokerCommon/Application/PokerAssert.h"
#include "PokerCommon/Config/PokerConfig.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "tests/PokerCommon/CentralHandler/HandlerTestSupport.h"

#include <string>

using PokerAssertTest = CHandlerFixture;

TEST_F(PokerAssertTest, TrueConditionReportsNothingAndMaskZeroNothingEither)
{
    auto* manager = new CRecordingModule;
    m_pHandler->RegisterModule(EPM_DIALOG_MANAGER, 0, CPokerSharedPointer<RIraviObject>(manager));
    InitiateAndSettle();
    manager->Clear();   // the start's show
    EXPECT_TRUE(PokerAssert(true, 1, 1, 7, 1234567890, "f", "file.cpp", 1, "x"));
    EXPECT_FALSE(PokerAssert(false, 1, 1, 0, 1234567890, "f", "file.cpp", 1, "x"));
    // A later pop-up shows that nothing was queued before it.
    EXPECT_FALSE(PokerAssert(false, 1, 1, SReportType::ERT_POPUP, 1, "f", "file.cpp", 1, "last"));
    ASSERT_TRUE(manager->WaitFor(1));
    EXPECT_EQ(manager->Count(), 1u);
}

TEST_F(PokerAssertTest, PopupCarriesTheReportWithSeverityHeader)
{
    auto* manager = new CRecordingModule;
    m_pHandler->RegisterModule(EPM_DIALOG_MANAGER, 0, CPokerSharedPointer<RIraviObject>(manager));
    InitiateAndSettle();
    manager->Clear();   // the start's show
    const std::string version = getPokerConfigInstance()->GetValue("client-version");

    struct SCase
    {
        int level;
        std::string severity;
    };
    const SCase cases[] = {{1, "ASSERT ERROR"}, {2, "ASSERT WARNING"}, {4, "ASSERT INFO"}, {8, ""}};
    size_t expectedCount = 0;
    for (const SCase& c : cases) {
        EXPECT_FALSE(PokerAssert(false, 1, c.level, SReportType::ERT_LOG | SReportType::ERT_SERVER | SReportType::ERT_POPUP,
                                 1234567890, "Func", "dir/file.cpp", 42, "value %d of %s", 5, "five"));
        ASSERT_TRUE(manager->WaitFor(++expectedCount));
        auto* dialog = dynamic_cast<CCreatePokerDialogNotification*>(manager->At(expectedCount - 1).get());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetNotificationID(), EPN_CREATE_POKER_DIALOG);
        EXPECT_EQ(dialog->GetDialogId(), EPM_DIALOG_ONE_BUTTON_MESSAGE);
        EXPECT_EQ(dialog->GetButtonMask(), 1);
        EXPECT_EQ(dialog->GetIcon(), 0);
        EXPECT_EQ(dialog->GetDialogTitle(), c.severity);
        EXPECT_EQ(dialog->GetDialogText(), "|" + c.severity + " + 1234567890(Mac OS:" + version +
                                               ") dir/file.cpp-Func:at line 42| value 5 of five\n");
    }
    EXPECT_EQ(PokerAssertSeverityText(3), std::string());
}

TEST_F(PokerAssertTest, LongMessageIsReportedWholeWithOneLineBreak)
{
    auto* manager = new CRecordingModule;
    m_pHandler->RegisterModule(EPM_DIALOG_MANAGER, 0, CPokerSharedPointer<RIraviObject>(manager));
    InitiateAndSettle();
    manager->Clear();   // the start's show
    const std::string longText(20000, 'x');
    EXPECT_FALSE(PokerAssert(false, 1, 1, SReportType::ERT_POPUP, 1, "F", "f.cpp", 1, "%s", longText.c_str()));
    ASSERT_TRUE(manager->WaitFor(1));
    auto* dialog = dynamic_cast<CCreatePokerDialogNotification*>(manager->At(0).get());
    ASSERT_NE(dialog, nullptr);
    const std::string text = dialog->GetDialogText();
    ASSERT_GT(text.size(), longText.size());
    EXPECT_EQ(text.substr(text.size() - longText.size() - 1), longText + "\n");
}
