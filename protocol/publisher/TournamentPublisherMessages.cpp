#include "protocol/publisher/TournamentPublisherMessages.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace TournamentPublisherMessages {

namespace {
const QString kTrackingKey = QStringLiteral("clientTrackingID");
}

std::string TrackingIdFromPlayerMetadata(const std::string& playerMetadata)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(playerMetadata));
    if (!doc.isObject())
        return {};
    const QJsonValue value = doc.object().value(kTrackingKey);
    return value.isString() ? value.toString().toStdString() : std::string();
}

std::string PlayerMetadataForTrackingId(const std::string& trackingId)
{
    if (trackingId.empty())
        return {};
    QJsonObject object;
    object.insert(kTrackingKey, QString::fromStdString(trackingId));
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace TournamentPublisherMessages
