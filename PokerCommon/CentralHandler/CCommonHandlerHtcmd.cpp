// The "htcmd" dispatcher: commands of web pages, deep links, the command line
// and the client's own screens, their login gate, and the confirmation the
// player gives before a command from outside the client moves money.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Application/ExternalUrl.h"
#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HtcmdHelpers.h"
#include "PokerCommon/Helpers/StringHelpers.h"
#include "PokerCommon/Helpers/UrlHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Htcmd/CPokerHtcmdNotification.h"

#include <QUrl>
#include <QUrlQuery>

#include <strings.h>

namespace {

using TCommand = std::map<std::string, std::string>;

// The confirmation the player answers before a command from outside moves money.
constexpr int kConfirmationDialogId = 2052;
// The trackability source of tracking data that comes with a command.
constexpr int kLicenseeCustomTracking = 16;

bool IsWord(const std::string& word, const char* candidate)
{
    return strcasecmp(word.c_str(), candidate) == 0;
}

const char* OriginName(EHtcmdOrigin origin)
{
    switch (origin) {
    case EHtcmdOrigin::Client:
        return "client";
    case EHtcmdOrigin::CommandLine:
        return "command line";
    case EHtcmdOrigin::DeepLink:
        return "deep link";
    case EHtcmdOrigin::WebPage:
        return "web page";
    }
    return "unknown";
}

// Keys of a navigation command that are not parameters of the page.
bool IsNavigationControlKey(const std::string& key)
{
    return key == "url" || key == "Command" || key == "classId" || key == "clientTrackingID" ||
           key == "clientTrackingData" || key == "pokertrackingdata" || key == "target";
}

} // namespace

std::string CCommonHandler::FindCaseInsensitive(const TCommand& command, std::string key)
{
    const QString wanted = QString::fromStdString(key).toLower();
    for (const auto& [name, value] : command) {
        if (QString::fromStdString(name).toLower() == wanted)
            return value;
    }
    return std::string();
}

bool CCommonHandler::IsMoneyMovingHtcmd(const TCommand& command)
{
    const auto it = command.find("Command");
    if (it == command.end())
        return false;
    return IsWord(it->second, "playtournament") || IsWord(it->second, "playkalvira") ||
           IsWord(it->second, "quickseat");
}

QString CCommonHandler::CheckedExternalUrl(const std::string& text)
{
    const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https"))
        return QString();
    return url.toString(QUrl::FullyEncoded);
}

void CCommonHandler::HandleHtcmd(const TCommand& command, EHtcmdOrigin origin)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: CCommonHandler: HTCMD received (%s): \n %s \n", "HandleHtcmd",
        OriginName(origin), PrintStringMapParams(command).c_str());
    if (command.find("Command") == command.end()) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "HTCMD has no Command field !!! \n");
        return;
    }
    const auto tracking = command.find(POKER_TRACKING_DATA_KEY);
    if (tracking != command.end() && !tracking->second.empty()) {
        STrackabilityEventData event;
        event.m_iSource = kLicenseeCustomTracking;
        event.m_sTrackingData = tracking->second;
        SendClientTrackabilityEvent(event);
    }
    if (origin != EHtcmdOrigin::Client && IsMoneyMovingHtcmd(command)) {
        AskHtcmdConfirmation(command, origin);
        return;
    }
    RunHtcmd(command, origin);
}

bool CCommonHandler::AskHtcmdConfirmation(const TCommand& command, EHtcmdOrigin origin)
{
    std::string id;
    {
        std::lock_guard<std::mutex> lock(m_htcmdMutex);
        id = "HTCMDCONFIRM:" + std::to_string(++m_llHtcmdConfirmationCounter);
        m_mapHtcmdConfirmations[id] = {command, origin};
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s: [%s] from the %s waits for the player's confirmation (%s)\n",
        "HandleHtcmd", command.at("Command").c_str(), OriginName(origin), id.c_str());
    CPokerSharedPointer<CCreatePokerDialogNotification> dialog(
        CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPM_UNKNOWN, 0));
    dialog->SetDialogId(EPokerModules(kConfirmationDialogId));
    dialog->SetDialogText("htcmd_confirm_action_txt");
    dialog->SetButtonMask(3);
    dialog->SetModality(2);
    dialog->SetDialogParams({{"confirmationId", id}, {"Command", command.at("Command")}});
    CalculateDialogPosition(dialog);
    return NotifyDialogManager(dialog);
}

bool CCommonHandler::ConfirmHtcmd(const std::string& confirmationId, bool accepted)
{
    std::pair<TCommand, EHtcmdOrigin> entry;
    {
        std::lock_guard<std::mutex> lock(m_htcmdMutex);
        const auto it = m_mapHtcmdConfirmations.find(confirmationId);
        if (it == m_mapHtcmdConfirmations.end())
            return false;
        entry = it->second;
        m_mapHtcmdConfirmations.erase(it);
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s: %s %s\n", "ConfirmHtcmd", confirmationId.c_str(),
        accepted ? "accepted" : "declined");
    if (accepted)
        RunHtcmd(entry.first, entry.second);
    return true;
}

void CCommonHandler::RunHtcmd(const TCommand& command, EHtcmdOrigin origin)
{
    const std::string word = command.at("Command");
    const std::string trackingId = GetClientTrackingIDFromHTCMD(command);

    if (IsWord(word, "opentablebycode")) {
        const auto code = command.find("code");
        if (code == command.end())
            return;
        const long long tableCode = StringToInt64(code->second);
        bool known = false;
        bool speed = false;
        {
            CPDataHolder holder = GetDataHolder();
            speed = bool(holder->GetSpeedCashTable(tableCode));
            known = speed || bool(holder->GetTable(tableCode));
        }
        if (speed) {
            SSpeedTableData data;
            data.m_llContainerCode = tableCode;
            data.m_sClientTrackingId = trackingId;
            ProcessOpenSpeedTable(data);
        } else if (known) {
            STableData data;
            data.m_llTableCode = tableCode;
            data.m_sClientTrackingId = trackingId;
            ProcessOpenTable(data, -1);
        } else {
            SendGetContainersRequest({tableCode}, 3, 0, GetNextRequestId(), trackingId);
        }
        return;
    }
    if (IsWord(word, "playtournament") || IsWord(word, "playkalvira")) {
        bool loggedIn = false;
        {
            CPDataHolder holder = GetDataHolder();
            loggedIn = holder->IsLoggedIn();
        }
        if (!loggedIn) {
            TCommand copy = command;
            copy["isHtcmd"] = "true";
            ForceLogin(EPA_HTCMD, copy);
            return;
        }
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s HTCMD [%s] - tournament registration is not available\n",
            "HandleHtcmd", word.c_str());
        return;
    }
    if (IsWord(word, "GetTempToken")) {
        // The page's own word for where it is proves nothing: a token for the
        // support chat goes only to the client's own web views, never to a
        // deep link or the start command.
        const auto claimed = command.find("origin");
        const bool ownView = origin == EHtcmdOrigin::WebPage || origin == EHtcmdOrigin::Client;
        if (claimed == command.end() || claimed->second != "OnlineSupportChat" || !ownView) {
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s: temporary token not given to the %s\n",
                "HandleHtcmdGetTempToken", OriginName(origin));
            return;
        }
        SendTempTokenRequest("WebChat", std::string(), std::string());
        return;
    }
    if (IsWord(word, "navigateurl")) {
        const auto url = command.find("url");
        QUrl page(QString::fromStdString(url == command.end() ? std::string() : DecodeURL(url->second)),
                  QUrl::StrictMode);
        // The page's parameters are encoded, so no value can change the address.
        QUrlQuery query(page);
        for (const auto& [key, value] : command) {
            if (!IsNavigationControlKey(key) && !value.empty())
                query.addQueryItem(QString::fromStdString(key), QString::fromStdString(value));
        }
        page.setQuery(query);
        const QString checked = CheckedExternalUrl(page.toString(QUrl::FullyEncoded).toStdString());
        if (checked.isEmpty()) {
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s Navigateurl htcmd contains invalid url %s\n",
                "HandleHtcmdNavigateUrl", page.toString().toUtf8().constData());
            return;
        }
        OpenURLExt(checked.toStdString());
        return;
    }
    if (IsWord(word, "//goToExternalPage")) {
        const auto url = command.find("pageUrl");
        const std::string text = url == command.end() ? std::string() : DecodeURL(url->second);
        if (text.empty())
            return;
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s //goToExternalPage HTCMD received with page URL: %s \n",
            "HandleLiveGamesHtcmdGoToExternalPage", text.c_str());
        const QString checked = CheckedExternalUrl(text);
        if (checked.isEmpty()) {
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s: not a web address, not opened\n",
                "HandleLiveGamesHtcmdGoToExternalPage");
            return;
        }
        OpenURLExt(checked.toStdString());
        return;
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s HTCMD [%s] - UNSUPPORTED! \n", "HandleHtcmd", word.c_str());
}

bool CCommonHandler::HandleNotificationHTCMD(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* htcmd = dynamic_cast<CPokerHtcmdNotification*>(p.get());
    if (!htcmd)
        return false;
    // A web view's command says so; a deep link comes back from the lobby
    // with its origin kept.
    const int origin = htcmd->GetOrigin();
    HandleHtcmd(htcmd->GetHtcmdData(), origin >= 0 && origin <= int(EHtcmdOrigin::WebPage)
                                           ? EHtcmdOrigin(origin)
                                           : EHtcmdOrigin::WebPage);
    return false;
}

// ---- deep links and the start command ----------------------------------------

void CCommonHandler::OnPublisherConnect()
{
    RefreshAllActiveSubscriptions();
    {
        std::lock_guard<std::mutex> lock(m_htcmdMutex);
        if (m_bPublisherConnected)
            return;
        m_bPublisherConnected = true;
    }
    RunKeptHtcmdCommands();
}

void CCommonHandler::RunKeptHtcmdCommands()
{
    std::vector<std::string> texts;
    std::vector<EHtcmdOrigin> origins;
    {
        std::lock_guard<std::mutex> lock(m_htcmdMutex);
        texts.swap(m_vecPendingHtcmd);
        origins.swap(m_vecPendingHtcmdOrigins);
    }
    const std::string scheme = getPokerConfigInstance()->GetValue("macos.deeplink.scheme");
    for (size_t i = 0; i < texts.size(); ++i) {
        QString text = QString::fromStdString(texts[i]);
        if (!scheme.empty()) {
            // "<scheme>:///<command>" (or "//") becomes "htcmd:<command>".
            text.replace(QString::fromStdString(scheme + ":///"), "htcmd:");
            text.replace(QString::fromStdString(scheme + "://"), "htcmd:");
        }
        HandleHtcmd(ParseHtcmdToMap(text), i < origins.size() ? origins[i] : EHtcmdOrigin::CommandLine);
    }
}
