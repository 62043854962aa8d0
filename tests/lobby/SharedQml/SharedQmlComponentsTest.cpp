// The shared QML components load in an offscreen engine with their C++ data
// objects, without a single QML warning, answer clicks through those objects
// and draw with the styles singletons' colours. The gallery is saved as
// build/screenshots/shared-components.png for review.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <gtest/gtest.h>

#include <memory>

#include "lobby/DialogData/CPokerDialogData.h"
#include "lobby/DialogData/CPokerDialogDataBody.h"
#include "lobby/DialogData/CPokerDialogDataFooter.h"
#include "lobby/DialogData/CPokerDialogDataHeader.h"
#include "lobby/SharedQml/CCommonButtonData.h"
#include "lobby/SharedQml/CDropdownMenuDataModel.h"
#include "lobby/SharedQml/CKeyboardData.h"
#include "lobby/Styles/CPokerDesktopUIStyles.h"
#include "lobby/Styles/CPokerStyles.h"
#include "lobby/Translation/CPokerTranslator.h"
#include "tests/lobby/SharedQml/QmlTestSupport.h"

namespace {

const char* const kGallery = R"(
import QtQuick
import PokerStyles 1.0
import PokerFont 1.0
import "qrc:/qml/Common"
import "qrc:/qml/Dialogs"

Rectangle {
    id: gallery
    property var dropdownModel: null
    property var keyboardData: null
    property var depositData: null
    property var lastPick: []
    width: 860
    height: 470
    color: Qt.darker(PokerStyles.clientRedesignDialogsTableHeaderColor, 1.3)

    Column {
        x: 24; y: 24
        spacing: 14
        Text { color: PokerStyles.clientSecondaryColor; font.pixelSize: PokerFont.smallPixelSize; text: "BUTTONS" }
        PokerButton { objectName: "galleryNormalButton"; sText: "btn_cancel_txt" }
        PokerButton { objectName: "galleryCtaButton"; sText: "btn_join_table_txt"; bCallToAction: true }
        PokerButton { objectName: "galleryDisabledButton"; sText: "btn_rebuy_txt"; bEnabled: false }
        PokerButton { objectName: "galleryDepositButton"; sText: "btn_deposit_txt"; buttonData: gallery.depositData }
        Item { width: 1; height: 6 }
        Text { color: PokerStyles.clientSecondaryColor; font.pixelSize: PokerFont.smallPixelSize; text: "DROP-DOWN" }
        PokerDropdown {
            objectName: "galleryDropdown"
            width: 200
            dropdownModel: gallery.dropdownModel
            bOpen: true
            onSignalItemClicked: function (sText, iId) { gallery.lastPick = [sText, iId] }
        }
    }

    BettingKeyboard {
        objectName: "galleryKeyboard"
        x: 260; y: 48
        keyboardData: gallery.keyboardData
    }

    CommonDialogFrame {
        objectName: "galleryDialog"
        x: 460; y: 40
        width: 380
        height: implicitHeight
    }
}
)";

using qml_test::FindItem;
using qml_test::ScreenshotsDir;

class SharedQmlComponentsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Rendering offscreen needs no GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        qml_test::LoadSharedPackages();
    }

    void SetUp() override
    {
        getPokerStylesFunction()->moneyFormat.centsSeparator = ".";
        CPokerTranslator::Instance()->SetTexts({
            {"btn_cancel_txt", "Cancel"},
            {"btn_ok_txt", "OK"},
            {"btn_join_table_txt", "Join Table"},
            {"btn_rebuy_txt", "Rebuy"},
            {"btn_deposit_txt", "Deposit"},
            {"time_local_txt", "Local time"},
            {"time_server_txt", "Server time (CET)"},
            {"time_utc_txt", "UTC"},
            {"leave_title_txt", "Leave table"},
            {"leave_body_txt", "You are seated at {@table}. Leave the table and give up your seat?"},
            {"table_time_left_txt", "Time left"},
            {"remember_txt", "Don't ask again"},
        });
        m_pRecorder = std::make_unique<qml_test::CQmlWarningRecorder>(&m_Engine);

        m_Dropdown.append(CDropdownMenuItem(0, "time_local_txt"));
        m_Dropdown.append(CDropdownMenuItem(1, "time_server_txt"));
        CDropdownMenuItem utc(2, "time_utc_txt");
        utc.SetNotification(true);
        m_Dropdown.append(utc);
        m_Dropdown.UpdateCheckedItemAndUnselectOthers(1);
        m_Keyboard.InitializeNativeKeyboard(true);
        m_Deposit.SetVisible(true);
    }

    void TearDown() override
    {
        m_pWindow.reset();
        m_pRecorder.reset();
        CPokerTranslator::Instance()->SetTexts({});
    }

    // Creates the gallery in an offscreen window and fills its dialog.
    QQuickItem* ShowGallery()
    {
        QQmlComponent component(&m_Engine);
        component.setData(kGallery, QUrl(QStringLiteral("qrc:/qml/Gallery.qml")));
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
        m_pWindow = std::make_unique<QQuickWindow>();
        QObject* object = component.createWithInitialProperties(
            {{"dropdownModel", QVariant::fromValue<QObject*>(&m_Dropdown)},
             {"keyboardData", QVariant::fromValue<QObject*>(&m_Keyboard)},
             {"depositData", QVariant::fromValue<QObject*>(&m_Deposit)}});
        auto* root = qobject_cast<QQuickItem*>(object);
        if (!root) {
            delete object;
            return nullptr;
        }
        root->setParent(m_pWindow.get());
        root->setParentItem(m_pWindow->contentItem());
        m_pWindow->resize(int(root->width()), int(root->height()));
        m_pWindow->show();
        FillDialog(root);
        return root;
    }

    void FillDialog(QQuickItem* root)
    {
        QQuickItem* dialog = FindItem(root, "galleryDialog");
        ASSERT_NE(dialog, nullptr);
        auto* data = dialog->findChild<CPokerDialogData*>("pokerDialogData");
        ASSERT_NE(data, nullptr);
        data->SetBackgroundUrl(QUrl("qrc:/qml/Dialogs/CommonDialogDialogBackgroundModern.qml"));
        data->SetBackgroundBorderUrl(QUrl("qrc:/qml/Dialogs/CommonDialogBackgroundBorderModern.qml"));
        data->SetHeaderQmlUrl(QUrl("qrc:/qml/Dialogs/CommonDialogHeaderModern.qml"));
        data->SetBodyQmlUrl(QUrl("qrc:/qml/Dialogs/CommonDialogBody.qml"));
        data->SetFooterQmlUrl(QUrl("qrc:/qml/Dialogs/CommonDialogFooterModern.qml"));
        for (const char* area : {"commonDialogHeader", "commonDialogBody", "commonDialogFooter"}) {
            QObject* loader = dialog->findChild<QObject*>(area);
            ASSERT_NE(loader, nullptr) << area;
            QMetaObject::invokeMethod(loader, "signalSetLoaderActive", Q_ARG(bool, true));
        }
        // Shown at once: a fade would still be running when the window is grabbed.
        data->SetEnableOpacityAnimation(false);
        data->SetOpacity(1.0);
        m_pHeader = dialog->findChild<CPokerDialogDataHeader*>("pokerDialogDataHeader");
        m_pBody = dialog->findChild<CPokerDialogDataBody*>("pokerDialogDataBody");
        m_pFooter = dialog->findChild<CPokerDialogDataFooter*>("pokerDialogDataFooter");
        ASSERT_TRUE(m_pHeader && m_pBody && m_pFooter);
        m_pHeader->SetHeaderText("leave_title_txt");
        m_pHeader->SetHeaderTitleVisible(true);
        m_pHeader->SetCloseButtonVisible(true);
        m_pHeader->SetSeparatorVisible(true);
        m_pHeader->SetTimerText("table_time_left_txt");
        m_pHeader->SetTimerVisible(true);
        m_pHeader->StartTimerAnimation(15);
        m_pHeader->SetTimeOutLeft(11);
        m_pBody->SetBodyText("leave_body_txt");
        m_pBody->SetBodyTextParams({QVariantMap{{"@table", "Aldebaran 6-max"}}});
        m_pBody->SetIcon(0);
        m_pFooter->SetSeparatorVisible(true);
        m_pFooter->SetCheckBoxVisible(true);
        m_pFooter->SetCheckBoxText("remember_txt");
        m_pFooter->SetButtonsVisible(true);
        CPokerDialogButtonData ok;
        ok.SetButtonId(1);
        ok.SetButtonText("btn_ok_txt");
        ok.SetCallToAction(true);
        ok.SetButtonWidth(96);
        CPokerDialogButtonData cancel;
        cancel.SetButtonId(2);
        cancel.SetButtonText("btn_cancel_txt");
        cancel.SetButtonWidth(96);
        m_pFooter->GetButtonsModel()->append(cancel);
        m_pFooter->GetButtonsModel()->insert(0, ok);
    }

    QImage Grab()
    {
        // Let loaders, bindings and images settle before drawing.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return m_pWindow->grabWindow();
    }

    QQmlEngine m_Engine;
    std::unique_ptr<qml_test::CQmlWarningRecorder> m_pRecorder;
    std::unique_ptr<QQuickWindow> m_pWindow;
    CDropdownMenuDataModel m_Dropdown;
    CKeyboardData m_Keyboard;
    CDepositButtonData m_Deposit;
    CPokerDialogDataHeader* m_pHeader = nullptr;
    CPokerDialogDataBody* m_pBody = nullptr;
    CPokerDialogDataFooter* m_pFooter = nullptr;
};

} // namespace

TEST_F(SharedQmlComponentsTest, GalleryLoadsWithoutWarningsAndIsSaved)
{
    QQuickItem* root = ShowGallery();
    ASSERT_NE(root, nullptr);
    const QImage image = Grab();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(860, 470));
    EXPECT_TRUE(m_pRecorder->Warnings().isEmpty()) << m_pRecorder->Text().toStdString();

    // The body shows the translated text with its parameter.
    QQuickItem* bodyText = FindItem(root, "commonDialogBodyText");
    ASSERT_NE(bodyText, nullptr);
    EXPECT_EQ(bodyText->property("text").toString(),
              "You are seated at Aldebaran 6-max. Leave the table and give up your seat?");

    const QString dir = ScreenshotsDir();
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(image.save(dir + "/shared-components.png"));
}

TEST_F(SharedQmlComponentsTest, ColoursComeFromTheStylesSingleton)
{
    QQuickItem* root = ShowGallery();
    ASSERT_NE(root, nullptr);
    CPokerDesktopUIStyles* styles = CPokerDesktopUIStyles::qmlInstance(nullptr, nullptr);
    ASSERT_TRUE(styles->GetCTAButtonNormalColor().isValid()) << "the shipped palette is missing";
    struct SCase
    {
        const char* item;
        QColor expected;
    };
    const SCase cases[] = {
        {"galleryNormalButton", styles->GetButtonTextNormalColor()},
        {"galleryCtaButton", styles->GetCTAButtonNormalColor()},
        {"galleryDisabledButton", styles->GetButtonDisabledColor()},
        {"pokerDropdownButton", styles->GetClientRedesignDialogsDropdownButtonColor()},
    };
    for (const SCase& c : cases) {
        QQuickItem* item = FindItem(root, c.item);
        ASSERT_NE(item, nullptr) << c.item;
        EXPECT_EQ(item->property("color").value<QColor>(), c.expected) << c.item;
    }
    EXPECT_TRUE(m_pRecorder->Warnings().isEmpty()) << m_pRecorder->Text().toStdString();
}

TEST_F(SharedQmlComponentsTest, ClicksReachTheDataObjects)
{
    QQuickItem* root = ShowGallery();
    ASSERT_NE(root, nullptr);
    Grab();

    std::vector<std::pair<bool, QString>> keys;
    QObject::connect(&m_Keyboard, &CKeyboardData::signalMobileKeyboardClicked,
                     [&keys](bool add, const QString& text) { keys.emplace_back(add, text); });
    for (const char* key : {"bettingKey_6", "bettingKey_9", "bettingKey_11"})
        ASSERT_TRUE(QMetaObject::invokeMethod(FindItem(root, key), "activate")) << key;
    EXPECT_EQ(keys, (std::vector<std::pair<bool, QString>>{{true, "7"}, {true, "."}, {false, ""}}));

    QObject* dropdown = FindItem(root, "galleryDropdown");
    ASSERT_TRUE(QMetaObject::invokeMethod(FindItem(root, "pokerDropdownItem_2"), "activate"));
    const QVariantList picked = root->property("lastPick").toList();
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked.at(0).toString(), "time_utc_txt");
    EXPECT_EQ(picked.at(1).toLongLong(), 2);
    // The button follows the model's check mark.
    m_Dropdown.UpdateCheckedItemAndUnselectOthers(0);
    EXPECT_EQ(dropdown->property("sCurrentText").toString(), "time_local_txt");

    std::vector<int> buttons;
    QObject::connect(m_pFooter, &CPokerDialogDataFooter::signalButtonClicked,
                     [&buttons](int id) { buttons.push_back(id); });
    ASSERT_TRUE(QMetaObject::invokeMethod(FindItem(root, "commonDialogButton_2"), "activate"));
    m_pFooter->UpdateButtonState(1, false);
    ASSERT_TRUE(QMetaObject::invokeMethod(FindItem(root, "commonDialogButton_1"), "activate"));
    EXPECT_EQ(buttons, std::vector<int>{2}); // the disabled OK does not answer

    int closes = 0;
    QObject::connect(m_pHeader, &CPokerDialogDataHeader::signalCloseButtonClicked, [&closes] { ++closes; });
    ASSERT_TRUE(QMetaObject::invokeMethod(FindItem(root, "commonDialogCloseButton"), "activate"));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(m_pRecorder->Warnings().isEmpty()) << m_pRecorder->Text().toStdString();
}

TEST_F(SharedQmlComponentsTest, DialogWindowLoadsWithoutWarnings)
{
    QQmlComponent component(&m_Engine, QUrl("qrc:/qml/Dialogs/CommonDialog.qml"));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QObject> window(component.create());
    ASSERT_NE(qobject_cast<QQuickWindow*>(window.get()), nullptr);
    EXPECT_NE(window->findChild<CPokerDialogData*>("pokerDialogData"), nullptr);
    EXPECT_NE(window->findChild<QObject*>("commonDialogFooter"), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_pRecorder->Warnings().isEmpty()) << m_pRecorder->Text().toStdString();
}

TEST_F(SharedQmlComponentsTest, WarningRecorderCatchesBrokenQml)
{
    QQmlComponent component(&m_Engine);
    component.setData("import QtQuick\nItem { width: missingObject.width }", QUrl("qrc:/qml/Broken.qml"));
    std::unique_ptr<QObject> item(component.create());
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(m_pRecorder->Warnings().isEmpty());
}
