// The central handler's start: translator, default locale, games-tab
// preferences and the start-up steps after the connection is opened.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/FileSystem/IRegistryBrowser.h"
#include "notifications/ConnectionTracking/CClientConnectionTrackingNotification.h"
#include "notifications/ModuleTree/CPokerMainLobbySelectedModuleReadData.h"
#include "PokerCommon/Helpers/StringHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "lobby/Styles/CPokerStyles.h"
#include "lobby/Translation/CPokerTranslator.h"

#include <QLocale>
#include <QString>

namespace {

// Children of a threshold item, in name order: "enum_id" is the key and
// "value" the whole number (-1 when missing or not a number).
template <class TStore>
void ReadThresholds(const SPokerConfigItem& item, TStore store)
{
    for (const auto& [name, child] : item.m_mapChildren)
        store(int(child.GetEnumAttribute("enum_id")), StringToInt(child.GetCustomAttribute("value")));
}

} // namespace

void CCommonHandler::CreateTranslator()
{
    CPokerTranslator* translator = CPokerTranslator::Instance(nullptr, nullptr);
    if (!translator)
        return;
    translator->AddTranslatableModule(ETM_SHARED);
    translator->AddTranslatableModule(ETM_BRAND_TRANSLATIONS);
    std::string language;
    {
        CPDataHolder holder = GetDataHolder();
        language = holder->GetActiveLanguage();
    }
    translator->SetLanguage(QString::fromStdString(language));
}

QLocale CCommonHandler::DefaultLocaleForCentsSeparator(const std::string& centsSeparator)
{
    QLocale locale(centsSeparator == "," ? QStringLiteral("it_IT") : QStringLiteral("en_US"));
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

void CCommonHandler::SetLocaleOptions()
{
    const CPokerStyles* styles = getPokerStylesFunction();
    QLocale::setDefault(DefaultLocaleForCentsSeparator(styles ? styles->moneyFormat.centsSeparator : std::string()));
}

void CCommonHandler::ReadGameTabPreferences()
{
    ReadGameTabPreferencesFrom(*getPokerConfigInstance());
}

void CCommonHandler::ReadGameTabPreferencesFrom(const PokerConfig& config)
{
    CPDataHolder holder = GetDataHolder();
    ReadThresholds(config["GamesTabTourneySpeedLimitRanges"],
                   [&](int key, int value) { holder->CreateGamesTabTourSpeedLimitsRange(key, value); });
}

CCommonHandler* GetCommonHandlerClient()
{
    return CCommonHandler::GetInstance();
}

EPokerModules CCommonHandler::GetMainLobbySelectedModule()
{
    CPokerSharedPointer<RIraviObject> lobby = GetModule(EPM_LOBBY_WIDGET, 0);
    if (!lobby)
        return EPM_UNKNOWN;
    auto* read = CPokerMainLobbySelectedModuleReadData::Construct(EPRD_MAIN_LOBBY_SELECTED_MODULE, EPM_UNKNOWN, 0);
    CPokerSharedPointer<RIraviShareCommunication> p(read);
    lobby->ReadData(p);
    return read->GetSelectedModule();
}

bool CCommonHandler::SendClientConnectionTrackingNotification(EClientConnectionTracking value)
{
    auto* notification = CClientConnectionTrackingNotification::Construct(EPN_CLIENT_CONNECTION_TRACKING, EPM_UNKNOWN, 0);
    notification->SetClientConnectionTracking(value);
    std::lock_guard<std::mutex> lock(m_trackingMutex);
    if (NotifyMainLobby(CPokerSharedPointer<RIraviShareCommunication>(notification)))
        return true;
    // The connection is opened before the lobby is made: keep the milestone
    // for it instead of losing it.
    m_vecPendingTracking.push_back(value);
    return false;
}

void CCommonHandler::FlushPendingConnectionTracking()
{
    std::vector<EClientConnectionTracking> pending;
    {
        std::lock_guard<std::mutex> lock(m_trackingMutex);
        if (!GetModule(EPM_LOBBY_WIDGET, 0))
            return;
        pending.swap(m_vecPendingTracking);
    }
    for (EClientConnectionTracking value : pending)
        SendClientConnectionTrackingNotification(value);
}

void CCommonHandler::ReadAffiliateTags()
{
    std::string folder;
    {
        CPDataHolder holder = GetDataHolder();
        folder = holder->GetRegistryFolder();
    }
    if (folder.empty())
        folder = getPokerConfigInstance()->GetValue("clientReleaseName");
    IRegistryBrowser* browser =
        IRegistryBrowser::Create("Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\Wow6432Node\\" + folder);
    // No registry here: the factory gives no browser and no tag is read.
    if (browser)
        IRegistryBrowser::Destroy(browser);
}

void CCommonHandler::PrepareVideoCardInfo()
{
    // No OpenGL context is made here, so the driver strings stay empty.
    const std::string vendor, renderer, version;
    m_sVideoCardInfo = "Video card info: vendor=" + vendor + "; render=" + renderer + "; openGL=" + version + ";";
}

std::string CCommonHandler::GetVideoCardInfo() const
{
    return m_sVideoCardInfo;
}
