#include "dialogs/DialogFramework/DialogAutomation.h"

#include "PokerCommon/Helpers/StringHelpers.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace DialogAutomation {

std::string DialogName(int dialogType)
{
    static const std::map<int, std::string> names{
        {326, "GWLInternalServerError"}, {2022, "BaseDialog"}, {2023, "TournamentRegSuccessDialog"},
        {2024, "TournamentWelcomeDialog"}, {2025, "LogInMessageDialog"}, {2026, "LogOutMessageDialog"},
        {2027, "BeforeLogOutMessageDialog"}, {2033, "CommonErrorDialog"}, {2034, "NoQDAvailableDialog"},
        {2036, "PokerChangeNicknameDialog"}, {2037, "BuyChipsDialog"}, {2050, "LobbyErrorDialog"},
        {2051, "LobbyExitDialog"}, {2052, "LobbyDialog"}, {2053, "LogoutDialog"},
        {2055, "InactivityDisconnectedDialog"}, {2057, "LoginErrorDialog"}, {2058, "ChangeNicknameErrorDialog"},
        {2059, "InboxErrorDialog"}, {2060, "InboxConfirmDeleteMessageDialog"}, {2061, "ChangeNicknameDialog"},
        {2064, "FavoritesRemovedInfoDialog"}, {2065, "ChildModalDialog"}, {2066, "KalviraMainPanelDialog"},
        {2068, "AutoBBDialog"}, {2069, "StopRebuyAddonDialog"}, {2070, "CheckFoldDialog"},
        {2071, "SpeedFoldDialog"}, {2072, "OutOfMoneyDialog"}, {2073, "AutoTopUpDialog"},
        {2074, "RGExtendSessionDialog"}, {2075, "RGForceLogoutSessionDialog"}, {2076, "RGPanicEventConfirmDialog"},
        {2078, "MultyEntryCloseTableDialog"}, {2079, "MergedEntriesDialog"}, {2080, "TourRematchDialog"},
        {2082, "LeaveTableDialog"}, {2083, "TourFailSafeShootOutDialog"}, {2084, "TableTimeOutdialog"},
        {2085, "CloseCurrentModuleDialog"}, {2087, "SateliteTerminationOffsetDialog"}, {2088, "PasswordDialog"},
        {2089, "PendingEventsDialog"}, {2090, "TablePasswordDialog"}, {2091, "TournamentPasswordDialog"},
        {2092, "UnregisterSNGDialog"}, {2093, "JoinSimilarDialog"}, {2094, "InactivityTimerDialog"},
        {2095, "ErrorSpecificDialog"}, {2096, "MarketingMessageDialog"}, {2097, "PointsAccumulatedDialog"},
        {2098, "PointsConvertedDialog"}, {2099, "PendingDepositRequestConfirmationDialog"}, {2101, "BonusIssuedDialog"},
        {2102, "TokenIssuedDialog"}, {2103, "BonusReleaseConfirmPopUp"}, {2104, "BonusVQSDialog"},
        {2105, "SixPlusStartGameDialog"}, {2106, "ChangeNicknameWelcomePopup"}, {2109, "RealityCheckDialog"},
        {2110, "CloseTableOnBBDialog"}, {2111, "CloseTableOnTimerExpiredDialog"}, {2114, "CaptchaDialog"},
        {2115, "TermsAndConditionDialog"}, {2116, "FreeBlindsDialog"}, {2117, "GameTimeLimitConfirmDialog"},
        {2118, "GameTimeLimitWarningDialog"}, {2119, "GameTimeLimitNotSetDialog"}, {2120, "WinsBetsLossesDialog"},
        {2134, "AutoRebuyDialog"}, {2135, "AutoAddonDialog"}, {2136, "AutoEarlyRebuyDialog"},
        {2137, "AutoDoubleRebuyDialog"}, {2138, "RebuyDialog"}, {2139, "AddonDialog"},
        {2140, "NotEnoughMoneyErrordialog"}, {2141, "ClaimMissionRewardDialog"}, {2142, "MissionCompletedDialog"},
        {2143, "MissionCompletionCustomOld"}, {2144, "MissionCompletedBannerDialog"}, {2145, "TicketLowBalanceDialog"},
        {2146, "LobbyExitRandomRewardsDialog"},
    };
    const auto it = names.find(dialogType);
    return it == names.end() ? std::string() : it->second;
}

QString Describe(const std::map<std::string, std::string>& params)
{
    auto find = [&](const char* key, std::string& value) {
        const auto it = params.find(key);
        if (it == params.end())
            return false;
        value = it->second;
        return true;
    };
    QJsonObject data;
    std::string value;
    if (find("automation_module_id", value)) {
        const int module = StringToInt(value);
        data.insert(QStringLiteral("origin"),
                    module == 2 ? QStringLiteral("Lobby") : module == 300 ? QStringLiteral("Table")
                                                                            : QStringLiteral("CommonHandler"));
    }
    // Codes of 0 name nothing.
    for (const auto& [key, name] : {std::pair{"automation_module_code", "table_code"},
                                    std::pair{"automation_session_id", "session_id"},
                                    std::pair{"automation_tournaement_code", "tournament_code"}}) {
        if (find(key, value) && !value.empty() && value != "0")
            data.insert(QLatin1String(name), QString::fromStdString(value));
    }
    if (find("automation_dialog_id", value)) {
        const int type = StringToInt(value);
        data.insert(QStringLiteral("dialog_id"), QString::number(type));
        if (type != 0) {
            const std::string name = DialogName(type);
            data.insert(QStringLiteral("dialog_name"),
                        name.empty() ? QStringLiteral("NOT_FOUND(%1)").arg(type) : QString::fromStdString(name));
        }
    }
    return QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
}

} // namespace DialogAutomation
