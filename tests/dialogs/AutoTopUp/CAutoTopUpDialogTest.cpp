// The auto top-up settings: read into the dialog from what the table
// stored, edited, and written back through the dialog manager to the table.
#include "dialogs/AutoTopUp/CAutoTopUpDialog.h"
#include "dialogs/DialogManager/CPokerDialogManager.h"
#include "dialogs/DialogManager/EPokerDialogButtons.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CDialogAnswerNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "platform/ResourcesDir.h"
#include "tests/dialogs/DialogWindowTest.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QResource>
#include <gtest/gtest.h>

#include <memory>

namespace {

using TParams = std::map<std::string, std::string>;

class AutoTopUpDialogTest : public CDialogWindowTest
{
protected:
    // Opens the dialog with the table's stored settings, as the table does.
    CAutoTopUpDialogDesktopQMLGui* Open(const TParams& stored)
    {
        CPokerSharedPointer<CCreatePokerDialogNotification> request(
            CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPokerModules(300), 77));
        request->SetDialogId(EPM_DIALOG_AUTO_TOP_UP);
        request->SetDialogTitle("table_auto_topup_header_txt");
        request->SetButtonMask(EPDB_OK | EPDB_CANCEL);
        request->SetDialogParams(stored);
        m_pManager->Notify(request, false);
        CAutoTopUpDialogDesktopQMLGui* gui = nullptr;
        EXPECT_TRUE(WaitUntil([&] {
            gui = nullptr;
            for (int id : m_pManager->GetDialogIds()) {
                if (const auto dialog = m_pManager->GetDialogFromMap(id))
                    gui = dynamic_cast<CAutoTopUpDialogDesktopQMLGui*>(dialog->GetGuiLayer());
            }
            return gui && gui->GetData() && gui->GetWindow() && gui->GetWindow()->isVisible();
        }, 10000));
        return gui;
    }
    // Waits for the dialog to go; the settings the table was given, if any.
    const CDialogAnswerNotification* Press(CAutoTopUpDialogDesktopQMLGui* gui, int button)
    {
        QMetaObject::invokeMethod(gui->GetFooterData(), "signalButtonClicked", Q_ARG(int, button));
        EXPECT_TRUE(WaitUntil([&] { return m_pManager->GetDialogIds().empty(); }));
        PumpEvents(20);
        const CDialogAnswerNotification* last = nullptr;
        for (const auto& e : m_Parent.Notified()) {
            if (NotificationIdOf(e.p) == EPN_AUTO_TOP_UP_SAVE_SETTINGS)
                last = dynamic_cast<CDialogAnswerNotification*>(e.p.get());
        }
        return last;
    }

    CQmlWarnings m_Qml;
};

} // namespace

TEST_F(AutoTopUpDialogTest, StoredSettingsAreShownEditedAndWrittenBackToTheTable)
{
    const TParams stored{{"auto_top_up_check1", "1"},  {"auto_top_up_radio2", "1"},
                         {"auto_top_up_radio9", "1"},  {"auto_top_up_textInputAmount", "35"},
                         {"auto_top_up_dropdown", "30"}, {"customBBEndText", "antes_txt"}};
    CAutoTopUpDialogDesktopQMLGui* gui = Open(stored);
    ASSERT_NE(gui, nullptr);
    CAutoTopUpDialogData* data = gui->GetData();
    EXPECT_TRUE(data->GetBNoLimitSetupChecked());
    EXPECT_TRUE(data->GetBNoLimitTableMaxChecked());
    EXPECT_TRUE(data->GetBFallBelowStackChecked());
    EXPECT_FALSE(data->GetBOutOfChipsChecked());
    EXPECT_EQ(data->GetSNoLimitCustomBBText(), QStringLiteral("35"));
    EXPECT_EQ(data->GetSLessThanPercentText(), QStringLiteral("30%"));
    EXPECT_EQ(data->GetSCustomBBEndText(), QStringLiteral("antes_txt"));

    // The player picks a custom amount of 45 and the out-of-chips moment.
    QMetaObject::invokeMethod(data, "signalNoLimitCustomBBClicked");
    QMetaObject::invokeMethod(data, "signalNoLimitTextFieldEntered", Q_ARG(QString, QStringLiteral("45")));
    QMetaObject::invokeMethod(data, "signalOutOfChipsClicked");
    EXPECT_FALSE(data->GetBNoLimitTableMaxChecked());
    EXPECT_FALSE(data->GetBFallBelowStackChecked());

    PumpEvents(300);
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    QDir().mkpath(dir);
    EXPECT_EQ(UntranslatedOrClippedTexts(gui->GetWindow()), QStringList());
    gui->GetWindow()->grabWindow().save(dir + QStringLiteral("/auto-top-up.png"));

    const CDialogAnswerNotification* written = Press(gui, EPDB_OK);
    ASSERT_NE(written, nullptr);
    const TParams expected{{"auto_top_up_check1", "1"},  {"auto_top_up_radio1", "0"}, {"auto_top_up_radio2", "0"},
                           {"auto_top_up_radio3", "0"},  {"auto_top_up_radio4", "1"}, {"auto_top_up_radio8", "1"},
                           {"auto_top_up_radio9", "0"},  {"auto_top_up_radio10", "0"}, {"auto_top_up_dropdown", "30"},
                           {"auto_top_up_textInputAmount", "45"}};
    EXPECT_EQ(written->GetParams(), expected);

    // What was written reads back the same.
    CAutoTopUpDialogDesktopQMLGui* again = Open(written->GetParams());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->GetData()->GetBNoLimitCustomBBChecked());
    EXPECT_TRUE(again->GetData()->GetBOutOfChipsChecked());
    EXPECT_EQ(again->GetData()->GetSNoLimitCustomBBText(), QStringLiteral("45"));
    // Cancel writes nothing new.
    const size_t before = m_Parent.Notified().size();
    Press(again, EPDB_CANCEL);
    for (size_t i = before; i < m_Parent.Notified().size(); ++i)
        EXPECT_NE(NotificationIdOf(m_Parent.Notified()[i].p), int(EPN_AUTO_TOP_UP_SAVE_SETTINGS));
    EXPECT_TRUE(m_Qml.Warnings().isEmpty()) << m_Qml.Warnings().join("\n").toStdString();
}

TEST(AutoTopUpSettingsTest, OnlyExactValuesCountAndTheCustomAmountStaysWithinItsBounds)
{
    CAutoTopUpDialogData data;
    CAutoTopUpDialogDesktopQMLGui::Fill(data, {{"auto_top_up_radio2", "true"}, {"auto_top_up_dropdown", "35"}});
    EXPECT_FALSE(data.GetBNoLimitTableMaxChecked());
    EXPECT_EQ(data.GetSLessThanPercentText(), QStringLiteral("100%"));
    EXPECT_EQ(data.GetLessThanPercentId(), 100);
    EXPECT_EQ(data.GetSCustomBBEndText(), QStringLiteral("table_big_blinds_txt"));

    struct SCase
    {
        const char* typed;
        const char* written;
    };
    for (const SCase& c : {SCase{"", "20"}, SCase{"7", "20"}, SCase{"64", "64"}, SCase{"250", "100"}, SCase{"abc", "20"}}) {
        SCOPED_TRACE(c.typed);
        data.SetSNoLimitCustomBBText(QString::fromLatin1(c.typed));
        const auto params = CAutoTopUpDialogDesktopQMLGui::SettingsFrom(data);
        EXPECT_EQ(params.at("auto_top_up_textInputAmount"), c.written);
        EXPECT_EQ(params.count("customBBEndText"), 0u);
    }
    // The keypad takes the last character away, and adds one.
    data.slotKeyboardClicked(QStringLiteral("45"), false, QString());
    EXPECT_EQ(data.GetSNoLimitCustomBBText(), QStringLiteral("4"));
    data.slotKeyboardClicked(QString(), false, QString());
    EXPECT_EQ(data.GetSNoLimitCustomBBText(), QString());
    data.slotKeyboardClicked(QStringLiteral("4"), true, QStringLiteral("2"));
    EXPECT_EQ(data.GetSNoLimitCustomBBText(), QStringLiteral("42"));
}
