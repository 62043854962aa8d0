#include "table/TableWindow/CMainTableDesktopQMLGUI.h"

#include "PokerCommon/Application/ResourcePackages.h"
#include "PokerCommon/Logging/Log.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "notifications/ModuleTree/CPokerModule.h"
#include "notifications/Table/CPokerSetGeometryNotification.h"
#include "notifications/Session/SessionMessages.h"
#include "notifications/Table/TableWindowNotifications.h"
#include "table/Styles/CTableStyles.h"
#include "table/TableWindow/GuiHandOver.h"
#include "table/TableWindow/TableQmlTypes.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QThread>

namespace {

const char* const kTableWindowQml = "qrc:/qml/TableWindow.qml";

class CSetWindowGeometryEvent : public QEvent
{
public:
    explicit CSetWindowGeometryEvent(const QRect& rect)
        : QEvent(QEvent::Type(CMainTableDesktopQMLGUI::EVT_GEOMETRY)), m_rect(rect)
    {
    }
    QRect m_rect;
};

class CTitleEvent : public QEvent
{
public:
    explicit CTitleEvent(QString title) : QEvent(QEvent::Type(CMainTableDesktopQMLGUI::EVT_TITLE)), m_title(std::move(title)) {}
    QString m_title;
};

} // namespace

CMainTableDesktopQMLGUI::CMainTableDesktopQMLGUI(RIraviCommandObject* table, bool isTournament) : CMainTableGUI(table)
{
    m_bTournamentTable = isTournament;
}

CMainTableDesktopQMLGUI::~CMainTableDesktopQMLGUI()
{
    if (m_pWindow)
        delete m_pWindow.data();
    m_pStyles.reset();
}

void CMainTableDesktopQMLGUI::RunOnGuiAndWait(int eventType)
{
    GuiHandOver::RunAndWait(this, eventType, m_completion);
}

void CMainTableDesktopQMLGUI::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag)
{
    if (!p)
        return;
    const auto post = [this](QEvent* event) { QCoreApplication::postEvent(this, event); };
    switch (int(PokerNotificationId(p))) {
    case TableWindowIds::GetGeometry:
        if (auto* geometry = dynamic_cast<CPokerGetGeometryNotification*>(p.get())) {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_knownGeometry.isValid()) {
                geometry->SetPosition(m_knownGeometry.left(), m_knownGeometry.top());
                geometry->SetSize(m_knownGeometry.width(), m_knownGeometry.height());
            }
        }
        return;
    case TableWindowIds::SetGeometry:
        if (auto* geometry = dynamic_cast<CPokerSetGeometryNotification*>(p.get())) {
            int x = 0, y = 0, width = 0, height = 0;
            geometry->GetPosition(x, y);
            geometry->GetSize(width, height);
            Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s: Pos( %d, %d ); Size( %d, %d )\n", "Command", x, y, width,
                height);
            if (width <= 0 || height <= 0)
                return;
            bool hasWindow = false;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                hasWindow = m_knownGeometry.isValid();
                if (!hasWindow)
                    m_pendingGeometry = QRect(x, y, width, height);
            }
            if (hasWindow)
                post(new CSetWindowGeometryEvent(QRect(x, y, width, height)));
        }
        return;
    case TableWindowIds::CreateModule:
        if (auto* create = dynamic_cast<CPokerCreateModuleNotification*>(p.get())) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_pEngine = create->GetGuiEngine();
            if (create->GetModuleIdentity())
                m_llTableCode = static_cast<long long>(create->GetModuleIdentity()->m_ullModuleCode);
            m_sTableStyleType = create->GetTableStyleType();
            m_vecExternalStyleTypes = create->GetExternalTableStyleType();
            m_mapCreateData = create->GetCreateData();
            m_bLeaderboardEnabled = create->GetCreateData("isLeaderboardEnabled") == "1";
            const std::string gameType = create->GetCreateData("eTableGameType");
            if (!gameType.empty())
                m_iTableGameType = std::atoi(gameType.c_str());
        }
        post(new QEvent(QEvent::Type(EVT_CREATE)));
        return;
    case TableWindowIds::DestroyModule:
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s: DESTROY_MODULE\n", "Command");
        // Posted, not waited for: the destroy can come from a thread the GUI
        // thread itself waits for (the central handler's timer while the
        // handler shuts down). Events run in order, so the window goes before
        // the controller's own deferred deletion.
        if (GuiHandOver::OnGuiThread())
            DestroyWindow();
        else
            QCoreApplication::postEvent(this, new QEvent(QEvent::Type(EVT_DESTROY)));
        return;
    case TableWindowIds::ShowModule: {
        QRect pending;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            pending = m_pendingGeometry;
        }
        if (pending.width() > 0 && pending.height() > 0)
            post(new CSetWindowGeometryEvent(pending));
        post(new QEvent(QEvent::Type(EVT_SHOW)));
        return;
    }
    case TableWindowIds::HideModule:
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s: HIDE_MODULE\n", "Command");
        RunOnGuiAndWait(EVT_HIDE);
        return;
    case TableWindowIds::RequestRoot:
        if (auto* root = dynamic_cast<CPokerRequestRootNotification*>(p.get())) {
            std::lock_guard<std::mutex> lock(m_mutex);
            root->SetRoot(root->GetInitialModuleType() == 2014 ? m_pTableLayout.data()
                                                                : static_cast<QObject*>(m_pWindow.data()));
            root->SetGuiEngine(m_pEngine);
            root->SetModuleType(300);
        }
        return;
    case 195:
    case 196:
        post(new QEvent(QEvent::Type(EVT_ALERT)));
        return;
    case TableWindowIds::SetHHRTable: {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bReplayerTable = true;
        return;
    }
    case TableWindowIds::SetWaitingTable:
        if (auto* waiting = dynamic_cast<CSetWaitingTableNotification*>(p.get())) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bWaitingTable = waiting->GetIsWaiting();
        }
        return;
    case TableWindowIds::ReCreateTableLayout:
        RunOnGuiAndWait(EVT_REBUILD);
        return;
    case 434:
        post(new QEvent(QEvent::Type(EVT_MINIMISE)));
        return;
    case 441:
        post(new QEvent(QEvent::Type(EVT_RESTORE)));
        return;
    case TableWindowIds::TableSettingsUpdate:
        if (auto* settings = dynamic_cast<CTableSettingsUpdateNotification*>(p.get())) {
            std::lock_guard<std::mutex> lock(m_mutex);
            const bool value = settings->GetEnableScreenshotCapturing();
            if (value != m_bScreenshotCapturing) {
                m_bScreenshotCapturing = value;
                if (!m_bReplayerTable)
                    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s: Screenshot capturing enabled: [%s]\n", "Command",
                        value ? "true" : "false");
            }
        }
        return;
    case TableWindowIds::TableHeaderString:
        if (auto* header = dynamic_cast<CTableHeaderStringNotification*>(p.get()))
            post(new CTitleEvent(QString::fromStdString(header->GetTableHeader())));
        return;
    case TableWindowIds::TableActiveFocus:
        post(new QEvent(QEvent::Type(EVT_SHOW)));
        return;
    default:
        CMainTableGUI::Command(p, flag);
        return;
    }
}

void CMainTableDesktopQMLGUI::customEvent(QEvent* event)
{
    switch (int(event->type())) {
    case EVT_CREATE:
        OnCreate();
        return;
    case EVT_HIDE:
        HideWindow();
        return;
    case EVT_DESTROY:
        DestroyWindow();
        return;
    case EVT_SHOW:
        Show();
        return;
    case EVT_TITLE:
        if (m_pWindow)
            m_pWindow->setTitle(static_cast<CTitleEvent*>(event)->m_title);
        return;
    case EVT_MINIMISE:
        if (m_pWindow)
            m_pWindow->showMinimized();
        return;
    case EVT_ALERT:
        if (m_pWindow)
            m_pWindow->alert(0);
        return;
    case EVT_GEOMETRY:
        if (m_pWindow) {
            m_pWindow->setGeometry(static_cast<CSetWindowGeometryEvent*>(event)->m_rect);
            Show();
            std::lock_guard<std::mutex> lock(m_mutex);
            m_pendingGeometry = QRect();
        }
        return;
    case EVT_RESTORE:
        if (m_pWindow)
            m_pWindow->resize(1024, 726);
        return;
    case EVT_REBUILD:
        RebuildWindow();
        return;
    case EVT_SETTINGS:
        return;
    default:
        CMainTableGUI::customEvent(event);
        return;
    }
}

void CMainTableDesktopQMLGUI::OnCreate()
{
    QQmlApplicationEngine* engine = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        engine = m_pEngine;
    }
    if (m_pWindow) {
        RequestChildModules();
        if (m_bWaitingTable)
            Show();
        return;
    }
    RegisterTableQmlTypes();
    if (engine) {
        if (!QFile::exists(QStringLiteral(":/qml/TableWindow.qml")))
            LoadQRCModule(EPokerModules(300), false);
        m_pContext = new QQmlContext(engine->rootContext(), this);
        std::string styleType;
        std::vector<std::string> external;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            styleType = m_sTableStyleType;
            external = m_vecExternalStyleTypes;
        }
        m_pStyles = std::make_unique<CTableStyles>(QString::fromStdString(styleType), external);
        m_pContext->setContextProperty(QStringLiteral("TableStyles"), m_pStyles.get());
        m_pContext->setContextProperty(QStringLiteral("iTableMiniGamesPanelWidth"), m_iMiniGamesPanelWidth);
        m_pContext->setContextProperty(QStringLiteral("isLobbyRedesign"), false);
        QQmlComponent component(engine, QUrl(QString::fromLatin1(kTableWindowQml)));
        QObject* created = component.create(m_pContext);
        auto* window = qobject_cast<QQuickWindow*>(created);
        if (!window) {
            Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_ERR, "%s: cannot load %s: %s\n", "OnCreate", kTableWindowQml,
                component.errorString().toUtf8().constData());
            delete created;
            m_pStyles.reset();
        } else {
            // The styles live exactly as long as the window that binds to them.
            m_pStyles->setParent(window);
            m_pTableStyles = m_pStyles.release();
            std::lock_guard<std::mutex> lock(m_mutex);
            m_pWindow = window;
            m_pTableLayout = window->findChild<QObject*>(QStringLiteral("tableLayout"));
        }
    } else {
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_ERR, "%s: no QML engine, the table window is not built\n", "OnCreate");
    }
    if (m_pWindow) {
        connect(m_pWindow, SIGNAL(signalClosing()), this, SLOT(slotCloseButtonClicked()));
        connect(m_pWindow, SIGNAL(signalActiveChanged(bool)), this, SLOT(slotActiveChanged(bool)));
        for (auto signal : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
            connect(m_pWindow, signal, this, &CMainTableDesktopQMLGUI::RememberGeometry);
        RememberGeometry();
        QRect pending;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            pending = m_pendingGeometry;
            m_pendingGeometry = QRect();
        }
        if (pending.width() > 0 && pending.height() > 0)
            m_pWindow->setGeometry(pending);
    }
    RequestChildModules();
    if (m_bWaitingTable)
        Show();
}

void CMainTableDesktopQMLGUI::RememberGeometry()
{
    if (!m_pWindow)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_knownGeometry = m_pWindow->geometry();
}

void CMainTableDesktopQMLGUI::RequestChildModules()
{
    const auto request = [this](EPokerModules type) {
        CPokerSharedPointer<CPokerCreateModuleNotification> create(CPokerCreateModuleNotification::Construct(
            TableWindowIds::CreateModule, type, static_cast<unsigned long long>(m_llTableCode)));
        create->SetGuiRoot(type == EPokerModules(2014) || type == EPokerModules(2018)
                               ? m_pTableLayout.data()
                               : static_cast<QObject*>(m_pWindow.data()));
        create->SetGuiEngine(m_pEngine);
        std::map<std::string, std::string> data;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            data = m_mapCreateData;
        }
        for (const auto& [key, value] : data)
            create->AddCreateData(key, value);
        create->AddCreateData("isTournament", m_bTournamentTable ? "1" : "0");
        SendToModule(create);
    };
    // Requested even without a window: each child then reports that it found
    // no QML, so the table's GUI-initialised report still comes.
    for (EPokerModules type : {EPM_DIALOG_MANAGER, EPokerModules(2014), EPokerModules(2018)})
        request(type);
    request(m_bReplayerTable ? EPM_HH_REPLAYER_MODULE : EPM_TABLE_LAYOUT);
}

void CMainTableDesktopQMLGUI::Show()
{
    if (!m_pWindow)
        return;
    m_pWindow->showNormal();
    m_pWindow->requestActivate();
    m_pWindow->raise();
}

void CMainTableDesktopQMLGUI::HideWindow()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pTableLayout = nullptr;
    }
    if (m_pWindow)
        m_pWindow->hide();
    CMainTableGUI::HideModule();
    m_pTableStyles = nullptr;
    m_completion.Set();
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s: HIDE_MODULE\n", "customEvent");
}

void CMainTableDesktopQMLGUI::DestroyWindow()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pWindow)
            m_pWindow->deleteLater();
        m_pWindow = nullptr;
        m_pTableLayout = nullptr;
        m_knownGeometry = QRect();
    }
    // After the window: deferred deletions run in the order they were asked.
    if (m_pContext) {
        m_pContext->deleteLater();
        m_pContext = nullptr;
    }
    m_pTableStyles = nullptr;
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s: DESTROY_MODULE\n", "customEvent");
}

void CMainTableDesktopQMLGUI::RebuildWindow()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pTableLayout = nullptr;
        if (m_pWindow)
            m_pWindow->deleteLater();
        m_pWindow = nullptr;
        m_knownGeometry = QRect();
    }
    // After the window: deferred deletions run in the order they were asked.
    if (m_pContext) {
        m_pContext->deleteLater();
        m_pContext = nullptr;
    }
    m_pTableStyles = nullptr;
    m_completion.Set();
}

void CMainTableDesktopQMLGUI::slotCloseButtonClicked()
{
    SendToModule(CPokerSharedPointer<RIraviShareCommunication>(CPokerCloseButtonClickedNotification::Construct(
        TableWindowIds::CloseButtonClicked, EPokerModules(0), 0)));
}

void CMainTableDesktopQMLGUI::slotActiveChanged(bool active)
{
    CPokerSharedPointer<CTableActiveChangedNotification> changed(
        CTableActiveChangedNotification::Construct(TableWindowIds::TableActiveChanged, EPokerModules(0), 0));
    changed->SetActive(active);
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "%s: %s \n", "slotActiveChanged", std::to_string(m_llTableCode).c_str());
    SendToModule(changed);
}

void CMainTableDesktopQMLGUI::slotStartSystemMove() {}

void CMainTableDesktopQMLGUI::slotRequestMinigameURL()
{
    CPokerSharedPointer<CPokerRequestUrlsNotification> request(
        CPokerRequestUrlsNotification::Construct(TableWindowIds::RequestUrls, EPokerModules(-1), 0));
    request->InsertUrlId("URLID_casino_minigame", true, 0);
    SendToModule(request);
}

void CMainTableDesktopQMLGUI::slotMaximumCasinoGamesOpened()
{
    CPokerSharedPointer<CCreatePokerDialogNotification> dialog(
        CCreatePokerDialogNotification::Construct(EPokerNotifications(592), EPokerModules(0), 0));
    dialog->SetDialogId(EPokerModules(2022));
    dialog->SetDialogText("maximum_number_of_casino_games_txt");
    dialog->SetButtonMask(1);
    dialog->SetIcon(2);
    dialog->SetModality(2);
    dialog->SetShowOnTop(true);
    SendToModule(dialog);
}

void CMainTableDesktopQMLGUI::slotOpenNewBrowserWindowCommand(QString sUrl)
{
    // The table window lets it through only for a URL id or an operator host.
    CPokerSharedPointer<CCreateInternalBrowserWindowNotification> browser(CCreateInternalBrowserWindowNotification::Construct(
        TableWindowIds::CreateInternalBrowserWindow, EPokerModules(0), 0));
    browser->SetBrowserUrl(sUrl.toStdString());
    SendToModule(browser);
}

void CMainTableDesktopQMLGUI::slotSendMiniGamesTracking(int, QString) {}
