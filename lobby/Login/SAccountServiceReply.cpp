#include "lobby/Login/SAccountServiceReply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QJsonObject FirstObject(const QJsonObject& parent, const char* key)
{
    const QJsonArray array = parent.value(QLatin1String(key)).toArray();
    return array.isEmpty() ? QJsonObject() : array.at(0).toObject();
}
} // namespace

SAccountServiceReply SAccountServiceReply::Decode(const QByteArray& body)
{
    SAccountServiceReply reply;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || document.isNull())
        return reply;
    reply.parsed = true;
    const QJsonObject root = document.object();
    if (root.isEmpty())
        return reply;
    reply.isObject = true;

    const QJsonObject checks = root.value(QLatin1String("sessionValidationData")).toObject();
    if (!checks.isEmpty()) {
        const QJsonArray terms = checks.value(QLatin1String("SessionValidationByTCVersionData")).toArray();
        if (!terms.isEmpty()) {
            reply.hasTermsDemand = true;
            const QJsonObject first = terms.at(0).toObject();
            reply.tcVersionUrl = first.value(QLatin1String("tcVersionUrl")).toString();
            reply.hasTermVersionReference = first.contains(QLatin1String("termVersionReference"));
            reply.termVersionReference = first.value(QLatin1String("termVersionReference")).toString();
        }
        const QJsonArray birthday = checks.value(QLatin1String("SessionValidationByBirthdateData")).toArray();
        reply.birthdayDemand = !birthday.isEmpty() && birthday.at(0).toBool();
        reply.passwordChangeDemand =
            FirstObject(checks, "SessionValidationByPasswordChangeData").contains(QLatin1String("passwordPolicy"));
        const QJsonObject geo = FirstObject(checks, "SessionValidationByGeolocationData");
        if (geo.contains(QLatin1String("license")))
            reply.geolocationLicense = geo.value(QLatin1String("license")).toString();
    }

    const QJsonObject token = root.value(QLatin1String("sessionToken")).toObject();
    if (token.contains(QLatin1String("sessionToken"))) {
        reply.hasToken = true;
        reply.token = token.value(QLatin1String("sessionToken")).toString();
    }
    reply.hasUsername = root.contains(QLatin1String("username"));
    reply.username = root.value(QLatin1String("username")).toString();
    reply.hasUserId = root.contains(QLatin1String("userId"));
    reply.userId = root.value(QLatin1String("userId")).toString();
    reply.hasErrorCode = root.contains(QLatin1String("errorCode"));
    reply.errorCode = root.value(QLatin1String("errorCode")).toInt(0);

    const QJsonObject action =
        FirstObject(root.value(QLatin1String("actions")).toObject(), "PlayerActionShowMessage");
    reply.hasActionMessage = action.contains(QLatin1String("message"));
    reply.actionMessage = action.value(QLatin1String("message")).toString();
    reply.hasPlayerMessage = root.contains(QLatin1String("playerMessage"));
    reply.playerMessage = root.value(QLatin1String("playerMessage")).toString();
    return reply;
}
