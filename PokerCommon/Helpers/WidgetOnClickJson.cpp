#include "PokerCommon/Helpers/WidgetOnClickJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

std::string Compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

QString Text(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

void SerialiseWidgetOnClickData(std::string& out, const SWidgetOnClickData& data)
{
    QJsonArray tags;
    for (const std::string& tag : data.m_setTags)
        tags.append(Text(tag));
    QJsonArray gameTypes;
    for (int type : data.m_vecAllGameTypes)
        gameTypes.append(type);
    QJsonObject object;
    object.insert("m_setTags", tags);
    object.insert("m_vecAllGameTypes", gameTypes);
    object.insert("m_eMainGameType", data.m_eMainGameType);
    object.insert("m_eBetType", data.m_eBetType);
    object.insert("m_eFeatureType", data.m_eFeatureType);
    object.insert("m_sWidgetText", Text(data.m_sWidgetText));
    object.insert("m_eSubContainerType", data.m_eSubContainerType);
    object.insert("m_sFiltersData", Text(data.m_sFiltersData));
    object.insert("m_bHtcmdTags", data.m_bHtcmdTags);
    object.insert("m_sCustomServerFilter", Text(data.m_sCustomServerFilter));
    object.insert("m_bSubscribeLobbyContent", data.m_bSubscribeLobbyContent);
    object.insert("m_bApplyDefaultServerFilter", data.m_bApplyDefaultServerFilter);
    object.insert("m_bCustomTile", data.m_bCustomTile);
    out = Compact(object);
}

bool DeserialiseWidgetOnClickData(SWidgetOnClickData& data, const std::string& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text));
    if (!document.isObject())
        return false;
    const QJsonObject object = document.object();
    data.m_setTags.clear();
    for (const QJsonValue& tag : object.value("m_setTags").toArray())
        data.m_setTags.insert(tag.toString().toStdString());
    data.m_vecAllGameTypes.clear();
    for (const QJsonValue& type : object.value("m_vecAllGameTypes").toArray())
        data.m_vecAllGameTypes.push_back(type.toInt());
    data.m_eMainGameType = object.value("m_eMainGameType").toInt(data.m_eMainGameType);
    data.m_eBetType = object.value("m_eBetType").toInt(data.m_eBetType);
    data.m_eFeatureType = object.value("m_eFeatureType").toInt(data.m_eFeatureType);
    data.m_sWidgetText = object.value("m_sWidgetText").toString().toStdString();
    data.m_eSubContainerType = object.value("m_eSubContainerType").toInt(data.m_eSubContainerType);
    data.m_sFiltersData = object.value("m_sFiltersData").toString().toStdString();
    data.m_bHtcmdTags = object.value("m_bHtcmdTags").toBool();
    data.m_sCustomServerFilter = object.value("m_sCustomServerFilter").toString().toStdString();
    data.m_bSubscribeLobbyContent = object.value("m_bSubscribeLobbyContent").toBool();
    data.m_bApplyDefaultServerFilter = object.value("m_bApplyDefaultServerFilter").toBool();
    data.m_bCustomTile = object.value("m_bCustomTile").toBool();
    return true;
}

void SerialiseLobbyContentTrackingData(std::string& out, const STrackabilityEventData& data)
{
    QJsonObject object;
    object.insert("m_iTrackabilityAction", qint64(data.m_iAction));
    object.insert("m_sTrackabilityData", Text(data.m_sTrackingData));
    object.insert("m_llContainerCode", qint64(data.m_iContainerCode));
    object.insert("m_sContainerObjectName", Text(data.m_sContainerObjectName));
    out = Compact(object);
}
