// The table features pop-up shows the features the table asked for, and its
// "don't show again" box becomes the settings that stop it.
#include "dialogs/DialogManager/CPokerDialogManager.h"
#include "dialogs/DialogManager/EPokerDialogButtons.h"
#include "dialogs/TableFeatures/CTableFeaturesDialog.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CDialogWriteData.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "platform/ResourcesDir.h"
#include "tests/dialogs/DialogTestSupport.h"

#include <QQmlApplicationEngine>
#include <QResource>
#include <gtest/gtest.h>

#include <memory>


TEST(TableFeaturesDialogTest, ShowsTheOfferedFeaturesAndDontShowAgainWritesTheirSettings)
{
    for (const char* package : {"PokerCommonWidgets.rcc", "PokerShared.rcc"})
        QResource::registerResource(PokerPlatform::ResourcePackagePath(QString::fromLatin1(package)));
    CQmlWarnings qml;
    QQmlApplicationEngine engine;
    CRecordingParent table;
    {
        CPokerDialogManager manager(&table, 77);
        CPokerSharedPointer<CPokerCreateModuleNotification> create(
            CPokerCreateModuleNotification::Construct(EPN_CREATE_MODULE, EPM_DIALOG_MANAGER, 0));
        create->SetGuiEngine(&engine);
        manager.Notify(create, false);

        CPokerSharedPointer<CCreatePokerDialogNotification> request(
            CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPokerModules(300), 77));
        request->SetDialogId(EPM_DIALOG_TABLE_FEATURES);
        request->SetButtonMask(EPDB_OK);
        request->SetShowOnCreate(true);
        request->SetDialogParams({{"bShowRITInfo", "true"}, {"bShowAICTInfo", "True"}, {"bHasCashoutFee", "true"},
                                  {"m_sCheckboxText", "table_dont_show_again_txt"}, {"m_bCheckBox_State", "false"}});
        manager.Notify(request, false);
        CTableFeaturesDialogGUI* gui = nullptr;
        ASSERT_TRUE(WaitUntil([&] {
            for (int id : manager.GetDialogIds()) {
                if (const auto dialog = manager.GetDialogFromMap(id))
                    gui = dynamic_cast<CTableFeaturesDialogGUI*>(dialog->GetGuiLayer());
            }
            return gui && gui->GetData() && gui->GetFooterData() && gui->GetWindow()->isVisible();
        }, 10000));
        EXPECT_TRUE(gui->GetData()->GetRITActive());
        EXPECT_FALSE(gui->GetData()->GetAICTActive()); // only "true" counts
        EXPECT_TRUE(gui->GetData()->GetHasCashoutFee());
        EXPECT_TRUE(gui->GetFooterData()->GetCheckBoxVisible());
        EXPECT_FALSE(gui->GetFooterData()->GetCheckBoxChecked());

        QMetaObject::invokeMethod(gui->GetFooterData(), "signalCheckBoxChecked", Q_ARG(bool, true));
        QMetaObject::invokeMethod(gui->GetFooterData(), "signalButtonClicked", Q_ARG(int, EPDB_OK));
        ASSERT_TRUE(WaitUntil([&] { return manager.GetDialogIds().empty(); }));
        ASSERT_TRUE(WaitUntil([&] { return !table.Written().empty(); }));
        PumpEvents(20);
    }
    std::vector<std::pair<std::string, std::string>> settings;
    for (const auto& written : table.Written()) {
        if (auto* setting = dynamic_cast<CPokerApplySettingWriteData*>(written.get()))
            settings.emplace_back(setting->GetSettingKey(), setting->GetSettingValue());
    }
    EXPECT_EQ(settings, (std::vector<std::pair<std::string, std::string>>{{"DontShowSupportRITDialog", "true"}}));
    EXPECT_TRUE(qml.Warnings().isEmpty()) << qml.Warnings().join("\n").toStdString();
}
