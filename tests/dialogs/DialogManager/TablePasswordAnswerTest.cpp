// The table password's answer: the authorisation leaves for the server only
// with a password and plain decimal codes.
#include "dialogs/DialogManager/CPokerDialogManager.h"
#include "dialogs/DialogManager/EPokerDialogButtons.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "notifications/Dialogs/CPokerDialogResultNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "tests/dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

TEST(TablePasswordAnswerTest, PasswordIsSentOnlyWithATableAndDecimalCodes)
{
    struct SCase
    {
        int button;
        std::map<std::string, std::string> params;
        bool sent;
    };
    const std::map<std::string, std::string> full{{"m_sPassword", "s3cret"}, {"m_llContainerCode", "9000000001"},
                                                  {"m_llGroupCode", "12"}, {"m_iSeatIndex", "4"},
                                                  {"clientTrackingID", "track-1"}};
    auto without = [&](const char* key) {
        auto params = full;
        params.erase(key);
        return params;
    };
    auto with = [&](const char* key, const char* value) {
        auto params = full;
        params[key] = value;
        return params;
    };
    const std::vector<SCase> cases{
        {EPDB_CANCEL, full, false},
        {EPDB_OK, without("m_sPassword"), false},
        {EPDB_OK, without("m_llContainerCode"), false},
        {EPDB_OK, with("m_llContainerCode", "12; DROP"), false},
        {EPDB_OK, with("m_iSeatIndex", "x"), false},
        {EPDB_OK, full, true},
    };
    CRecordingParent parent;
    CPokerDialogManager manager(&parent, 5);
    manager.Notify(CPokerSharedPointer<RIraviShareCommunication>(
                       CPokerCreateModuleNotification::Construct(EPN_CREATE_MODULE, EPM_DIALOG_MANAGER, 0)),
                   false);
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << " params " << c.params.size());
        const size_t before = parent.Sent().size();
        CPokerSharedPointer<CPokerDialogResultNotification> result(CPokerDialogResultNotification::Construct(
            EPN_DIALOG_RESULT, EPokerModules(manager.TransformToIdentity(EPokerModules(2090))), 0));
        result->SetButtonMask(c.button);
        result->SetDialogParams(c.params);
        manager.Notify(result, false);
        ASSERT_TRUE(WaitUntil([&] { return result.UseCount() == 1; }));
        EXPECT_EQ(parent.Sent().size() - before, c.sent ? 1u : 0u);
    }
    auto* authorize = dynamic_cast<CPokerSendAuthorizeRequest*>(parent.Sent().back().get());
    ASSERT_NE(authorize, nullptr);
    EXPECT_EQ(authorize->GetPassword(), "s3cret");
    EXPECT_EQ(authorize->GetTableCode(), 9000000001LL);
    EXPECT_EQ(authorize->GetGroupCode(), 12);
    EXPECT_EQ(authorize->GetSeatIndex(), 4);
    EXPECT_EQ(authorize->GetClientTrackingID(), "track-1");
    EXPECT_EQ(authorize->GetModuleIdentity()->m_eModuleType, EPM_DIALOG_MANAGER);
}

