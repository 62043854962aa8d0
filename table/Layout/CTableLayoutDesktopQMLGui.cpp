#include "table/Layout/CTableLayoutDesktopQMLGui.h"

#include "PokerCommon/Helpers/MoneyFormat.h"
#include "PokerCommon/Logging/Log.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "notifications/ModuleTree/CPokerModule.h"
#include "notifications/Table/TableWindowNotifications.h"
#include "table/Layout/CTableLayoutData.h"
#include "table/TableWindow/GuiHandOver.h"
#include "table/TableWindow/TableLinkPolicy.h"

#include <QCoreApplication>
#include <QThread>

namespace {

class CHeaderEvent : public QEvent
{
public:
    CHeaderEvent(QString header, int maxPlayers, int gameType)
        : QEvent(QEvent::Type(CTableLayoutDesktopQMLGui::EVT_HEADER)), m_header(std::move(header)),
          m_iMaxPlayers(maxPlayers), m_iGameType(gameType)
    {
    }
    QString m_header;
    int m_iMaxPlayers;
    int m_iGameType;
};

} // namespace

CTableLayoutDesktopQMLGui::CTableLayoutDesktopQMLGui(RIraviCommandObject* layout) : m_pCommandObject(layout)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        moveToThread(app->thread());
}

CTableLayoutDesktopQMLGui::~CTableLayoutDesktopQMLGui() = default;

void CTableLayoutDesktopQMLGui::Delete()
{
    m_pCommandObject = nullptr;
    deleteLater();
}

void CTableLayoutDesktopQMLGui::SendToModule(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (RIraviCommandObject* target = m_pCommandObject.load())
        target->Command(std::move(p), false);
}

QString CTableLayoutDesktopQMLGui::HeaderLine(const std::string& tableName, const std::string& currency,
                                              long long smallBlind, long long bigBlind, long long ante)
{
    QString line = QString::fromStdString(tableName);
    if (smallBlind > 0 && bigBlind > 0) {
        const std::string sign = CurrencySignUtf8(currency);
        const SMoneyFormatSettings& settings = MoneyFormatSettings();
        const EMoneyFormat format = sign.empty() ? EMF_NORMAL_NOZERO : settings.mainFormat;
        const bool thousands = settings.useThousandsSeparator;
        // Only the second amount carries the currency sign.
        line += QStringLiteral(" | %1/%2")
                    .arg(QString::fromStdString(MoneyFormat(smallBlind, format, std::string(), thousands, true, false, false)),
                         QString::fromStdString(MoneyFormat(bigBlind, format, sign, thousands, true, false, false)));
        if (ante > 0)
            line += QStringLiteral(" | Ante %1")
                        .arg(QString::fromStdString(MoneyFormat(ante, format, sign, thousands, true, false, false)));
    }
    return line;
}

void CTableLayoutDesktopQMLGui::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    if (!p)
        return;
    switch (int(PokerNotificationId(p))) {
    case TableWindowIds::CreateModule:
        if (auto* create = dynamic_cast<CPokerCreateModuleNotification*>(p.get())) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_pGuiRoot = create->GetGuiRoot();
            m_pEngine = create->GetGuiEngine();
            m_mapCreateData = create->GetCreateData();
            if (create->GetModuleIdentity())
                m_llCode = static_cast<long long>(create->GetModuleIdentity()->m_ullModuleCode);
        }
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(EVT_BUILD)));
        return;
    case TableWindowIds::HideModule:
    case TableWindowIds::ReCreateTableLayout:
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s: HIDE_MODULE\n", "Command");
        GuiHandOver::RunAndWait(this, EVT_HIDE, m_completion);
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
    case TableWindowIds::TableHeaderData:
        if (auto* header = dynamic_cast<CTableHeaderDataNotification*>(p.get())) {
            const QString line = HeaderLine(header->GetTableName(), header->GetCurrency(), header->GetSmallBlind(),
                                            header->GetBigBlind(), header->GetAnte());
            QCoreApplication::postEvent(
                this, new CHeaderEvent(line, header->GetMaxPlayers(), header->GetTableGameType()));
            CPokerSharedPointer<CTableHeaderStringNotification> title(
                CTableHeaderStringNotification::Construct(TableWindowIds::TableHeaderString, EPokerModules(0), 0));
            title->SetTableHeader(line.toStdString());
            SendToModule(title);
        }
        return;
    default:
        return;
    }
}

void CTableLayoutDesktopQMLGui::customEvent(QEvent* event)
{
    switch (int(event->type())) {
    case EVT_BUILD:
        Build();
        return;
    case EVT_HIDE:
        m_pTableLayout = nullptr;
        m_pDataHolder = nullptr;
        m_pPlaceHolder = nullptr;
        m_pLayoutData = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_pGuiRoot = nullptr;
        }
        m_completion.Set();
        return;
    case EVT_HEADER:
        if (m_pLayoutData) {
            auto* header = static_cast<CHeaderEvent*>(event);
            m_pLayoutData->SetHeaderText(header->m_header);
            if (header->m_iMaxPlayers > 0)
                m_pLayoutData->SetMaxPlayers(header->m_iMaxPlayers);
            m_pLayoutData->Set5CardDrawTable(header->m_iGameType == 6 || header->m_iGameType == 19);
        }
        return;
    default:
        QObject::customEvent(event);
        return;
    }
}

void CTableLayoutDesktopQMLGui::Build()
{
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s: ENTER\n", "Create");
    QObject* root = nullptr;
    std::map<std::string, std::string> data;
    bool replayer = false;
    bool waiting = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        root = m_pGuiRoot.data();
        data = m_mapCreateData;
        replayer = m_bReplayerTable;
        waiting = m_bWaitingTable;
        m_vecRequestedAreas.clear();
    }
    std::vector<std::string> missing;
    const auto find = [&missing](QObject* parent, const char* name) -> QObject* {
        QObject* found = parent ? parent->findChild<QObject*>(QString::fromLatin1(name)) : nullptr;
        if (!found) {
            Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_ERR, "%s: QML object [%s] not found\n", "Create", name);
            missing.emplace_back(name);
        }
        return found;
    };
    m_pTableLayout = find(root, "tableLayout");
    m_pDataHolder = m_pTableLayout ? find(m_pTableLayout, "tableLayoutDataHolder") : nullptr;
    m_pPlaceHolder = m_pTableLayout ? find(m_pTableLayout, "tableLayoutPlaceHolder") : nullptr;
    QObject* layoutData = m_pDataHolder ? find(m_pDataHolder, "tableLayoutData") : nullptr;
    m_pLayoutData = qobject_cast<CTableLayoutData*>(layoutData);
    if (layoutData && !m_pLayoutData)
        missing.emplace_back("tableLayoutData");
    const auto flag = [&data](const char* key, const char* yes) {
        const auto it = data.find(key);
        return it != data.end() && it->second == yes;
    };
    const bool tournament = flag("isTournament", "1");
    if (m_pLayoutData) {
        m_pLayoutData->SetActivePositionerButtons(!replayer);
        const auto background = data.find("sAnimatedBackground");
        if (background != data.end() && !background->second.empty()) {
            // The server's name becomes a resource path: a plain name only.
            if (TableLinkPolicy::IsSafeResourceName(background->second))
                m_pLayoutData->SetAnimatedBackground(QString::fromStdString(background->second));
            else
                Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_WRN, "%s: animated background name refused\n", "Create");
        }
        const auto gameType = data.find("eTableGameType");
        if (gameType != data.end() && !gameType->second.empty()) {
            const int type = std::atoi(gameType->second.c_str());
            m_pLayoutData->Set5CardDrawTable(type == 6 || type == 19);
        }
    }
    if (m_pTableLayout) {
        RequestArea(308);
        if (!waiting) {
            RequestArea(303);
            if (replayer) {
                RequestArea(322);
            } else {
                RequestArea(313);
                if (tournament) {
                    RequestArea(311);
                    if (!flag("bShootoutMode", "true"))
                        RequestArea(324);
                    RequestArea(334);
                } else {
                    RequestArea(306);
                }
                for (int type : {310, 302})
                    RequestArea(type);
                if (!flag("isKalvira", "1"))
                    RequestArea(309);
                for (int type : {304, 314, 312, 305, 329, 307, 323, 333})
                    RequestArea(type);
            }
            if (flag("isKalvira", "1") || flag("bKalviraMTT", "true"))
                RequestArea(327);
            if (flag("bMysteryBountyEnabled", "true"))
                RequestArea(331);
            if (flag("bKalviraMysteryBountyEnabled", "true") && flag("isKalvira", "1"))
                RequestArea(332);
            if (flag("isVallorin", "1"))
                RequestArea(328);
            if (flag("isLeaderboardEnabled", "1"))
                RequestArea(330);
        }
    }
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "%s, MODULE LOADED \n", "customEvent");
    CPokerSharedPointer<CPokerGuiInitNotification> init(
        CPokerGuiInitNotification::Construct(TableWindowIds::GuiInitialized, EPokerModules(0), 0));
    if (!missing.empty()) {
        std::string names;
        for (const std::string& name : missing)
            names += (names.empty() ? "" : ",") + name;
        init->SetFailed(true);
        init->SetMissingObjects(names);
    }
    SendToModule(init);
}

void CTableLayoutDesktopQMLGui::RequestArea(int type)
{
    CPokerSharedPointer<CPokerCreateModuleNotification> create(
        CPokerCreateModuleNotification::Construct(TableWindowIds::CreateModule, EPokerModules(0), 0));
    create->SetGuiRoot(m_pTableLayout.data());
    create->SetMainLobbyDataRoot(m_pDataHolder.data());
    create->SetGuiEngine(static_cast<QQmlApplicationEngine*>(m_pEngine));
    create->AddCreateData("moduleID", std::to_string(type));
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& [key, value] : m_mapCreateData)
            if (key != "moduleID")
                create->AddCreateData(key, value);
        m_vecRequestedAreas.push_back(type);
    }
    SendToModule(create);
}

std::vector<int> CTableLayoutDesktopQMLGui::RequestedAreas() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecRequestedAreas;
}
