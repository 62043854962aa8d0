// The table preferences dialog: each feature's texts and choices, the stored
// choice checked from the client settings, and a click stored as a setting.
#include "dialogs/TablePreferences/CTablePreferencesDialog.h"
#include "notifications/Dialogs/CDialogAnswerNotification.h"
#include "notifications/Dialogs/CDialogWriteData.h"
#include "tests/dialogs/DialogWindowTest.h"

#include <memory>

namespace {

std::vector<int> OptionIds(CTablePreferencesDataModel& model, int role)
{
    std::vector<int> values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.push_back(model.data(model.index(row), role).toInt());
    return values;
}

} // namespace

TEST(TablePreferencesDataTest, EachFeatureListsItsChoicesUnderItsSettingKey)
{
    struct SCase
    {
        int type;
        const char* key;
        bool logo;
        std::vector<int> ids;
    };
    const std::vector<SCase> cases{
        {2122, "runItTwiceType", true, {0, 1, 2}},   {2123, "rabbitHuntType", true, {0, 1, 2}},
        {2124, "allInCashoutType", true, {0, 1}},    {2125, "kalviraDealsType", true, {1, 0}},
        {2126, "kalviraRespinType", true, {1, 0}},   {2127, "bettingSliderType", false, {0, 1}},
        {2100, "", true, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.type);
        CTablePreferencesDialogData data;
        data.InitOptions(EPokerModules(c.type));
        EXPECT_EQ(data.GetSettingKey(), QLatin1String(c.key));
        EXPECT_EQ(data.GetFeatureLogoEnabled(), c.logo);
        EXPECT_EQ(data.GetFeatureLogo().isEmpty(), !c.logo || c.ids.empty());
        EXPECT_EQ(OptionIds(*data.GetOptionsDataModel(), CTablePreferencesDataModel::IdRole), c.ids);
        // Every choice starts unchecked.
        for (int checked : OptionIds(*data.GetOptionsDataModel(), CTablePreferencesDataModel::CheckedRole))
            EXPECT_EQ(checked, 0);
    }
}

TEST(TablePreferencesDataTest, StoredChoiceIsCheckedAndUnknownOnesUncheckEverything)
{
    CTablePreferencesDialogData data;
    data.InitOptions(EPokerModules(2124));
    CTablePreferencesDataModel& model = *data.GetOptionsDataModel();
    int changed = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { ++changed; });

    data.InitiateSettings({{"allInCashoutType", "1"}});
    EXPECT_EQ(OptionIds(model, CTablePreferencesDataModel::CheckedRole), (std::vector<int>{0, 1}));
    EXPECT_EQ(changed, 1); // only the row that changed
    EXPECT_EQ(data.GetSelectedOptionText(), QStringLiteral("common_by_hand_txt"));
    EXPECT_EQ(data.GetSelectedOptionDescription(), QStringLiteral("all_in_cashout_by_hand_description_txt"));

    // Other features' settings change nothing.
    data.InitiateSettings({{"runItTwiceType", "0"}});
    EXPECT_EQ(OptionIds(model, CTablePreferencesDataModel::CheckedRole), (std::vector<int>{0, 1}));

    // No option 3, and no number: every row unchecked, the texts kept.
    for (const char* value : {"3", "by hand"}) {
        data.InitiateSettings({{"allInCashoutType", "1"}});
        data.InitiateSettings({{"allInCashoutType", value}});
        EXPECT_EQ(OptionIds(model, CTablePreferencesDataModel::CheckedRole), (std::vector<int>{0, 0})) << value;
        EXPECT_EQ(data.GetSelectedOptionText(), QStringLiteral("common_by_hand_txt"));
    }
    EXPECT_FALSE(model.data(model.index(5), CTablePreferencesDataModel::TextRole).isValid());
    EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
}

namespace {

class TablePreferencesDialogTest : public CDialogWindowTest
{
protected:
    void SendSettings(const std::map<std::string, std::string>& settings)
    {
        CPokerSharedPointer<CDialogAnswerNotification> update(
            CDialogAnswerNotification::Construct(EPokerNotifications(311), EPM_UNKNOWN, 0));
        update->SetParams(settings);
        m_pManager->Notify(update, false);
    }
};

} // namespace

TEST_F(TablePreferencesDialogTest, TheStoredChoiceIsCheckedAndAClickIsStored)
{
    Ask(EPokerModules(2122), {});
    auto* gui = WaitForDialogWindow<CTablePreferencesDialogGUI>(*m_pManager, EPokerModules(2122));
    ASSERT_NE(gui, nullptr);
    CTablePreferencesDialogData* data = gui->GetData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetFeatureTitle(), QStringLiteral("settings_run_it_twice_header_txt"));

    SendSettings({{"runItTwiceType", "2"}, {"rabbitHuntType", "1"}});
    ASSERT_TRUE(WaitUntil([&] { return data->GetSelectedOptionText() == QStringLiteral("common_by_hand_txt"); }));
    EXPECT_EQ(OptionIds(*data->GetOptionsDataModel(), CTablePreferencesDataModel::CheckedRole),
              (std::vector<int>{0, 0, 1}));

    PumpEvents(400);
    EXPECT_EQ(UntranslatedOrClippedTexts(gui->GetWindow()), QStringList());
    EXPECT_TRUE(SaveDialogScreenshot(gui->GetWindow(), "table-preferences"));

    // The click is stored at once; the check waits for the settings.
    emit data->signalOptionClicked(data->GetSettingKey(), 1);
    ASSERT_TRUE(WaitUntil([&] { return !m_Parent.Written().empty(); }));
    auto* setting = dynamic_cast<CPokerApplySettingWriteData*>(m_Parent.Written().front().get());
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->GetSettingKey(), "runItTwiceType");
    EXPECT_EQ(setting->GetSettingValue(), "1");
    EXPECT_EQ(data->GetSelectedOptionText(), QStringLiteral("common_by_hand_txt"));
    EXPECT_TRUE(Warnings().isEmpty()) << Warnings().toStdString();
}
