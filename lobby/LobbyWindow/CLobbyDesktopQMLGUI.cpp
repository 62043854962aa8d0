#include "lobby/LobbyWindow/CLobbyDesktopQMLGUI.h"

#include "lobby/Frame/LobbyFrameQmlTypes.h"
#include "lobby/Frame/Root/CLobbyData.h"
#include "lobby/LobbyBase/CLobbyBaseData.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMetaMethod>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QThread>
#include <QTimer>

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Core/CPokerSharedReadData.h"
#include "PokerCommon/Core/RIraviObject.h"
#include "PokerCommon/Helpers/SessionTime.h"
#include "PokerCommon/Logging/Log.h"
#include "lobby/LobbyWindow/ConnectedTime.h"
#include "lobby/QmlTypes/PokerQmlTypes.h"
#include "notifications/LobbyWindow/CLobbyExitbtnClickedNotification.h"
#include "notifications/LobbyWindow/CPokerGuiInitNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "notifications/ModuleTree/CPokerReadModuleGeometry.h"
#include "notifications/ModuleTree/CPokerReadModuleRoot.h"

namespace {

constexpr int kLobbyExitId = 53;

class CMainLobbyCreateEvent : public QEvent
{
public:
    explicit CMainLobbyCreateEvent(QTimer* timer)
        : QEvent(QEvent::Type(CLobbyDesktopQMLGUI::E_CREATE)), m_pTimer(timer)
    {
    }
    // The timer's owner may end before the event is handled.
    QPointer<QTimer> m_pTimer;
};

bool HasSignal(const QObject* object, const char* signature)
{
    return object && object->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signature)) >= 0;
}

// Calls a one-text setter of a data object, C++ (QString) or QML (QVariant).
bool CallSetter(QObject* object, const char* name, const QString& value)
{
    if (!object)
        return false;
    const QMetaObject* meta = object->metaObject();
    if (meta->indexOfMethod(QMetaObject::normalizedSignature((std::string(name) + "(QString)").c_str())) >= 0)
        return QMetaObject::invokeMethod(object, name, Q_ARG(QString, value));
    if (meta->indexOfMethod(QMetaObject::normalizedSignature((std::string(name) + "(QVariant)").c_str())) >= 0)
        return QMetaObject::invokeMethod(object, name, Q_ARG(QVariant, QVariant(value)));
    return false;
}

int ReadDataId(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    const auto* read = dynamic_cast<const RIraviReadData*>(p.get());
    return read ? int(read->GetReadDataID()) : -1;
}

} // namespace

CLobbyDesktopQMLGUI::CLobbyDesktopQMLGUI(RIraviCommandObject* lobby)
    : m_pLobby(lobby), m_windowUrl(QStringLiteral("qrc:/qml/LobbyWindow.qml"))
{
    PokerConfig* config = getPokerConfigInstance();
    m_bCasinoButtonAlignRight = config && config->GetValueAsBool("main_menu_casinobtn_align_right", false);
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
}

CLobbyDesktopQMLGUI::~CLobbyDesktopQMLGUI()
{
    m_pQmlEngine = nullptr;
}

void CLobbyDesktopQMLGUI::ToLobby(CPokerSharedPointer<RIraviShareCommunication> p)
{
    std::lock_guard<std::recursive_mutex> lock(m_lobbyMutex);
    if (m_pLobby)
        m_pLobby->Command(p, false);
}

void CLobbyDesktopQMLGUI::Detach()
{
    std::lock_guard<std::recursive_mutex> lock(m_lobbyMutex);
    m_pLobby = nullptr;
}

void CLobbyDesktopQMLGUI::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    if (!p)
        return;
    const int readId = ReadDataId(p);
    if (readId == EPRD_MODULE_ROOT) {
        if (auto* root = dynamic_cast<CPokerReadModuleRoot*>(p.get())) {
            std::lock_guard<std::mutex> lock(m_sharedMutex);
            root->SetRoot(m_pSharedRoot);
            root->SetMainLobbyDataRoot(m_pSharedLobbyData);
        }
        return;
    }
    if (readId == EPRD_MODULE_GEOMETRY) {
        if (auto* geometry = dynamic_cast<CPokerReadModuleGeometry*>(p.get())) {
            std::lock_guard<std::mutex> lock(m_sharedMutex);
            geometry->SetPosition(pokerPoint_t{m_geometry.x(), m_geometry.y()});
            geometry->SetSize(pokerSize_t{m_geometry.width(), m_geometry.height()});
        }
        return;
    }
    switch (int(PokerNotificationId(p))) {
    case EPN_CREATE_MODULE:
        if (auto* create = dynamic_cast<CPokerCreateModuleNotification*>(p.get())) {
            m_pQmlEngine = create->GetGuiEngine();
            QCoreApplication::postEvent(this, new CMainLobbyCreateEvent(create->GetQtCommonTimer()));
        }
        break;
    case EPN_DESTROY_MODULE:
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: DESTROY_MODULE\n", "Command");
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(E_DESTROY)));
        break;
    case EPN_SHOW_MODULE:
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(E_SHOW)));
        break;
    case EPN_MAIN_LOBBY_FOCUS:
    case 189:
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(E_FOCUS)));
        break;
    case EPN_HIDE_MODULE:
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: HIDE_MODULE\n", "Command");
        if (QThread::currentThread() == thread()) {
            // Asked on the GUI thread itself (the stop): waiting would stall it.
            Hide();
            break;
        }
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(E_HIDE)));
        // Bounded: a GUI thread that no longer runs events must not hold the stop.
        m_guiDoneEvent.Wait(m_uiHideWaitMs);
        break;
    default:
        break;
    }
}

void CLobbyDesktopQMLGUI::customEvent(QEvent* event)
{
    switch (int(event->type())) {
    case E_CREATE: {
        auto* create = static_cast<CMainLobbyCreateEvent*>(event);
        if (!m_pCommonTimer && create->m_pTimer)
            m_pCommonTimer = create->m_pTimer;
        OnCreate();
        break;
    }
    case E_HIDE:
        Hide();
        m_guiDoneEvent.Set();
        break;
    case E_FOCUS:
    case E_SHOW:
        Show();
        break;
    case E_DESTROY:
        Destroy();
        break;
    default:
        QObject::customEvent(event);
        break;
    }
}

void CLobbyDesktopQMLGUI::OnCreate()
{
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: ENTER\n", "OnCreate");
    registerTypes();
    // The lobby tree makes its own frame data objects from these types.
    RegisterLobbyFrameQmlTypes();
    if (m_pQmlEngine && m_pQmlEngine->rootContext()) {
        m_pQmlEngine->rootContext()->setContextProperty(QStringLiteral("isMacOS"), true);
        m_pQmlEngine->rootContext()->setContextProperty(QStringLiteral("isLobbyRedesign"), false);
    }
    if (m_pLobbyWindow)
        return;
    QObject* object = nullptr;
    if (m_pQmlEngine) {
        QQmlComponent component(m_pQmlEngine, m_windowUrl);
        if (component.isReady())
            object = component.create();
        else
            Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_ERR, "Lobby create errors: %s\n",
                component.errorString().toUtf8().constData());
    }
    m_pLobbyWindow = qobject_cast<QQuickWindow*>(object);
    if (!m_pLobbyWindow) {
        delete object;
        // Without a window the lobby still has to take in what the server
        // sends, or its queue would only grow.
        ToLobby(CPokerSharedPointer<RIraviShareCommunication>(
            CPokerGuiInitNotification::Construct(EPN_GUI_INITIALIZED, EPM_UNKNOWN, 0)));
        return;
    }
    QQuickWindow* window = m_pLobbyWindow;
    if (HasSignal(window, "signalCloseLobbyWindow()"))
        connect(window, SIGNAL(signalCloseLobbyWindow()), this, SLOT(slotCloseButtonClicked()));
    m_pLobbyData = window->findChild<QObject*>(QStringLiteral("lobbyData"));
    if (auto* lobbyData = qobject_cast<CLobbyData*>(m_pLobbyData))
        lobbyData->SetRightAlignedMenuActive(m_bCasinoButtonAlignRight);
    PokerConfig* config = getPokerConfigInstance();
    const std::string title = config ? config->GetValue("ornivo.release.ProductName") : std::string();
    if (!title.empty())
        window->setTitle(QString::fromStdString(title));
    window->setIcon(QIcon(QStringLiteral(":/Images/Common/icon-client.ico")));
    m_pLobbyContentItem = window->findChild<QObject*>(QStringLiteral("lobbyContentItem"));
    m_pLobbyFooterData = window->findChild<QObject*>(QStringLiteral("lobbyFooterData"));
    if (m_pCommonTimer)
        connect(m_pCommonTimer, &QTimer::timeout, this, &CLobbyDesktopQMLGUI::slotTimeTick);
    connect(window, &QWindow::xChanged, this, &CLobbyDesktopQMLGUI::RememberGeometry);
    connect(window, &QWindow::yChanged, this, &CLobbyDesktopQMLGUI::RememberGeometry);
    connect(window, &QWindow::widthChanged, this, &CLobbyDesktopQMLGUI::RememberGeometry);
    connect(window, &QWindow::heightChanged, this, &CLobbyDesktopQMLGUI::RememberGeometry);
    {
        std::lock_guard<std::mutex> lock(m_sharedMutex);
        m_pSharedRoot = window;
        m_pSharedLobbyData = m_pLobbyData;
    }
    RememberGeometry();

    InitLobbyHeader();
    InitLobbyModules();
    ToLobby(CPokerSharedPointer<RIraviShareCommunication>(
        CPokerGuiInitNotification::Construct(EPN_GUI_INITIALIZED, EPM_UNKNOWN, 0)));
}

void CLobbyDesktopQMLGUI::InitLobbyHeader()
{
    CPokerSharedPointer<CPokerCreateModuleNotification> create(
        CPokerCreateModuleNotification::Construct(EPN_CREATE_MODULE, EPokerModules(kLobbyHeaderModule), 0));
    create->SetGuiRoot(m_pLobbyWindow);
    create->SetGuiEngine(qobject_cast<QQmlApplicationEngine*>(m_pQmlEngine));
    ToLobby(create);
}

int CLobbyDesktopQMLGUI::ChooseFirstModule(const std::vector<int>& menuModules)
{
    auto neverFirst = [](int type) { return type == 13 || type == 16 || type == 29; };
    if (menuModules.empty())
        return -1;
    if (menuModules.size() == 1)
        return neverFirst(menuModules[0]) ? -1 : menuModules[0];
    size_t start = 0;
    const int first = menuModules[0];
    if (neverFirst(first) || first == 14 || first == 144)
        start = 1;
    for (size_t i = start; i < menuModules.size(); ++i) {
        if (!neverFirst(menuModules[i]))
            return menuModules[i];
    }
    return -1;
}

void CLobbyDesktopQMLGUI::InitLobbyModules()
{
    m_pMainMenuModel = m_pLobbyWindow->findChild<QObject*>(QStringLiteral("mainMenuModel"));
    m_pLobbyModulesContainer = m_pLobbyWindow->findChild<QQuickItem*>(QStringLiteral("lobbyModulesContainer"));
}

QObject* CLobbyDesktopQMLGUI::GetRootObject(EPokerModules module) const
{
    switch (int(module)) {
    case 136:
    case 2014:
    case 2128:
    case 2142:
    case 2144:
    case 2153:
        return m_pLobbyContentItem;
    default:
        return m_pLobbyWindow;
    }
}

void CLobbyDesktopQMLGUI::RememberGeometry()
{
    if (!m_pLobbyWindow)
        return;
    std::lock_guard<std::mutex> lock(m_sharedMutex);
    m_geometry = m_pLobbyWindow->geometry();
}

void CLobbyDesktopQMLGUI::Show()
{
    if (!m_pLobbyWindow)
        return;
    m_pLobbyWindow->showNormal();
    m_pLobbyWindow->requestActivate();
    m_pLobbyWindow->raise();
}

void CLobbyDesktopQMLGUI::Hide()
{
    if (m_pLobbyWindow)
        m_pLobbyWindow->hide();
    if (m_pCommonTimer)
        m_pCommonTimer->disconnect(this);
    m_pCommonTimer = nullptr;
}

void CLobbyDesktopQMLGUI::Destroy()
{
    m_pLobbyContentItem = nullptr;
    m_pLobbyData = nullptr;
    m_pLobbyFooterData = nullptr;
    m_pMainMenuModel = nullptr;
    m_pLobbyModulesContainer = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_sharedMutex);
        m_pSharedRoot = nullptr;
        m_pSharedLobbyData = nullptr;
    }
    if (m_pLobbyWindow)
        m_pLobbyWindow->deleteLater();
    m_pLobbyWindow = nullptr;
}

void CLobbyDesktopQMLGUI::slotTimeTick()
{
    if (!m_pLobbyFooterData)
        return;
    PokerConfig* config = getPokerConfigInstance();
    const std::string format = config ? config->GetValueFromNode("dateTimeFormat", "hoursToSeconds") : std::string();
    const QString text = ConnectedTime::Format(GetConnectedTime(), format);
    // The frame's footer has a plain setter; a footer written in QML has an invokable one.
    if (auto* footer = qobject_cast<CLobbyBaseFooterData*>(m_pLobbyFooterData))
        footer->SetConnectedTimer(text);
    else
        CallSetter(m_pLobbyFooterData, "SetConnectedTimer", text);
}

void CLobbyDesktopQMLGUI::slotCloseButtonClicked()
{
    ToLobby(CPokerSharedPointer<RIraviShareCommunication>(
        CLobbyExitbtnClickedNotification::Construct(EPokerNotifications(kLobbyExitId), EPM_UNKNOWN, 0)));
}
