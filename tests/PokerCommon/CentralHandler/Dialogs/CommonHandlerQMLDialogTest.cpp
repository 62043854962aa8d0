#include "PokerCommon/CentralHandler/Dialogs/CCasinoGameRunningDialog.h"
#include "PokerCommon/CentralHandler/Dialogs/CPokerAppAlreadyRunningQMLDialog.h"
#include "PokerCommon/CentralHandler/Dialogs/CommonHandlerQMLDialog.h"
#include "PokerCommon/Config/PokerConfig.h"
#include "lobby/DialogData/CPokerDialogData.h"
#include "lobby/DialogData/CPokerDialogDataBody.h"
#include "lobby/DialogData/CPokerDialogDataFooter.h"
#include "lobby/DialogData/CPokerDialogDataHeader.h"
#include "lobby/Translation/CPokerTranslator.h"
#include "platform/ResourcesDir.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QScreen>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A common dialog with any buttons that records its answers.
class CTestDialog : public CommonHandlerQMLDialog
{
public:
    CTestDialog(QQmlApplicationEngine* engine, int buttons, std::shared_ptr<std::vector<int>> results)
        : CommonHandlerQMLDialog(engine), m_pResults(std::move(results))
    {
        SetTextId("test_dialog_txt");
        SetButtons(buttons);
        Create();
    }
    void ProcessDialogResult(int result) override
    {
        m_pResults->push_back(result);
        CommonHandlerQMLDialog::ProcessDialogResult(result);
    }

private:
    std::shared_ptr<std::vector<int>> m_pResults;
};

// The already-running dialog with the central handler's two answers replaced.
class CTestAlreadyRunningDialog : public CPokerAppAlreadyRunningQMLDialog
{
public:
    CTestAlreadyRunningDialog(QQmlApplicationEngine* engine, bool anotherInstance, std::shared_ptr<int> terminations)
        : CPokerAppAlreadyRunningQMLDialog(engine), m_bAnotherInstance(anotherInstance),
          m_pTerminations(std::move(terminations))
    {
    }

protected:
    bool HandlerFoundAnotherInstance() const override { return m_bAnotherInstance; }
    void TerminateApplication() override { ++*m_pTerminations; }

private:
    bool m_bAnotherInstance;
    std::shared_ptr<int> m_pTerminations;
};

void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QQuickItem* FindItem(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = FindItem(child, name))
            return found;
    }
    return nullptr;
}

// Repeater delegates have no QObject parent: search the item tree too.
QObject* FindQml(QQuickWindow* window, const char* name)
{
    if (!window)
        return nullptr;
    const QString objectName = QString::fromLatin1(name);
    if (QObject* found = window->findChild<QObject*>(objectName))
        return found;
    return FindItem(window->contentItem(), objectName);
}

// Presses a footer or header button the way its MouseArea does.
bool Press(QQuickWindow* window, const char* name)
{
    QObject* item = FindQml(window, name);
    return item && QMetaObject::invokeMethod(item, "activate");
}

std::vector<std::pair<int, bool>> Buttons(CPokerDialogDataFooter* footer)
{
    std::vector<std::pair<int, bool>> out;
    CPokerDialogButtonsModel* model = footer->GetButtonsModel();
    for (int row = 0; row < model->size(); ++row)
        out.emplace_back(model->at(row).GetButtonId(), model->at(row).GetCallToAction());
    return out;
}

class CommonHandlerQMLDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_sWidgets = PokerPlatform::ResourcePackagePath(QStringLiteral("PokerCommonWidgets.rcc"));
        ASSERT_TRUE(QResource::registerResource(s_sWidgets)) << s_sWidgets.toStdString();
        QResource::registerResource(PokerPlatform::ResourcePackagePath(QStringLiteral("PokerShared.rcc")));
    }
    static void TearDownTestSuite() { QResource::unregisterResource(s_sWidgets); }
    void TearDown() override { FlushDeletes(); }

    static QString s_sWidgets;
    QQmlApplicationEngine m_Engine;
};

QString CommonHandlerQMLDialogTest::s_sWidgets;

} // namespace

TEST_F(CommonHandlerQMLDialogTest, CasinoDialogOpensWithItsTextAndOkButton)
{
    CPokerTranslator::Instance()->SetTexts(
        {{QStringLiteral("casino_games_round_not_finished_err_txt"), QStringLiteral("Your casino round is not finished")},
         {QStringLiteral("btn_ok_txt"), QStringLiteral("OK")}});
    QPointer<CCasinoGameRunningDialog> dialog = new CCasinoGameRunningDialog(&m_Engine);
    QPointer<QQuickWindow> window = dialog->GetWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->modality(), Qt::ApplicationModal);
    EXPECT_FALSE(window->icon().isNull());

    // The classic look's background and the three parts' components.
    CPokerDialogData* data = dialog->GetDialogData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->objectName(), "pokerDialogData");
    EXPECT_EQ(data->GetBackgroundUrl().toString(), "qrc:/qml/Dialogs/CommonDialogDialogBackgroundModern.qml");
    EXPECT_EQ(data->GetBackgroundBorderUrl().toString(), "qrc:/qml/Dialogs/CommonDialogBackgroundBorderModern.qml");
    EXPECT_EQ(data->GetHeaderQmlUrl().toString(), "qrc:/qml/Dialogs/CommonDialogHeaderModern.qml");
    EXPECT_EQ(data->GetBodyQmlUrl().toString(), "qrc:/qml/Dialogs/CommonDialogBody.qml");
    EXPECT_EQ(data->GetFooterQmlUrl().toString(), "qrc:/qml/Dialogs/CommonDialogFooterModern.qml");
    EXPECT_DOUBLE_EQ(data->GetOpacity(), 1.0);

    ASSERT_NE(dialog->GetHeaderData(), nullptr);
    EXPECT_TRUE(dialog->GetHeaderData()->GetCloseButtonVisible());
    EXPECT_TRUE(dialog->GetHeaderData()->GetSeparatorVisible());
    ASSERT_NE(dialog->GetBodyData(), nullptr);
    EXPECT_EQ(dialog->GetBodyData()->GetBodyText(), "casino_games_round_not_finished_err_txt");
    EXPECT_FALSE(dialog->GetBodyData()->GetIconVisible());
    ASSERT_NE(dialog->GetFooterData(), nullptr);
    EXPECT_TRUE(dialog->GetFooterData()->GetSeparatorVisible());
    EXPECT_TRUE(dialog->GetFooterData()->GetButtonsVisible());
    EXPECT_EQ(Buttons(dialog->GetFooterData()), (std::vector<std::pair<int, bool>>{{1, true}}));
    EXPECT_EQ(dialog->GetFooterData()->GetButtonsModel()->at(0).GetButtonText(), "btn_ok_txt");

    // The QML shows the translated text and the OK button.
    QObject* text = FindQml(window, "commonDialogBodyText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->property("text").toString(), "Your casino round is not finished");
    ASSERT_NE(FindQml(window, "commonDialogButton_1"), nullptr);

    // OK: signalCloseDialog, then the window and the dialog go away.
    int closed = 0;
    QObject::connect(dialog.data(), &CCasinoGameRunningDialog::signalCloseDialog, [&closed]() { ++closed; });
    ASSERT_TRUE(Press(window, "commonDialogButton_1"));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(window->isVisible());
    FlushDeletes();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(window.isNull());
    CPokerTranslator::Instance()->SetTexts({});
}

TEST_F(CommonHandlerQMLDialogTest, FooterOrderAndCallToActionByMask)
{
    struct SCase
    {
        int mask;
        std::vector<std::pair<int, bool>> buttons;
        int callToAction;
    };
    const SCase cases[] = {
        {9, {{8, false}, {1, true}}, 1},
        {6, {{2, false}, {4, true}}, 4},
        {2048, {{2048, true}}, 2048},
        {4, {{4, true}}, 4},
        {4096 | 1, {{1, false}, {4096, false}}, 0},
        {8 | 2 | 4, {{8, false}, {2, false}, {4, false}}, 0},
    };
    for (const SCase& c : cases) {
        auto results = std::make_shared<std::vector<int>>();
        QPointer<CTestDialog> dialog = new CTestDialog(&m_Engine, c.mask, results);
        ASSERT_TRUE(dialog->GetWindow()) << c.mask;
        ASSERT_NE(dialog->GetFooterData(), nullptr) << c.mask;
        EXPECT_EQ(Buttons(dialog->GetFooterData()), c.buttons) << c.mask;
        EXPECT_EQ(dialog->GetCallToActionButton(), c.callToAction) << c.mask;
        for (const auto& [id, cta] : c.buttons) {
            const std::string name = "commonDialogButton_" + std::to_string(id);
            QObject* button = FindQml(dialog->GetWindow(), name.c_str());
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(button->property("callToAction").toBool(), cta) << name;
        }
        dialog->ProcessDialogResult(0);
        FlushDeletes();
        EXPECT_TRUE(dialog.isNull());
    }
}

TEST_F(CommonHandlerQMLDialogTest, NoButtonsLeavesTheRowHidden)
{
    auto results = std::make_shared<std::vector<int>>();
    QPointer<CTestDialog> dialog = new CTestDialog(&m_Engine, 0, results);
    ASSERT_NE(dialog->GetFooterData(), nullptr);
    EXPECT_FALSE(dialog->GetFooterData()->GetButtonsVisible());
    EXPECT_EQ(dialog->GetFooterData()->GetButtonsModel()->size(), 0);
    dialog->ProcessDialogResult(8);
}

TEST_F(CommonHandlerQMLDialogTest, ReturnKeyAnswersTheCallToActionButton)
{
    auto results = std::make_shared<std::vector<int>>();
    QPointer<CTestDialog> dialog = new CTestDialog(&m_Engine, 9, results);
    QQuickWindow* window = dialog->GetWindow();
    ASSERT_TRUE(window);
    QCoreApplication::processEvents();
    QQuickItem* focus = window->activeFocusItem();
    ASSERT_NE(focus, nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &press);
    EXPECT_EQ(*results, std::vector<int>{1});
}

TEST_F(CommonHandlerQMLDialogTest, CloseButtonAndWindowCloseAnswerCancelOnce)
{
    {
        auto results = std::make_shared<std::vector<int>>();
        QPointer<CTestDialog> dialog = new CTestDialog(&m_Engine, 9, results);
        QPointer<QQuickWindow> window = dialog->GetWindow();
        ASSERT_TRUE(Press(window, "commonDialogCloseButton"));
        // A second answer before the deletion runs is ignored.
        Press(window, "commonDialogButton_1");
        EXPECT_EQ(*results, std::vector<int>{8});
        FlushDeletes();
        EXPECT_TRUE(dialog.isNull());
    }
    {
        auto results = std::make_shared<std::vector<int>>();
        QPointer<CTestDialog> dialog = new CTestDialog(&m_Engine, 1, results);
        QPointer<QQuickWindow> window = dialog->GetWindow();
        ASSERT_TRUE(window);
        window->close();
        EXPECT_EQ(*results, std::vector<int>{8});
        FlushDeletes();
        EXPECT_TRUE(dialog.isNull());
        EXPECT_TRUE(window.isNull());
    }
}

TEST_F(CommonHandlerQMLDialogTest, WindowIsCentredOnThePrimaryScreen)
{
    auto results = std::make_shared<std::vector<int>>();
    QPointer<CTestDialog> dialog = new CTestDialog(&m_Engine, 1, results);
    QQuickWindow* window = dialog->GetWindow();
    ASSERT_TRUE(window);
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    EXPECT_EQ(window->x(), available.width() / 2 - window->width() / 2);
    EXPECT_EQ(window->y(), available.height() / 2 - window->height() / 2);
    dialog->ProcessDialogResult(1);
}

TEST_F(CommonHandlerQMLDialogTest, AlreadyRunningEndsTheClientOnlyWhenAnotherInstanceWasFound)
{
    for (bool another : {true, false}) {
        auto terminations = std::make_shared<int>(0);
        QPointer<CTestAlreadyRunningDialog> dialog = new CTestAlreadyRunningDialog(&m_Engine, another, terminations);
        QQuickWindow* window = dialog->GetWindow();
        ASSERT_TRUE(window);
        EXPECT_EQ(dialog->GetTextId(), "txt_poker_app_already_running");
        EXPECT_EQ(dialog->GetButtons(), 1);
        ASSERT_NE(dialog->GetBodyData(), nullptr);
        EXPECT_TRUE(dialog->GetBodyData()->GetIconVisible());
        EXPECT_EQ(dialog->GetBodyData()->GetIconUrl().toString(), "qrc:/Images/Dialogs/message_icon_001");
        ASSERT_TRUE(Press(window, "commonDialogButton_1"));
        EXPECT_EQ(*terminations, another ? 1 : 0);
        FlushDeletes();
        EXPECT_TRUE(dialog.isNull());
    }
}

TEST_F(CommonHandlerQMLDialogTest, MissingDialogQmlLeavesNoWindow)
{
    ASSERT_TRUE(QResource::unregisterResource(s_sWidgets));
    auto results = std::make_shared<std::vector<int>>();
    std::unique_ptr<CTestDialog> dialog(new CTestDialog(&m_Engine, 1, results));
    EXPECT_EQ(dialog->GetWindow(), nullptr);
    EXPECT_EQ(dialog->GetDialogData(), nullptr);

    // The already-running copy of the client still ends: the missing dialog
    // counts as answered once control returns to the event loop.
    auto terminations = std::make_shared<int>(0);
    QPointer<CTestAlreadyRunningDialog> running = new CTestAlreadyRunningDialog(&m_Engine, true, terminations);
    EXPECT_EQ(running->GetWindow(), nullptr);
    EXPECT_EQ(*terminations, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(*terminations, 1);
    FlushDeletes();
    EXPECT_TRUE(running.isNull());
    ASSERT_TRUE(QResource::registerResource(s_sWidgets));
}

TEST_F(CommonHandlerQMLDialogTest, RedesignedLookLoadsItsOwnComponents)
{
    PokerConfig* config = getPokerConfigInstance();
    if (!config->IsLoaded())
        GTEST_SKIP() << "client configuration not available";
    config->SetCustomNodeAttribute("lobby.redesign", "true");
    auto results = std::make_shared<std::vector<int>>();
    QPointer<CTestDialog> dialog = new CTestDialog(&m_Engine, 9, results);
    config->SetCustomNodeAttribute("lobby.redesign", "false");

    ASSERT_TRUE(dialog->IsRedesigned());
    ASSERT_TRUE(dialog->GetWindow());
    CPokerDialogData* data = dialog->GetDialogData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetBackgroundUrl().toString(), "qrc:/qml_redesign/Dialogs/CommonDialogBackground.qml");
    EXPECT_EQ(data->GetBackgroundBorderUrl().toString(), "qrc:/Redesign/Dialogs/dialog-standart-border");
    EXPECT_EQ(data->GetBackgroundImageUrl().toString(), "qrc:/Redesign/Dialogs/dialog-standart-bg");
    EXPECT_EQ(data->GetHeaderQmlUrl().toString(), "qrc:/qml_redesign/Dialogs/CommonDialogHeader.qml");
    EXPECT_EQ(data->GetBodyQmlUrl().toString(), "qrc:/qml_redesign/Dialogs/CommonDialogBody.qml");
    EXPECT_EQ(data->GetFooterQmlUrl().toString(), "qrc:/qml_redesign/Dialogs/CommonDialogFooter.qml");
    ASSERT_NE(dialog->GetFooterData(), nullptr);
    EXPECT_EQ(Buttons(dialog->GetFooterData()), (std::vector<std::pair<int, bool>>{{8, false}, {1, true}}));
    ASSERT_TRUE(Press(dialog->GetWindow(), "commonDialogButton_8"));
    EXPECT_EQ(*results, std::vector<int>{8});
}
