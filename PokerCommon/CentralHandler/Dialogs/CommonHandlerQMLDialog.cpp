#include "PokerCommon/CentralHandler/Dialogs/CommonHandlerQMLDialog.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "dialogs/DialogManager/EPokerDialogButtons.h"
#include "lobby/DialogData/CPokerDialogData.h"
#include "lobby/DialogData/CPokerDialogDataBody.h"
#include "lobby/DialogData/CPokerDialogDataFooter.h"
#include "lobby/DialogData/CPokerDialogDataHeader.h"
#include "lobby/QmlTypes/PokerQmlTypes.h"

#include <QCloseEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QScreen>

namespace {

struct SFooterButton
{
    int button;
    const char* textId;
};

// Footer order and caption text ids.
constexpr SFooterButton kFooterButtons[] = {
    {EPDB_CANCEL, "btn_cancel_txt"}, {EPDB_OK, "btn_ok_txt"},       {EPDB_NO, "btn_no_txt"},
    {EPDB_YES, "btn_yes_txt"},       {EPDB_CLOSE, "btn_close_txt"}, {EPDB_CONTINUE, "btn_coninue_txt"},
};

} // namespace

CommonHandlerQMLDialog::CommonHandlerQMLDialog(QQmlApplicationEngine* engine)
    : m_pEngine(engine), m_bRedesigned(getPokerConfigInstance()->GetValueAsBool("lobby.redesign", false))
{
    if (!m_pEngine)
        m_pEngine = new QQmlApplicationEngine(this);
}

CommonHandlerQMLDialog::~CommonHandlerQMLDialog()
{
    // A window still alive here was never answered (the owner deleted the
    // dialog directly); it must not outlive the object its signals reach.
    if (m_pWindow && !m_bAnswered)
        delete m_pWindow.data();
}

std::string CommonHandlerQMLDialog::GetButtonText(int button)
{
    for (const SFooterButton& b : kFooterButtons) {
        if (b.button == button)
            return b.textId;
    }
    return std::string();
}

std::vector<int> CommonHandlerQMLDialog::FooterButtonsOrder()
{
    std::vector<int> order;
    for (const SFooterButton& b : kFooterButtons)
        order.push_back(b.button);
    return order;
}

int CommonHandlerQMLDialog::CallToActionFor(int buttons)
{
    switch (buttons) {
    case EPDB_OK:
    case EPDB_YES:
    case EPDB_CLOSE:
        return buttons;
    case EPDB_NO | EPDB_YES:
        return EPDB_YES;
    case EPDB_OK | EPDB_CANCEL:
        return EPDB_OK;
    default:
        return 0;
    }
}

QUrl CommonHandlerQMLDialog::DialogQmlUrl(bool redesigned)
{
    return QUrl(redesigned ? QStringLiteral("qrc:/qml_redesign/Dialogs/CommonDialog.qml")
                           : QStringLiteral("qrc:/qml/Dialogs/CommonDialog.qml"));
}

QUrl CommonHandlerQMLDialog::HeaderQmlUrl(bool redesigned)
{
    return QUrl(redesigned ? QStringLiteral("qrc:/qml_redesign/Dialogs/CommonDialogHeader.qml")
                           : QStringLiteral("qrc:/qml/Dialogs/CommonDialogHeaderModern.qml"));
}

QUrl CommonHandlerQMLDialog::BodyQmlUrl(bool redesigned)
{
    return QUrl(redesigned ? QStringLiteral("qrc:/qml_redesign/Dialogs/CommonDialogBody.qml")
                           : QStringLiteral("qrc:/qml/Dialogs/CommonDialogBody.qml"));
}

QUrl CommonHandlerQMLDialog::FooterQmlUrl(bool redesigned)
{
    return QUrl(redesigned ? QStringLiteral("qrc:/qml_redesign/Dialogs/CommonDialogFooter.qml")
                           : QStringLiteral("qrc:/qml/Dialogs/CommonDialogFooterModern.qml"));
}

void CommonHandlerQMLDialog::Create()
{
    // The dialog QML imports the shared types; registering twice is a no-op.
    registerTypes();

    QQmlComponent component(m_pEngine, DialogQmlUrl(m_bRedesigned));
    if (!component.isReady()) {
        qDebug().noquote() << "common handler dialog create errors: " << component.errorString();
        return;
    }
    QObject* object = component.create();
    m_pWindow = qobject_cast<QQuickWindow*>(object);
    if (!m_pWindow) {
        delete object;
        return;
    }

    m_pWindow->setIcon(QIcon(QStringLiteral(":/Images/Common/icon-client.ico")));
    m_pWindow->setModality(Qt::ApplicationModal);

    m_pDialogData = m_pWindow->findChild<CPokerDialogData*>(QStringLiteral("pokerDialogData"));
    if (m_pDialogData) {
        if (m_bRedesigned) {
            m_pDialogData->SetBackgroundImageUrl(QUrl(QStringLiteral("qrc:/Redesign/Dialogs/dialog-standart-bg")));
            m_pDialogData->SetBackgroundBorderUrl(QUrl(QStringLiteral("qrc:/Redesign/Dialogs/dialog-standart-border")));
            m_pDialogData->SetBackgroundUrl(QUrl(QStringLiteral("qrc:/qml_redesign/Dialogs/CommonDialogBackground.qml")));
        } else {
            m_pDialogData->SetBackgroundUrl(QUrl(QStringLiteral("qrc:/qml/Dialogs/CommonDialogDialogBackgroundModern.qml")));
            m_pDialogData->SetBackgroundBorderUrl(QUrl(QStringLiteral("qrc:/qml/Dialogs/CommonDialogBackgroundBorderModern.qml")));
        }
    }

    connect(m_pWindow, SIGNAL(signalCallToActionKeyPressed()), this, SLOT(slotCallToActionKeyPressed()));
    connect(this, SIGNAL(signalSetParentPointPosition(QString, int, int)), m_pWindow,
            SIGNAL(signalSetParentPointPosition(QString, int, int)));
    // Closing the window from the title bar answers like the close button.
    connect(m_pWindow, SIGNAL(closing(QQuickCloseEvent*)), this, SLOT(slotWindowClosing()));

    CreatePart(&CommonHandlerQMLDialog::SetHeaderQmlUrl, "commonDialogHeader", m_pHeaderItem,
               &CommonHandlerQMLDialog::signalSetHeaderLoaderActive, SIGNAL(signalSetHeaderLoaderActive(bool)),
               SLOT(slotHeaderLoaderLoaded()));
    CreatePart(&CommonHandlerQMLDialog::SetBodyQmlUrl, "commonDialogBody", m_pBodyItem,
               &CommonHandlerQMLDialog::signalSetBodyLoaderActive, SIGNAL(signalSetBodyLoaderActive(bool)),
               SLOT(slotBodyLoaderLoaded()));
    CreatePart(&CommonHandlerQMLDialog::SetFooterQmlUrl, "commonDialogFooter", m_pFooterItem,
               &CommonHandlerQMLDialog::signalSetFooterLoaderActive, SIGNAL(signalSetFooterLoaderActive(bool)),
               SLOT(slotFooterLoaderLoaded()));

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize available = screen->availableSize();
        emit signalSetParentPointPosition(QStringLiteral("center"), available.width() / 2, available.height() / 2);
    }

    m_pWindow->showNormal();
    m_pWindow->requestActivate();
    if (m_pDialogData)
        m_pDialogData->SetOpacity(1);
}

void CommonHandlerQMLDialog::CreatePart(bool (CommonHandlerQMLDialog::*setUrl)(), const char* itemName, QObject*& item,
                                        void (CommonHandlerQMLDialog::*activate)(bool), const char* activateSignal,
                                        const char* loadedSlot)
{
    if (!(this->*setUrl)())
        return;
    item = m_pWindow->findChild<QObject*>(QString::fromLatin1(itemName));
    if (item) {
        connect(this, activateSignal, item, SIGNAL(signalSetLoaderActive(bool)));
        connect(item, SIGNAL(signalLoaderLoaded()), this, loadedSlot);
    }
    emit(this->*activate)(true);
}

bool CommonHandlerQMLDialog::SetHeaderQmlUrl()
{
    if (!m_pDialogData)
        return false;
    m_pDialogData->SetHeaderQmlUrl(HeaderQmlUrl(m_bRedesigned));
    return true;
}

bool CommonHandlerQMLDialog::SetBodyQmlUrl()
{
    if (!m_pDialogData)
        return false;
    m_pDialogData->SetBodyQmlUrl(BodyQmlUrl(m_bRedesigned));
    return true;
}

bool CommonHandlerQMLDialog::SetFooterQmlUrl()
{
    if (!m_pDialogData)
        return false;
    m_pDialogData->SetFooterQmlUrl(FooterQmlUrl(m_bRedesigned));
    return true;
}

void CommonHandlerQMLDialog::slotHeaderLoaderLoaded()
{
    LoadHeader();
}

void CommonHandlerQMLDialog::slotBodyLoaderLoaded()
{
    LoadBody();
}

void CommonHandlerQMLDialog::slotFooterLoaderLoaded()
{
    LoadFooter();
}

void CommonHandlerQMLDialog::LoadHeader()
{
    if (!m_pHeaderItem)
        return;
    m_pHeaderData = m_pHeaderItem->findChild<CPokerDialogDataHeader*>(QStringLiteral("pokerDialogDataHeader"));
    if (!m_pHeaderData)
        return;
    connect(m_pHeaderData, &CPokerDialogDataHeader::signalCloseButtonClicked, this,
            &CommonHandlerQMLDialog::slotCloseButtonClicked, Qt::UniqueConnection);
    m_pHeaderData->SetCloseButtonVisible(m_bCloseButtonShown);
    m_pHeaderData->SetSeparatorVisible(true);
}

void CommonHandlerQMLDialog::LoadBody()
{
    if (!m_pBodyItem)
        return;
    m_pBodyData = m_pBodyItem->findChild<CPokerDialogDataBody*>(QStringLiteral("pokerDialogDataBody"));
    if (!m_pBodyData)
        return;
    // The body QML translates the text id.
    m_pBodyData->SetBodyText(QString::fromStdString(m_sTextId));
    m_pBodyData->SetIcon(m_iIcon);
}

void CommonHandlerQMLDialog::LoadFooter()
{
    if (!m_pFooterItem)
        return;
    m_pFooterData = m_pFooterItem->findChild<CPokerDialogDataFooter*>(QStringLiteral("pokerDialogDataFooter"));
    if (!m_pFooterData)
        return;
    connect(m_pFooterData, &CPokerDialogDataFooter::signalButtonClicked, this, &CommonHandlerQMLDialog::slotButtonClicked,
            Qt::UniqueConnection);
    m_pFooterData->SetSeparatorVisible(true);
    CreateFooterButtonsOrder();
    if (m_iButtons != 0) {
        m_pFooterData->SetButtonsVisible(true);
        SetFootersButtons(m_iButtons);
    }
}

void CommonHandlerQMLDialog::CreateFooterButtonsOrder()
{
    m_vecButtonOrder = FooterButtonsOrder();
}

void CommonHandlerQMLDialog::SetFootersButtons(int buttons)
{
    if (!m_pFooterData)
        return;
    if (m_iCallToActionButton == 0)
        m_iCallToActionButton = CallToActionFor(buttons);
    CPokerDialogButtonsModel* model = m_pFooterData->GetButtonsModel();
    for (int button : m_vecButtonOrder) {
        if ((buttons & button) == 0)
            continue;
        CPokerDialogButtonData data;
        data.SetButtonId(button);
        data.SetButtonText(QString::fromStdString(GetButtonText(button)));
        data.SetCallToAction(button == m_iCallToActionButton);
        model->append(data);
    }
}

void CommonHandlerQMLDialog::slotButtonClicked(int button)
{
    Answer(button);
}

void CommonHandlerQMLDialog::slotCloseButtonClicked()
{
    Answer(EPDB_CANCEL);
}

void CommonHandlerQMLDialog::slotCallToActionKeyPressed()
{
    Answer(m_iCallToActionButton);
}

void CommonHandlerQMLDialog::slotWindowClosing()
{
    Answer(EPDB_CANCEL);
}

void CommonHandlerQMLDialog::Answer(int result)
{
    if (m_bAnswered)
        return;
    m_bAnswered = true;
    ProcessDialogResult(result);
}

void CommonHandlerQMLDialog::ProcessDialogResult(int)
{
    m_bAnswered = true;
    Hide();
    Destroy();
}

void CommonHandlerQMLDialog::Hide()
{
    if (m_pWindow)
        m_pWindow->hide();
}

void CommonHandlerQMLDialog::closeEvent(QCloseEvent* event)
{
    m_bAnswered = true;
    Hide();
    Destroy();
    if (event)
        event->ignore();
}

void CommonHandlerQMLDialog::Destroy()
{
    // An engine of our own stays with us until our deletion; the window it
    // made is deleted first.
    if (m_pEngine && m_pEngine->parent() != this)
        m_pEngine = nullptr;
    m_pDialogData = nullptr;
    m_pHeaderItem = nullptr;
    m_pBodyItem = nullptr;
    m_pFooterItem = nullptr;
    m_pHeaderData = nullptr;
    m_pBodyData = nullptr;
    m_pFooterData = nullptr;
    emit signalSetHeaderLoaderActive(false);
    emit signalSetBodyLoaderActive(false);
    emit signalSetFooterLoaderActive(false);
    if (m_pWindow)
        m_pWindow->deleteLater();
    deleteLater();
}
