#pragma once

// Custom table theme packages: switching, downloading and the table's theme
// selectors. Package names travel as a JSON array of names without ".rcc".

#include "notifications/TableMessages/CTableMessageFamily.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <set>
#include <string>
#include <vector>

namespace CustomThemeIds {
constexpr EPokerNotifications RequestRegister = EPokerNotifications(127);
constexpr EPokerNotifications ResponseRegister = EPokerNotifications(128);
constexpr EPokerNotifications TableRegister = EPokerNotifications(129);
constexpr EPokerNotifications RequestDownload = EPokerNotifications(130);
constexpr EPokerNotifications ResponseDownload = EPokerNotifications(131);
constexpr EPokerNotifications ManifestReceived = EPokerNotifications(132);
constexpr EPokerNotifications ServiceData = EPokerNotifications(133);
} // namespace CustomThemeIds

POKER_TABLE_CLASS(CCustomThemesRequestRegisterNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(std::string, RegisterRccNames, {})
    POKER_TABLE_FIELD(std::string, UnregisterRccNames, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CCustomThemesResponseRegisterNotification, CPokerSharedNotification)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CCustomThemesTableRegisterNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(std::vector<std::string>, Selectors, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CCustomThemesRequestDownloadNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(std::string, DownloadRccNames, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CCustomThemesResponseDownloadNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(std::string, DownloadRccNames, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CCustomThemesManifestReceivedNotification, CPokerSharedNotification)
POKER_TABLE_CLASS_END()

// The package names of a JSON list that may become file names: only names
// the themes manifest lists and that are plain words ([A-Za-z0-9_-]+), so no
// name can reach outside the packages folder. Anything else is dropped.
inline std::vector<std::string> CustomThemePackageNames(const std::string& json, const std::set<std::string>& manifest)
{
    static const QRegularExpression kPlain(QStringLiteral("^[A-Za-z0-9_-]+$"));
    std::vector<std::string> names;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json));
    if (!document.isArray())
        return names;
    for (const QJsonValue& value : document.array()) {
        const QString name = value.toString();
        if (!value.isString() || !kPlain.match(name).hasMatch())
            continue;
        const std::string plain = name.toStdString();
        if (manifest.count(plain))
            names.push_back(plain);
    }
    return names;
}
