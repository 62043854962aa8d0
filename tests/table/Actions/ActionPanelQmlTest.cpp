// The action panel's QML loads offscreen without a warning, holds every
// object its controller looks up, and a click on a button sends the action.
#include "table/Actions/ActionPanelQmlTypes.h"
#include "tests/lobby/SharedQml/QmlTestSupport.h"
#include "tests/table/Actions/ActionPanelFixture.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QResource>
#include <gtest/gtest.h>

#include <memory>

TEST(ActionPanelQmlTest, LoadsWithEveryNamedObjectAndAClickActs)
{
    // Rendering offscreen needs no GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qml_test::LoadSharedPackages();
    QResource::registerResource(PokerPlatform::ResourcePackagePath(QStringLiteral("PokerTableWidgets.rcc")));
    RegisterActionPanelQmlTypes();

    QQmlEngine engine;
    qml_test::CQmlWarningRecorder recorder(&engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/Table/ActionPanel.qml")));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    QObject dataRoot;
    root->setParent(&dataRoot);

    CPanelRequestRecorder receiver;
    auto panel = std::make_unique<CTableActionButtonsPanelGui>(&receiver);
    panel->AttachDataRoot(&dataRoot);
    for (int type = 0; type < EABT_COUNT; ++type)
        EXPECT_NE(panel->GetActionButtonData(EActionButtonsType(type)), nullptr) << type;
    EXPECT_NE(panel->PanelData(), nullptr);

    auto* input = CInputEventNotification::Construct(TableCommandIds::InputEvent, EPokerModules(0), 0);
    input->SetSelfEntry(true);
    input->SetActionSequence(12);
    input->AddActionCode(0, {0, 0, 0});
    input->AddActionCode(3, {300, 300, 0});
    input->SetSliderMin(600);
    input->SetSliderMax(2000);
    input->AddActionCode(23, {600, 2000, 0});
    panel->Command(CPokerSharedPointer<RIraviShareCommunication>(input), true);
    QCoreApplication::sendPostedEvents(panel.get());

    // The panel as the player sees it, for review.
    auto window = std::make_unique<QQuickWindow>();
    auto* item = qobject_cast<QQuickItem*>(root.get());
    ASSERT_NE(item, nullptr);
    item->setParentItem(window->contentItem());
    window->resize(int(item->width()), int(item->height()));
    window->show();
    const QImage image = window->grabWindow();
    EXPECT_FALSE(image.isNull());
    const QString dir = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots"));
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(image.save(dir + QStringLiteral("/action-panel.png")));

    auto* call = root->findChild<QQuickItem*>(QStringLiteral("actionButtonPos3"));
    ASSERT_NE(call, nullptr);
    EXPECT_TRUE(call->isVisible());
    ASSERT_TRUE(QMetaObject::invokeMethod(call, "press"));
    QCoreApplication::sendPostedEvents(panel.get());
    const auto presses = receiver.All<CTableActionButtonNotification>();
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0]->GetButtonAction(), 3);
    EXPECT_EQ(presses[0]->GetActionSequence(), 12);
    EXPECT_EQ(presses[0]->GetActionAmount(), 300);
    EXPECT_FALSE(call->isVisible());
    item->setParentItem(nullptr);
    root->setParent(nullptr);
    EXPECT_TRUE(recorder.Warnings().isEmpty()) << recorder.Text().toStdString();
}
