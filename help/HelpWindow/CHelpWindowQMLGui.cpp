#include "help/HelpWindow/CHelpWindowQMLGui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QtQml>

#include "PokerCommon/Application/ExternalUrl.h"
#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Core/RIraviObject.h"
#include "PokerCommon/Logging/Log.h"
#include "help/HelpWindow/CHelpData.h"
#include "notifications/ModuleTree/CCloseModuleNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "platform/ResourcesDir.h"

namespace {

class CLanguageChangeEvent : public QEvent
{
public:
    explicit CLanguageChangeEvent(QString language)
        : QEvent(QEvent::Type(CHelpWindowQMLGui::E_LANGUAGE)), m_sLanguage(std::move(language))
    {
    }
    QString m_sLanguage;
};

class CSetDisabledServicesEvent : public QEvent
{
public:
    explicit CSetDisabledServicesEvent(bool sixPlus)
        : QEvent(QEvent::Type(CHelpWindowQMLGui::E_DISABLED_SERVICES)), m_bSixPlusActivated(sixPlus)
    {
    }
    bool m_bSixPlusActivated;
};

void Post(QObject* receiver, QEvent* event)
{
    QCoreApplication::postEvent(receiver, event);
}

} // namespace

CHelpWindowQMLGui::CHelpWindowQMLGui(RIraviCommandObject* owner)
    : m_pOwner(owner), m_sHelpRoot(PokerPlatform::ResourcesDir() + QStringLiteral("/qml/"))
{
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
}

CHelpWindowQMLGui::~CHelpWindowQMLGui()
{
    if (m_pWindow)
        delete m_pWindow.data();
}

void CHelpWindowQMLGui::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    switch (int(PokerNotificationId(p))) {
    case EPN_CREATE_MODULE:
        if (auto* create = dynamic_cast<CPokerCreateModuleNotification*>(p.get())) {
            m_pEngine = create->GetGuiEngine();
            PostLanguage(QString::fromStdString(create->GetCreateData("m_sLng")));
            Post(this, new QEvent(QEvent::Type(E_CREATE)));
        }
        break;
    case EPN_DESTROY_MODULE:
        Post(this, new QEvent(QEvent::Type(E_DESTROY)));
        break;
    case EPN_SHOW_MODULE:
        Post(this, new QEvent(QEvent::Type(E_SHOW)));
        break;
    case EPN_HIDE_MODULE:
        Post(this, new QEvent(QEvent::Type(E_HIDE)));
        break;
    default:
        break;
    }
}

void CHelpWindowQMLGui::PostLanguage(const QString& language)
{
    Post(this, new CLanguageChangeEvent(language));
}

void CHelpWindowQMLGui::PostSixPlusActivated(bool activated)
{
    Post(this, new CSetDisabledServicesEvent(activated));
}

void CHelpWindowQMLGui::Delete()
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_ownerMutex);
        m_pOwner = nullptr;
    }
    deleteLater();
}

void CHelpWindowQMLGui::customEvent(QEvent* event)
{
    switch (int(event->type())) {
    case E_CREATE:
        Create();
        break;
    case E_HIDE:
        if (m_pWindow)
            m_pWindow->hide();
        break;
    case E_SHOW:
        if (m_pWindow) {
            m_pWindow->showNormal();
            m_pWindow->raise();
        }
        break;
    case E_DESTROY:
        m_pHelpData = nullptr;
        if (m_pWindow)
            m_pWindow->deleteLater();
        m_pWindow = nullptr;
        break;
    case E_LANGUAGE:
        m_sLanguage = HelpMenu::SafeLanguage(static_cast<CLanguageChangeEvent*>(event)->m_sLanguage);
        SetHelpItems();
        break;
    case E_DISABLED_SERVICES:
        m_bSixPlusActivated = static_cast<CSetDisabledServicesEvent*>(event)->m_bSixPlusActivated;
        SelectItemByIndex(kSixPlusSelectIndex);
        break;
    default:
        QObject::customEvent(event);
        break;
    }
}

void CHelpWindowQMLGui::Create()
{
    qmlRegisterType<CHelpData>("HelpData", 1, 0, "HelpData");
    if (m_pWindow || !m_pEngine)
        return;
    PokerConfig* config = getPokerConfigInstance();
    const bool redesign = config && config->GetValueAsBool("lobby.redesign", false);
    QQmlComponent component(m_pEngine, QUrl(redesign ? QStringLiteral("qrc:/qml_redesign/Help/HelpWindow.qml")
                                                     : QStringLiteral("qrc:/qml/Help/MacOSHelpWindow.qml")));
    if (!component.isReady()) {
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "Help create errors: %s\n", component.errorString().toUtf8().constData());
        return;
    }
    QObject* object = component.create();
    auto* window = qobject_cast<QQuickWindow*>(object);
    if (!window) {
        delete object;
        return;
    }
    m_pWindow = window;
    window->setFlags(window->flags() | Qt::FramelessWindowHint);
    connect(window, SIGNAL(signalCloseHelpWindow()), this, SLOT(slotCloseButtonClicked()));
    window->setIcon(QIcon(QStringLiteral(":/Images/Common/icon-client.ico")));

    m_pHelpData = window->findChild<CHelpData*>(QStringLiteral("helpData"));
    if (!m_pHelpData)
        return;
    connect(m_pHelpData, &CHelpData::signalHelpMenuItemClicked, this, &CHelpWindowQMLGui::slotHelpMenuItemClicked);
    connect(m_pHelpData, &CHelpData::signalNavigationRequest, this, &CHelpWindowQMLGui::slotNavigationRequest);
    SetHelpItems();
    // The module answers with the six-plus state.
    ReportToOwner(CPokerSharedPointer<RIraviShareCommunication>(
        CPokerCreateModuleNotification::Construct(EPN_CREATE_MODULE, EPM_HELP_WINDOW, 0)));
}

void CHelpWindowQMLGui::SetHelpItems()
{
    m_menu = HelpMenu::ReadMenu(HelpMenu::MenuFilePath(m_sHelpRoot, m_sLanguage));
    if (m_menu.empty() || !m_pHelpData)
        return;
    m_pHelpData->SetMenuItems(HelpMenu::ToMenuItems(m_menu));
    const int selected = m_pHelpData->GetSelectedIndex();
    SelectItemByIndex(selected != -1 ? selected : m_menu.begin()->first);
}

void CHelpWindowQMLGui::SelectItemByIndex(int index)
{
    if (index == -1 || !m_pHelpData)
        return;
    const SHelpMenuItem* item = HelpMenu::FindByIndex(m_menu, index);
    const QUrl url = item ? HelpMenu::PageUrl(m_sHelpRoot, m_sLanguage, item->m_sUrl, m_bSixPlusActivated) : QUrl();
    m_pHelpData->SetSelectedURL(url);
    m_pHelpData->SetSelectedIndex(index);
    ShowPage(url);
}

void CHelpWindowQMLGui::SelectItemByURL(const QString& url)
{
    if (!m_pHelpData)
        return;
    // "file:/x", "file:///x" and "/x" name the same page.
    QString requestText = url;
    if (requestText.startsWith(QStringLiteral("file:")))
        requestText.remove(0, 5);
    while (requestText.startsWith(QStringLiteral("//")))
        requestText.remove(0, 1);
    const QUrl request(requestText);
    const bool hideSixPlus = url.contains(QStringLiteral("disabled_help_items=6plus"));
    auto matches = [&](const SHelpMenuItem& item) {
        QString candidate = m_sHelpRoot + m_sLanguage + QLatin1Char('/') + QString::fromStdString(item.m_sUrl);
        if (hideSixPlus && !candidate.contains(QStringLiteral("disabled_help_items=6plus")))
            candidate += (candidate.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) +
                         QStringLiteral("disabled_help_items=6plus");
        return QUrl(candidate) == request;
    };
    const SHelpMenuItem* found = nullptr;
    for (const auto& [index, top] : m_menu) {
        if (matches(top)) {
            found = &top;
            break;
        }
        for (const SHelpMenuItem& child : top.m_vecChildren) {
            if (matches(child)) {
                found = &child;
                break;
            }
        }
        if (found)
            break;
    }
    if (!found)
        return;
    const QUrl address = HelpMenu::PageUrl(m_sHelpRoot, m_sLanguage, found->m_sUrl, m_bSixPlusActivated);
    m_pHelpData->SetSelectedIndex(found->m_iIndex);
    if (!address.isEmpty()) {
        m_pHelpData->SetSelectedURL(address);
        ShowPage(address);
    }
}

void CHelpWindowQMLGui::ShowPage(const QUrl& url)
{
    // Only pages of the help folder are read; the view shows them as rich text.
    QString text;
    const QString path = QDir::cleanPath(url.toLocalFile());
    const QString root = QDir::cleanPath(m_sHelpRoot);
    if (url.isLocalFile() && path.startsWith(root + QLatin1Char('/'))) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            text = QString::fromUtf8(file.readAll());
    }
    m_pHelpData->SetPageText(text);
}

void CHelpWindowQMLGui::slotCloseButtonClicked()
{
    ReportToOwner(CPokerSharedPointer<RIraviShareCommunication>(
        CCloseModuleNotification::Construct(EPN_CLOSE_MODULE, EPM_HELP_WINDOW, 0)));
}

void CHelpWindowQMLGui::slotHelpMenuItemClicked(int iIndex)
{
    SelectItemByIndex(iIndex);
}

void CHelpWindowQMLGui::slotNavigationRequest(QString sNavigationURL)
{
    if (sNavigationURL.contains(QStringLiteral("http://")) || sNavigationURL.contains(QStringLiteral("//www."))) {
        OpenURLExt(sNavigationURL.toStdString());
        return;
    }
    SelectItemByURL(sNavigationURL);
}

void CHelpWindowQMLGui::ReportToOwner(CPokerSharedPointer<RIraviShareCommunication> p)
{
    std::lock_guard<std::recursive_mutex> lock(m_ownerMutex);
    if (m_pOwner)
        m_pOwner->Command(p, false);
}
