// The bonus and token pop-up: its text from the server's award parameters,
// its buttons to the lobby, and only its own links run.
#include "dialogs/BonusToken/CBonusTokenPopup.h"
#include "dialogs/DialogManager/EPokerDialogButtons.h"
#include "notifications/Dialogs/CDialogWriteData.h"
#include "notifications/Htcmd/CPokerHtcmdNotification.h"
#include "tests/dialogs/DialogWindowTest.h"

#include <QVariantMap>

namespace {

QString BonusValue(const QVariantList& params)
{
    return params.isEmpty() ? QStringLiteral("<none>") : params.front().toMap().value(QStringLiteral("@BonusValue")).toString();
}

const QString kBonusOpen = QStringLiteral("<br><a href=\"htcmd:clientviewselection?view=myaccount&subview=bonus\">");
const QString kTicketsOpen = QStringLiteral("<br><a href=\"htcmd:clientviewselection?view=myaccount&subview=tickets\">");

} // namespace

TEST(BonusTokenPopupHelperTest, AwardTextsFollowTheNewerKeysAndAreShownAsText)
{
    struct SCase
    {
        int kind;
        CBonusTokenPopupHelper::TParams params;
        QString value;
    };
    const std::vector<SCase> cases{
        {2101, {{"bonus_cash_v2", "$10"}, {"bonus_cash", "$5"}}, kBonusOpen + "$10</a>"},
        {2101, {{"bonus_cash", "$5"}}, kBonusOpen + "$5</a>"},
        {2101, {{"bonus_cash_v2", ""}, {"bonus_cash", "$5"}}, ""},
        {2101, {{"bonus_cash", "$5"}, {"bonus_points", "200 points"}}, kBonusOpen + "$5</a><br>200 points"},
        {2101, {{"bonus_fb", "1"}}, kTicketsOpen + "1 {ref:free_blind_txt}</a>"},
        {2101, {{"bonus_fb", "4"}}, kTicketsOpen + "4 {ref:free_blinds_txt}</a>"},
        {2101, {{"bonus_fb", "lots"}}, kTicketsOpen + "lots {ref:free_blind_txt}</a>"},
        {2101, {{"bonus_fb", ""}}, ""},
        {2101, {{"bonus_token_v2", "Sunday ticket"}}, kTicketsOpen + "Sunday ticket</a>"},
        // Server text never becomes markup, so it cannot bring a link of its own.
        {2101, {{"bonus_cash", "<a href=\"htcmd:playtournament?id=1\">$5</a>"}},
         kBonusOpen + "&lt;a href=&quot;htcmd:playtournament?id=1&quot;&gt;$5&lt;/a&gt;</a>"},
        {2102, {{"tokens", "3 tokens"}},
         " <a href=\"htcmd:clientviewselection?view=myaccount&subview=tickets\">3 tokens</a>"},
        {2102, {}, "<none>"},
        {2022, {{"bonus_cash", "$5"}}, "<none>"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.value.toStdString());
        QString text;
        QVariantList params;
        CBonusTokenPopupHelper::GetDialogTexts(c.params, c.kind, text, params);
        EXPECT_EQ(BonusValue(params), c.value);
        EXPECT_EQ(text.isEmpty(), c.kind != 2101 && c.kind != 2102);
    }
}

namespace {

class BonusTokenPopupTest : public CDialogWindowTest
{
protected:
    // The lobby's manager.
    BonusTokenPopupTest() : CDialogWindowTest(EPokerModules(2), 0) {}
    CBonusTokenPopupDesktopQMLGUI* Open(EPokerModules type, const std::map<std::string, std::string>& params)
    {
        Ask(type, params);
        return WaitForDialogWindow<CBonusTokenPopupDesktopQMLGUI>(*m_pManager, type);
    }
    bool Open() const { return !m_pManager->GetDialogIds().empty(); }
};

} // namespace

TEST_F(BonusTokenPopupTest, ButtonsOpenTheLobbyAndOnlyTheOwnLinksRun)
{
    CBonusTokenPopupDesktopQMLGUI* gui =
        Open(EPM_DIALOG_BONUS_ISSUED, {{"bonus_cash_v2", "$10.00"}, {"bonus_points", "250 points"}, {"btn_bonus", "0"}});
    ASSERT_NE(gui, nullptr);
    CBonusTokenDialogData* data = gui->GetData();
    ASSERT_NE(data, nullptr);
    // Presence of the key counts, not its value.
    EXPECT_TRUE(data->GetHasBonusButton());
    EXPECT_FALSE(data->GetHasTokenButton());
    EXPECT_EQ(gui->GetTimeOutLeft(), 15);
    EXPECT_FALSE(gui->GetHeaderData()->GetTimerVisible());
    EXPECT_TRUE(gui->GetFooterData()->GetCheckBoxVisible());

    PumpEvents(400);
    EXPECT_EQ(UntranslatedOrClippedTexts(gui->GetWindow()), QStringList());
    EXPECT_TRUE(SaveDialogScreenshot(gui->GetWindow(), "bonus-received"));

    // The lobby opens my bonuses; the pop-up stays.
    emit data->signalBonusButtonClicked();
    ASSERT_TRUE(WaitUntil([&] { return m_Parent.First<CPokerMainLobbyNavigate>(EPN_MAIN_LOBBY_NAVIGATE) != nullptr; }));
    auto* navigate = m_Parent.First<CPokerMainLobbyNavigate>(EPN_MAIN_LOBBY_NAVIGATE);
    EXPECT_EQ(navigate->GetPokerModule(), EPM_MY_POKER);
    EXPECT_EQ(navigate->GetMainModule(), EPM_BONUS);
    EXPECT_TRUE(Open());

    // A link the pop-up did not write does nothing.
    emit data->signalLinkActivated(QStringLiteral("htcmd:playtournament?id=1"));
    PumpEvents(50);
    EXPECT_EQ(m_Parent.First<CPokerHtcmdNotification>(EPN_POKER_HTCMD), nullptr);
    EXPECT_TRUE(Open());

    emit data->signalLinkActivated(QStringLiteral("htcmd:clientviewselection?view=myaccount&subview=bonus"));
    ASSERT_TRUE(WaitUntil([&] { return m_Parent.First<CPokerHtcmdNotification>(EPN_POKER_HTCMD) != nullptr; }));
    auto* command = m_Parent.First<CPokerHtcmdNotification>(EPN_POKER_HTCMD);
    EXPECT_EQ(command->GetModuleIdentity()->m_eModuleType, EPokerModules(2101));
    EXPECT_EQ(command->GetHtcmdData().at("subview"), "bonus");
    ASSERT_TRUE(WaitUntil([&] { return !Open(); }));
    EXPECT_TRUE(Warnings().isEmpty()) << Warnings().toStdString();
}

TEST_F(BonusTokenPopupTest, TokenPopupOkWithTheBoxTickedIsNotShownAgain)
{
    CBonusTokenPopupDesktopQMLGUI* gui = Open(EPM_DIALOG_TOKEN_ISSUED, {{"tokens_v2", "2 tokens"}, {"btn_bonus", "1"}});
    ASSERT_NE(gui, nullptr);
    ASSERT_NE(gui->GetData(), nullptr);
    EXPECT_FALSE(gui->GetData()->GetHasBonusButton());
    EXPECT_TRUE(gui->GetData()->GetHasTokenButton());
    QMetaObject::invokeMethod(gui->GetFooterData(), "signalCheckBoxChecked", Q_ARG(bool, true));
    emit gui->GetData()->signalOKButtonClicked();
    ASSERT_TRUE(WaitUntil([&] { return !m_Parent.Written().empty(); }));
    auto* setting = dynamic_cast<CPokerApplySettingWriteData*>(m_Parent.Written().front().get());
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->GetSettingKey(), "DontShowTokenIssuedDlg");
    EXPECT_EQ(setting->GetSettingValue(), "true");
}
