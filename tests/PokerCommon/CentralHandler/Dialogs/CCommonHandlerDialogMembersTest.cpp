// The central handler's dialog operations through the real central handler:
// queued delivery to the dialog manager and the data store it reads.
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "tests/PokerCommon/CentralHandler/CTestTopModule.h"
#include "tests/PokerCommon/CentralHandler/HandlerTestSupport.h"

namespace {

class CommonHandlerDialogMembersTest : public CHandlerFixture
{
protected:
    void SetUp() override
    {
        CHandlerFixture::SetUp();
        m_pManager = new CTestTopModule(EPM_DIALOG_MANAGER, 0);
        m_pHandler->RegisterModule(EPM_DIALOG_MANAGER, 0, CPokerSharedPointer<RIraviObject>(m_pManager));
    }

    CTestTopModule* m_pManager = nullptr;
};

} // namespace

TEST_F(CommonHandlerDialogMembersTest, BeforeLogoutPageReachesTheDialogManagerWithRegulationKeys)
{
    {
        CPDataHolder store = m_pHandler->GetDataHolder();
        store->SetRegulationType(1);
        store->SetCF("CF-7");
    }
    InitiateAndSettle();
    m_pManager->Clear();   // the start's show
    m_pHandler->OpenLogInOutMessageDialog(EPM_DIALOG_BEFORE_LOGOUT_WEB_PAGE, {{"url", "https://page"}});
    ASSERT_TRUE(m_pManager->WaitFor(1));
    auto* dialog = dynamic_cast<CCreatePokerDialogNotification*>(m_pManager->At(0).get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDialogId(), EPM_DIALOG_BEFORE_LOGOUT_WEB_PAGE);
    const auto& params = dialog->GetDialogParams();
    EXPECT_EQ(params.at("url"), "https://page");
    EXPECT_EQ(params.at("sCF"), "CF-7");
    EXPECT_EQ(params.at("eRegulation"), "1");
    EXPECT_EQ(params.at("bHideInfo"), "true");
    EXPECT_EQ(params.at("sADM"), "");
}

TEST_F(CommonHandlerDialogMembersTest, CardDeckNumberComesFromTheStoredSettings)
{
    EXPECT_EQ(m_pHandler->GetWebComponentCardDeckType(), -1);
    {
        CPDataHolder store = m_pHandler->GetDataHolder();
        store->GetSettingsData().SetSetting("ColourDeck", "true");
        store->GetSettingsData().SetSetting("cardsFrontDeckImage", "4");
    }
    EXPECT_EQ(m_pHandler->GetWebComponentCardDeckType(), 14);

    CPokerSharedPointer<CCreatePokerDialogNotification> dialog(
        CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPM_UNKNOWN, 0));
    m_pHandler->AddRegulationDialogParams(dialog, 77);
    EXPECT_EQ(dialog->GetDialogParams().count("bHideInfo"), 0u);
    EXPECT_EQ(dialog->GetDialogParams().at("eRegulation"), "0");
}
