#include "dialogs/DialogFramework/CPokerWidgetDialogGui.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "dialogs/DialogFramework/DialogAutomation.h"
#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Logging/Log.h"
#include "dialogs/DialogFramework/DialogButtons.h"
#include "dialogs/DialogManager/EPokerDialogButtons.h"
#include "lobby/DialogData/CPokerDialogData.h"
#include "lobby/DialogData/CPokerDialogDataBody.h"
#include "lobby/DialogData/CPokerDialogDataFooter.h"
#include "lobby/DialogData/CPokerDialogDataHeader.h"
#include "lobby/QmlTypes/PokerQmlTypes.h"
#include "notifications/Dialogs/CDialogAnswerNotification.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CPokerDialogCloseNotification.h"
#include "notifications/Dialogs/CPokerDialogIsVisibleNotification.h"
#include "notifications/Dialogs/CPokerDialogResultNotification.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <QVariantMap>

namespace {

std::atomic<int> s_iTickMs{1000};

int IdOf(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    auto* n = dynamic_cast<RIraviNotification*>(p.get());
    return n ? int(n->GetNotificationID()) : -1;
}

void Post(QObject* target, int type)
{
    QCoreApplication::postEvent(target, new QEvent(QEvent::Type(type)));
}

} // namespace

void CPokerWidgetDialogGui::SetTickIntervalMs(int ms)
{
    s_iTickMs = ms;
}

int CPokerWidgetDialogGui::TickIntervalMs()
{
    return s_iTickMs;
}

CPokerWidgetDialogGui::CPokerWidgetDialogGui(RIraviCommandObject* command)
    : m_pCommand(command), m_bRedesign(getPokerConfigInstance()->GetValueAsBool("lobby.redesign", false))
{
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
}

CPokerWidgetDialogGui::~CPokerWidgetDialogGui()
{
    // The window may use an engine of ours, which goes with us.
    delete m_pWindow.data();
    DestroyWindow();
}

void CPokerWidgetDialogGui::DetachCommandObject()
{
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_pCommand = nullptr;
}

void CPokerWidgetDialogGui::SendToModule(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    if (m_bSuspended)
        return;
    std::lock_guard<std::mutex> lock(m_commandMutex);
    if (m_pCommand)
        m_pCommand->Command(p, false);
}

void CPokerWidgetDialogGui::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    switch (IdOf(p)) {
    case EPN_CREATE_POKER_DIALOG:
        if (auto* request = dynamic_cast<CCreatePokerDialogNotification*>(p.get())) {
            HandleCreatePokerDialogNotification(*request);
            Post(this, EVENT_CREATE);
        }
        break;
    case EPN_SHOW_MODULE:
        Post(this, EVENT_SHOW);
        break;
    case EPN_DIALOG_IS_VISIBLE:
        if (auto* query = dynamic_cast<CPokerDialogIsVisibleNotification*>(p.get()))
            query->SetVisible(m_bShown);
        break;
    case EPN_HIDE_MODULE:
        // From now on no result or close leaves the dialog.
        m_bSuspended = true;
        Post(this, EVENT_SUSPEND);
        break;
    case EPN_DESTROY_MODULE:
        // The module is going: cut the way back at once instead of making
        // the module's thread wait for the GUI thread, which may itself be
        // waiting for that thread.
        m_bSuspended = true;
        DetachCommandObject();
        Post(this, EVENT_DESTROY);
        break;
    default:
        break;
    }
}

void CPokerWidgetDialogGui::HandleCreatePokerDialogNotification(const CCreatePokerDialogNotification& request)
{
    m_mapResultParams = request.GetDialogParams();
    m_sTitleId = request.GetDialogTitle();
    m_sTextId = request.GetDialogText();
    m_mapTags = request.GetTags();
    m_mapButtonTexts = request.GetCustomButtonsText();
    m_iButtons = request.GetButtonMask();
    m_iCallToAction = DialogButtons::CallToAction(m_iButtons, request.GetCallToActionButton());
    m_iIcon = request.GetIcon();
    m_iModality = request.GetModality();
    m_iDialogType = int(request.GetDialogId());
    m_llTimeOutLeft = request.GetTimeout();
    m_bHideTimeout = request.GetHideTimeout();
    m_bHeaderCloseButton = request.GetHeaderCloseButton();
    m_bStayOpen = request.GetStayOpenAfterBtnPressed();
    m_sAutomationData = DialogAutomation::Describe(m_mapResultParams);
    m_pEngine = static_cast<QQmlEngine*>(request.GetGuiEngine());
    m_iParentX = request.GetParentPosition().x;
    m_iParentY = request.GetParentPosition().y;
    m_iParentWidth = request.GetParentSize().width;
    m_iParentHeight = request.GetParentSize().height;
}

void CPokerWidgetDialogGui::customEvent(QEvent* event)
{
    switch (int(event->type())) {
    case EVENT_CREATE: {
        Create();
        // The module reads the client settings and tells the manager.
        CPokerSharedPointer<RIraviShareCommunication> init(
            CDialogAnswerNotification::Construct(EPN_GUI_INITIALIZED, EPM_UNKNOWN, 0));
        SendToModule(init);
        break;
    }
    case EVENT_SHOW:
        Show(true);
        break;
    case EVENT_SUSPEND:
        SuspendDialogCommunication();
        break;
    case EVENT_DESTROY:
        DestroyWindow();
        break;
    default:
        QObject::customEvent(event);
    }
}

void CPokerWidgetDialogGui::Create()
{
    if (m_pWindow)
        return;
    registerTypes();
    QQmlEngine* engine = m_pEngine;
    if (!engine) {
        m_pOwnEngine = new QQmlEngine(this);
        engine = m_pOwnEngine;
    }
    const QUrl url(m_bRedesign ? QStringLiteral("qrc:/qml_redesign/Dialogs/CommonDialog.qml")
                               : QStringLiteral("qrc:/qml/Dialogs/CommonDialog.qml"));
    QQmlComponent component(engine, url);
    if (!component.isReady()) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s Dialog window can't be created --> [%s] \n", "Create",
            component.errorString().toStdString().c_str());
        return;
    }
    QObject* object = component.create();
    m_pWindow = qobject_cast<QQuickWindow*>(object);
    if (!m_pWindow) {
        delete object;
        return;
    }
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(s_iTickMs);
    connect(m_pTimer, &QTimer::timeout, this, &CPokerWidgetDialogGui::slotTimerTriggered);

    m_pWindow->setFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_pWindow->setIcon(QIcon(QStringLiteral(":/Images/Common/icon-client.ico")));
    m_pWindow->setModality(m_iModality >= 2 ? Qt::ApplicationModal : Qt::NonModal);
    connect(m_pWindow, SIGNAL(signalCallToActionKeyPressed()), this, SLOT(slotCallToActionKeyPressed()));
    connect(this, SIGNAL(signalSetParentPointPosition(QString, int, int)), m_pWindow,
            SIGNAL(signalSetParentPointPosition(QString, int, int)));
    connect(m_pWindow, SIGNAL(closing(QQuickCloseEvent*)), this, SLOT(slotCloseButtonClicked()));

    m_pDialogData = m_pWindow->findChild<CPokerDialogData*>(QStringLiteral("pokerDialogData"));
    if (!m_pDialogData) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s Dialog window can't be created, no data found --> [%s] \n",
            "Create", "");
        return;
    }
    m_pDialogData->SetAutomationData(m_sAutomationData);
    if (m_bRedesign) {
        m_pDialogData->SetBackgroundImageUrl(QUrl(QStringLiteral("qrc:/Redesign/Dialogs/dialog-standart-bg")));
        m_pDialogData->SetBackgroundBorderUrl(QUrl(QStringLiteral("qrc:/qml_redesign/Dialogs/CommonDialogBackgroundBorder.qml")));
        m_pDialogData->SetBackgroundUrl(QUrl(QStringLiteral("qrc:/qml_redesign/Dialogs/CommonDialogBackground.qml")));
    } else {
        m_pDialogData->SetBackgroundUrl(QUrl(QStringLiteral("qrc:/qml/Dialogs/CommonDialogDialogBackgroundModern.qml")));
        m_pDialogData->SetBackgroundBorderUrl(QUrl(QStringLiteral("qrc:/qml/Dialogs/CommonDialogBackgroundBorderModern.qml")));
    }

    CreatePart(&CPokerWidgetDialogGui::SetHeaderQmlUrl, "commonDialogHeader", m_pHeaderItem,
               SIGNAL(signalSetHeaderLoaderActive(bool)), SLOT(slotHeaderLoaderLoaded()));
    CreatePart(&CPokerWidgetDialogGui::SetBodyQmlUrl, "commonDialogBody", m_pBodyItem,
               SIGNAL(signalSetBodyLoaderActive(bool)), SLOT(slotBodyLoaderLoaded()));
    CreatePart(&CPokerWidgetDialogGui::SetFooterQmlUrl, "commonDialogFooter", m_pFooterItem,
               SIGNAL(signalSetFooterLoaderActive(bool)), SLOT(slotFooterLoaderLoaded()));
    emit signalSetHeaderLoaderActive(true);
    emit signalSetBodyLoaderActive(true);
    emit signalSetFooterLoaderActive(true);

    // Centred on the parent the request names, else on the screen.
    int x = m_iParentX + m_iParentWidth / 2;
    int y = m_iParentY + m_iParentHeight / 2;
    if (m_iParentWidth <= 0 || m_iParentHeight <= 0) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            x = screen->availableGeometry().center().x();
            y = screen->availableGeometry().center().y();
        }
    }
    emit signalSetParentPointPosition(QStringLiteral("center"), x, y);
}

void CPokerWidgetDialogGui::CreatePart(bool (CPokerWidgetDialogGui::*setUrl)(), const char* itemName,
                                       QPointer<QObject>& item, const char* activateSignal, const char* loadedSlot)
{
    if (!(this->*setUrl)())
        return;
    item = m_pWindow->findChild<QObject*>(QString::fromLatin1(itemName));
    if (item) {
        connect(this, activateSignal, item, SIGNAL(signalSetLoaderActive(bool)));
        connect(item, SIGNAL(signalLoaderLoaded()), this, loadedSlot);
    }
}

bool CPokerWidgetDialogGui::SetHeaderQmlUrl()
{
    if (!m_pDialogData)
        return false;
    m_pDialogData->SetHeaderQmlUrl(QUrl(m_bRedesign ? QStringLiteral("qrc:/qml_redesign/Dialogs/CommonDialogHeader.qml")
                                                    : QStringLiteral("qrc:/qml/Dialogs/CommonDialogHeaderModern.qml")));
    return true;
}

bool CPokerWidgetDialogGui::SetBodyQmlUrl()
{
    if (!m_pDialogData)
        return false;
    m_pDialogData->SetBodyQmlUrl(QUrl(m_bRedesign ? QStringLiteral("qrc:/qml_redesign/Dialogs/CommonDialogBody.qml")
                                                  : QStringLiteral("qrc:/qml/Dialogs/CommonDialogBody.qml")));
    return true;
}

bool CPokerWidgetDialogGui::SetFooterQmlUrl()
{
    if (!m_pDialogData)
        return false;
    m_pDialogData->SetFooterQmlUrl(QUrl(m_bRedesign ? QStringLiteral("qrc:/qml_redesign/Dialogs/CommonDialogFooter.qml")
                                                    : QStringLiteral("qrc:/qml/Dialogs/CommonDialogFooterModern.qml")));
    return true;
}

void CPokerWidgetDialogGui::slotHeaderLoaderLoaded()
{
    LoadHeader();
}

void CPokerWidgetDialogGui::slotBodyLoaderLoaded()
{
    LoadBody();
}

void CPokerWidgetDialogGui::slotFooterLoaderLoaded()
{
    LoadFooter();
}

void CPokerWidgetDialogGui::LoadHeader()
{
    if (!m_pHeaderItem)
        return;
    m_pHeaderData = m_pHeaderItem->findChild<CPokerDialogDataHeader*>(QStringLiteral("pokerDialogDataHeader"));
    if (!m_pHeaderData)
        return;
    connect(m_pHeaderData, &CPokerDialogDataHeader::signalCloseButtonClicked, this,
            &CPokerWidgetDialogGui::slotCloseButtonClicked, Qt::UniqueConnection);
    m_pHeaderData->SetCloseButtonVisible(m_bHeaderCloseButton);
    m_pHeaderData->SetSeparatorVisible(true);
    m_pHeaderData->SetHeaderText(QString::fromStdString(m_sTitleId));
    m_pHeaderData->SetTimerText(QStringLiteral("table_time_left_txt"));
    m_pHeaderData->SetTimerVisible(m_llTimeOutLeft > 0 && !m_bHideTimeout);

    m_pHeaderData->SetHeaderTitleVisible(!m_sTitleId.empty());
}

void CPokerWidgetDialogGui::LoadBody()
{
    if (!m_pBodyItem)
        return;
    m_pBodyData = m_pBodyItem->findChild<CPokerDialogDataBody*>(QStringLiteral("pokerDialogDataBody"));
    if (!m_pBodyData)
        return;
    QVariantList params;
    for (const auto& [tag, value] : m_mapTags)
        params.append(QVariantMap{{QString::fromStdString(tag), QString::fromStdString(value)}});
    m_pBodyData->SetBodyTextParams(params);
    m_pBodyData->SetBodyText(QString::fromStdString(m_sTextId));
    m_pBodyData->SetIcon(m_iIcon);
}

std::string CPokerWidgetDialogGui::GetButtonText(int button) const
{
    const auto it = m_mapButtonTexts.find(button);
    if (it != m_mapButtonTexts.end() && !it->second.empty())
        return it->second;
    return DialogButtons::DefaultText(button);
}

void CPokerWidgetDialogGui::LoadFooter()
{
    if (!m_pFooterItem)
        return;
    m_pFooterData = m_pFooterItem->findChild<CPokerDialogDataFooter*>(QStringLiteral("pokerDialogDataFooter"));
    if (!m_pFooterData)
        return;
    connect(m_pFooterData, &CPokerDialogDataFooter::signalButtonClicked, this, &CPokerWidgetDialogGui::slotButtonClicked,
            Qt::UniqueConnection);
    m_pFooterData->SetSeparatorVisible(true);
    // The "don't show again" box; without a state given it starts ticked.
    const auto text = m_mapResultParams.find("m_sCheckboxText");
    if (text != m_mapResultParams.end()) {
        const auto state = m_mapResultParams.find("m_bCheckBox_State");
        m_bCheckBoxVisible = true;
        m_bCheckBoxChecked = state == m_mapResultParams.end() || state->second == "true";
        connect(m_pFooterData, &CPokerDialogDataFooter::signalCheckBoxChecked, this,
                &CPokerWidgetDialogGui::slotCheckBoxChecked, Qt::UniqueConnection);
        m_pFooterData->SetCheckBoxText(QString::fromStdString(text->second));
        m_pFooterData->SetCheckBoxChecked(m_bCheckBoxChecked);
        m_pFooterData->SetCheckBoxVisible(true);
    }
    if (m_iButtons == 0)
        return;
    m_pFooterData->SetButtonsVisible(true);
    CPokerDialogButtonsModel* model = m_pFooterData->GetButtonsModel();
    model->clear();
    const std::vector<int> buttons = DialogButtons::Layout(m_iButtons, m_iCallToAction);
    // The left button: quick deposit, else the cashier.
    for (int left : DialogButtons::LeftButtonOrder()) {
        if (m_iButtons & left) {
            m_pFooterData->SetLeftButtonId(left);
            m_pFooterData->SetLeftButtonText(QString::fromStdString(GetButtonText(left)));
            m_pFooterData->SetLeftButtonVisible(true);
            break;
        }
    }
    for (int button : buttons) {
        CPokerDialogButtonData data;
        data.SetButtonId(button);
        data.SetButtonText(QString::fromStdString(GetButtonText(button)));
        data.SetCallToAction(button == m_iCallToAction);
        data.SetAutomationData(QString::fromStdString(DialogButtons::AutomationName(button)));
        model->append(data);
    }
}

void CPokerWidgetDialogGui::Show(bool start)
{
    if (!m_pWindow)
        return;
    if (start && !m_bShown && m_llTimeOutLeft > 0 && m_pTimer) {
        if (m_pHeaderData) {
            m_pHeaderData->StartTimerAnimation(int(m_llTimeOutLeft));
            m_pHeaderData->SetTimeOutLeft(int(m_llTimeOutLeft));
        }
        SetTimeOutLeft(m_llTimeOutLeft);
        m_pTimer->start();
    }
    m_bShown = true;
    m_pWindow->showNormal();
    m_pWindow->requestActivate();
    m_pWindow->raise();
    if (m_pDialogData)
        m_pDialogData->SetOpacity(1);
}

void CPokerWidgetDialogGui::slotTimerTriggered()
{
    if (m_llTimeOutLeft > 0)
        --m_llTimeOutLeft;
    if (m_pHeaderData)
        m_pHeaderData->SetTimeOutLeft(int(m_llTimeOutLeft));
    SetTimeOutLeft(m_llTimeOutLeft);
    if (m_llTimeOutLeft > 0)
        return;
    m_pTimer->stop();
    HandleDialogTimeout();
}

void CPokerWidgetDialogGui::HandleDialogTimeout()
{
    ProcessDialogResult(EPDB_CANCEL);
}

void CPokerWidgetDialogGui::slotButtonClicked(int button)
{
    ProcessButtonClicked(button);
}

void CPokerWidgetDialogGui::slotCloseButtonClicked()
{
    if (m_bClosing)
        return;
    ProcessDialogResult(EPDB_CANCEL);
}

void CPokerWidgetDialogGui::slotCallToActionKeyPressed()
{
    if (m_iCallToAction == 0)
        return;
    if (m_pFooterData && !m_pFooterData->GetButtonState(m_iCallToAction))
        return;
    ProcessButtonClicked(m_iCallToAction);
}

void CPokerWidgetDialogGui::ProcessButtonClicked(int button)
{
    if (VerifyContent())
        ProcessDialogResult(button);
    else
        ProcessDialogResultError(button);
}

void CPokerWidgetDialogGui::ProcessDialogResult(int button)
{
    if (m_bClosing)
        return;
    if (button == EPDB_CASHIER || button == EPDB_QUICK_DEPOSIT) {
        // The cashier and the quick deposit open beside the dialog, which stays.
        CPokerSharedPointer<RIraviShareCommunication> open(CDialogAnswerNotification::Construct(
            button == EPDB_CASHIER ? EPokerNotifications(141) : EPokerNotifications(501), EPM_UNKNOWN, 0));
        SendToModule(open);
        return;
    }
    if (m_pTimer)
        m_pTimer->stop();
    CPokerSharedPointer<CPokerDialogResultNotification> result(
        CPokerDialogResultNotification::Construct(EPN_DIALOG_RESULT, EPM_UNKNOWN, 0));
    result->SetButtonMask(button);
    result->SetDialogId(m_iDialogType);
    result->SetDialogParams(ResultParams(button));
    SendToModule(result);
    if (!m_bStayOpen)
        ExitDialog();
}

CPokerWidgetDialogGui::TParams CPokerWidgetDialogGui::ResultParams(int) const
{
    TParams params = m_mapResultParams;
    if (m_bCheckBoxVisible)
        params["m_bChecked"] = m_bCheckBoxChecked ? "true" : "false";
    return params;
}

void CPokerWidgetDialogGui::slotCheckBoxChecked(bool checked)
{
    m_bCheckBoxChecked = checked;
    if (m_pFooterData)
        m_pFooterData->SetCheckBoxChecked(checked);
}

void CPokerWidgetDialogGui::ExitDialog()
{
    if (m_bClosing)
        return;
    m_bClosing = true;
    if (m_pWindow)
        m_pWindow->hide();
    CPokerSharedPointer<CPokerDialogCloseNotification> close(
        CPokerDialogCloseNotification::Construct(EPN_DIALOG_CLOSE, EPM_UNKNOWN, 0));
    close->SetDialogId(m_iDialogType);
    SendToModule(close);
}

void CPokerWidgetDialogGui::SuspendDialogCommunication()
{
    m_bSuspended = true;
    if (m_pTimer)
        m_pTimer->stop();
    m_pDialogData = nullptr;
    m_pHeaderData = nullptr;
    m_pBodyData = nullptr;
    m_pFooterData = nullptr;
    if (m_pWindow)
        m_pWindow->hide();
    m_bShown = false;
}

void CPokerWidgetDialogGui::DestroyWindow()
{
    if (m_pTimer)
        m_pTimer->stop();
    m_bShown = false;
    m_pDialogData = nullptr;
    m_pHeaderData = nullptr;
    m_pBodyData = nullptr;
    m_pFooterData = nullptr;
    if (m_pWindow) {
        // A modal window releases its block before it goes.
        m_pWindow->hide();
        m_pWindow->setModality(Qt::NonModal);
        m_pWindow->deleteLater();
        m_pWindow = nullptr;
    }
}
