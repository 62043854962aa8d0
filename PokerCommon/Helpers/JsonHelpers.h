#pragma once
// Small JSON texts: a forgiving tokenizer for flat messages, writers, message
// lists, and helpers over the platform's JSON types.
#include <map>
#include <string>

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>

// The lobby module to return to, passed to the games tab as "backModuleData".
struct SInternalHeaderData
{
    int ePokerModuleID = 0;
    int iMainModuleID = 0;
    int iSubModuleID = 0;
    long long llTournamentCode = 0;
    std::string sTournamentName;
    std::string sWebPageURLID;
    std::string sWebPageTitleID;
    std::string sWebPageURL;
    bool bOpenedFromTable = false;
    std::map<std::string, std::string> m_mapParams;

    bool operator==(const SInternalHeaderData&) const = default;
};

std::map<std::string, std::string> ParseJsonToMap(const std::string& text, bool urlEncoded);
std::map<std::string, std::string> ParseJsonWithEqualSepToMap(const std::string& text, bool urlEncoded);
bool CreateJsonMessageFromMap(std::map<std::string, std::string> map, std::string& out);
std::string GetValueFromJsonMessage(const std::string& key, const std::string& message);
bool CheckIfParamValueExistsInJsonStr(const QString& message, const QString& key, const QString& value);
bool UpdateParamInJsonMessage(std::string& message, const std::string& key, const std::string& value);
bool RemoveParamFromJsonMessage(std::string& message, const std::string& key);
bool IsJsonMessageEmpty(const std::string& message);
QList<QString> ParseJsonArrayFromArrays(const std::string& text);
bool CreateJsonArrayMessageFromJsonList(const QList<QString>& elements, std::string& out);
bool IsQstringListLessThanLen(const QList<QString>& list, int limit);
std::string GetVarValueByKeyFromJsonArray(const std::string& listText, const std::string& keyName,
                                          const std::string& keyValue, const std::string& valueName);
bool UpdateVarByKeyInJsonArray(std::string& listText, const std::string& keyName, const std::string& keyValue,
                               const std::map<std::string, std::string>& params, int maxLength);
QByteArray CreateJSONFromUrlParams(const QList<QString>& namesAndValues);
void RemoveSpacingChars(QString& text);

bool CreateMapFromJson(const QByteArray& json, QSharedPointer<QMap<QString, QString>> map, QString& error);
QString ConvertJSONValueToString(const QJsonValue& value);
std::string GetJSONFromMap(const std::map<std::string, std::string>& map);
std::string GetClientTrackingFromJSON(const std::string& json);
int GetValueAsInt(const QJsonObject& object, const QString& name);
bool GetValueAsBool(const QJsonObject& object, const QString& name);
QString GetValueAsString(const QJsonObject& object, const QString& name);
double GetValueAsDouble(const QJsonObject& object, const QString& name);
long long GetValueAsLongLong(const QJsonObject& object, const QString& name);
void SerialiseInternalHeaderData(std::string& out, const SInternalHeaderData& data);
void DeserialiseInternalHeaderData(SInternalHeaderData& data, const std::string& json);
