#include "PokerCommon/Helpers/JsonHelpers.h"

#include <cmath>
#include <cstring>

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>
#include <QVariant>

#include "PokerCommon/Helpers/HtcmdHelpers.h"
#include "PokerCommon/Logging/Log.h"

namespace {

// Splits at the separators, dropping empty pieces, except that an empty
// quoted string ("") is kept as an empty token so later pairs do not shift.
QStringList Tokenize(const QString& text, bool equalSeparates)
{
    QStringList tokens;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool separator = c == u',' || c == u':' || c == u'"' || c == u'{' || c == u'}' ||
                               (equalSeparates && c == u'=');
        if (!separator) {
            current += c;
            continue;
        }
        if (!current.isEmpty()) {
            tokens << current;
            current.clear();
        } else if (c == u'"' && i > 0 && text[i - 1] == u'"') {
            tokens << QString();
        }
    }
    if (!current.isEmpty())
        tokens << current;
    return tokens;
}

std::map<std::string, std::string> ParseFlat(const std::string& text, bool urlEncoded, bool equalSeparates)
{
    std::map<std::string, std::string> result;
    QString source = QString::fromStdString(text);
    RemoveCommandWhiteSpaces(source, urlEncoded);
    static const QRegularExpression object(QStringLiteral("({.*})"));
    const QRegularExpressionMatch match = object.match(source);
    if (!match.hasMatch())
        return result;
    const QStringList tokens = Tokenize(match.captured(1), equalSeparates);
    for (qsizetype i = 0; i < tokens.size(); i += 2)
        result[tokens[i].toStdString()] = i + 1 < tokens.size() ? tokens[i + 1].toStdString() : std::string();
    return result;
}

std::string WriteFlat(const std::map<std::string, std::string>& map)
{
    QJsonObject object;
    for (const auto& [key, value] : map)
        object.insert(QString::fromStdString(key), QString::fromStdString(value));
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

QJsonObject ParseObject(const std::string& json)
{
    // Read up to the first zero byte, as a C string would be.
    const QByteArray bytes(json.c_str(), static_cast<qsizetype>(std::strlen(json.c_str())));
    return QJsonDocument::fromJson(bytes).object();
}

} // namespace

std::map<std::string, std::string> ParseJsonToMap(const std::string& text, bool urlEncoded)
{
    return ParseFlat(text, urlEncoded, false);
}

std::map<std::string, std::string> ParseJsonWithEqualSepToMap(const std::string& text, bool urlEncoded)
{
    return ParseFlat(text, urlEncoded, true);
}

bool CreateJsonMessageFromMap(std::map<std::string, std::string> map, std::string& out)
{
    out = WriteFlat(map);
    return !map.empty();
}

std::string GetValueFromJsonMessage(const std::string& key, const std::string& message)
{
    const auto map = ParseJsonToMap(message, false);
    const auto it = map.find(key);
    return it == map.end() ? std::string() : it->second;
}

bool CheckIfParamValueExistsInJsonStr(const QString& message, const QString& key, const QString& value)
{
    const auto map = ParseJsonToMap(message.toStdString(), false);
    const auto it = map.find(key.toStdString());
    return it != map.end() && it->second == value.toStdString();
}

bool UpdateParamInJsonMessage(std::string& message, const std::string& key, const std::string& value)
{
    auto map = ParseJsonToMap(message, false);
    const auto it = map.find(key);
    const bool changed = it == map.end() || it->second != value;
    map[key] = value;
    message = WriteFlat(map);
    return changed;
}

bool RemoveParamFromJsonMessage(std::string& message, const std::string& key)
{
    auto map = ParseJsonToMap(message, false);
    const bool present = map.erase(key) > 0;
    message = WriteFlat(map);
    return present && !map.empty();
}

bool IsJsonMessageEmpty(const std::string& message)
{
    std::string rest;
    for (char c : message)
        if (c != ' ' && c != ',')
            rest += c;
    return rest.empty() || rest == "{}";
}

QList<QString> ParseJsonArrayFromArrays(const std::string& text)
{
    QList<QString> result;
    QString source = QString::fromStdString(text);
    RemoveCommandWhiteSpaces(source, false);
    static const QRegularExpression firstLine(QStringLiteral("(.*)"));
    source = firstLine.match(source).captured(1);
    static const QRegularExpression braces(QStringLiteral("{|}"));
    const QStringList pieces = source.split(braces, Qt::SkipEmptyParts);
    for (QString piece : pieces) {
        piece.remove(u' ');
        if (piece.isEmpty())
            continue;
        if (piece.startsWith(u','))
            piece.remove(0, 1);
        result << QStringLiteral("{") + piece + QStringLiteral("}");
    }
    return result;
}

bool CreateJsonArrayMessageFromJsonList(const QList<QString>& elements, std::string& out)
{
    out = "{" + QStringList(elements).join(u',').toStdString() + "}";
    return true;
}

bool IsQstringListLessThanLen(const QList<QString>& list, int limit)
{
    long long total = 0;
    for (const QString& element : list)
        total += element.size();
    return total < limit;
}

std::string GetVarValueByKeyFromJsonArray(const std::string& listText, const std::string& keyName,
                                          const std::string& keyValue, const std::string& valueName)
{
    const QString name = QString::fromStdString(keyName);
    const QString value = QString::fromStdString(keyValue);
    for (const QString& element : ParseJsonArrayFromArrays(listText))
        if (CheckIfParamValueExistsInJsonStr(element, name, value))
            return GetValueFromJsonMessage(valueName, element.toStdString());
    return {};
}

bool UpdateVarByKeyInJsonArray(std::string& listText, const std::string& keyName, const std::string& keyValue,
                               const std::map<std::string, std::string>& params, int maxLength)
{
    QList<QString> list = ParseJsonArrayFromArrays(listText);
    const QString name = QString::fromStdString(keyName);
    const QString value = QString::fromStdString(keyValue);
    bool found = false;
    for (QString& element : list) {
        if (!CheckIfParamValueExistsInJsonStr(element, name, value))
            continue;
        std::string message = element.toStdString();
        for (const auto& [k, v] : params)
            UpdateParamInJsonMessage(message, k, v);
        element = QString::fromStdString(message);
        found = true;
        break;
    }
    if (!found) {
        std::map<std::string, std::string> fresh = params;
        fresh[keyName] = keyValue;
        std::string message;
        CreateJsonMessageFromMap(fresh, message);
        list.prepend(QString::fromStdString(message));
    }

    const long long budget = static_cast<long long>(maxLength) - 2LL * list.size() - 2;
    if (budget > 0)
        while (!list.isEmpty() && !IsQstringListLessThanLen(list, static_cast<int>(budget)))
            list.removeLast();

    CreateJsonArrayMessageFromJsonList(list, listText);
    return true;
}

QByteArray CreateJSONFromUrlParams(const QList<QString>& namesAndValues)
{
    // Written through the JSON writer, so a name or value cannot add members.
    QJsonObject object;
    for (qsizetype i = 0; i < namesAndValues.size(); i += 2)
        object.insert(namesAndValues[i], i + 1 < namesAndValues.size() ? namesAndValues[i + 1] : QString());
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void RemoveSpacingChars(QString& text)
{
    if (text.isEmpty())
        return;
    text.remove(u'\r');
    text.remove(u'\n');
    text.replace(u'\t', u' ');
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
}

bool CreateMapFromJson(const QByteArray& json, QSharedPointer<QMap<QString, QString>> map, QString& error)
{
    QJsonParseError parseError;
    QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error == QJsonParseError::IllegalValue)
        doc = QJsonDocument::fromJson(QUrl::fromPercentEncoding(json).toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = parseError.errorString();
        return false;
    }
    const QJsonObject object = doc.object();
    if (map)
        for (auto it = object.begin(); it != object.end(); ++it)
            map->insert(it.key(), ConvertJSONValueToString(it.value()));
    return true;
}

QString ConvertJSONValueToString(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double number = value.toDouble();
        if (std::fabs(number) < 2147483648.0 && number == static_cast<double>(static_cast<int>(number)))
            return QString::number(static_cast<int>(number));
        // Whole numbers beyond 32 bits (codes, amounts) are written in full.
        if (std::trunc(number) == number && std::fabs(number) < 9.2233720368547758e18)
            return QString::number(value.toInteger());
        return QString::number(number, 'g', 6);
    }
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array: {
        QString text = QStringLiteral("{");
        const QJsonArray array = value.toArray();
        for (const QJsonValue& element : array) {
            const QJsonObject object = element.toObject();
            for (auto it = object.begin(); it != object.end(); ++it)
                text += it.key() + QStringLiteral(":") + ConvertJSONValueToString(it.value());
        }
        return text + QStringLiteral("}");
    }
    default:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented));
    }
}

std::string GetJSONFromMap(const std::map<std::string, std::string>& map)
{
    const std::string json = WriteFlat(map);
    Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_INF, "%s: ENTER, sJSONString is: %s\n", "GetJSONFromMap",
        RedactSecretsInValue(json).c_str());
    return json;
}

std::string GetClientTrackingFromJSON(const std::string& json)
{
    const QJsonObject object = ParseObject(json);
    if (object.isEmpty())
        return {};
    const QJsonValue value = object.value(QStringLiteral("clientTrackingID"));
    return value.isString() ? value.toString().toStdString() : std::string();
}

int GetValueAsInt(const QJsonObject& object, const QString& name)
{
    return object.contains(name) ? object.value(name).toInt(0) : -1;
}

bool GetValueAsBool(const QJsonObject& object, const QString& name)
{
    return object.contains(name) ? object.value(name).toBool(false) : false;
}

QString GetValueAsString(const QJsonObject& object, const QString& name)
{
    return object.contains(name) ? object.value(name).toString() : QString();
}

double GetValueAsDouble(const QJsonObject& object, const QString& name)
{
    return object.contains(name) ? object.value(name).toDouble(0.0) : 0.0;
}

long long GetValueAsLongLong(const QJsonObject& object, const QString& name)
{
    return object.contains(name) ? object.value(name).toVariant().toLongLong() : -1;
}

void SerialiseInternalHeaderData(std::string& out, const SInternalHeaderData& data)
{
    QJsonObject object;
    object.insert(QStringLiteral("ePokerModuleID"), data.ePokerModuleID);
    object.insert(QStringLiteral("iMainModuleID"), data.iMainModuleID);
    object.insert(QStringLiteral("iSubModuleID"), data.iSubModuleID);
    object.insert(QStringLiteral("llTournamentCode"), static_cast<qint64>(data.llTournamentCode));
    object.insert(QStringLiteral("sTournamentName"), QString::fromStdString(data.sTournamentName));
    object.insert(QStringLiteral("sWebPageURLID"), QString::fromStdString(data.sWebPageURLID));
    object.insert(QStringLiteral("sWebPageTitleID"), QString::fromStdString(data.sWebPageTitleID));
    object.insert(QStringLiteral("sWebPageURL"), QString::fromStdString(data.sWebPageURL));
    object.insert(QStringLiteral("bOpenedFromTable"), data.bOpenedFromTable);
    QJsonArray params;
    for (const auto& [key, value] : data.m_mapParams)
        params.append(QJsonObject{{QStringLiteral("key"), QString::fromStdString(key)},
                                  {QStringLiteral("value"), QString::fromStdString(value)}});
    object.insert(QStringLiteral("m_mapParams"), params);
    out = QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

void DeserialiseInternalHeaderData(SInternalHeaderData& data, const std::string& json)
{
    const QJsonObject object = ParseObject(json);
    data.ePokerModuleID = GetValueAsInt(object, QStringLiteral("ePokerModuleID"));
    data.iMainModuleID = GetValueAsInt(object, QStringLiteral("iMainModuleID"));
    data.iSubModuleID = GetValueAsInt(object, QStringLiteral("iSubModuleID"));
    data.llTournamentCode = GetValueAsLongLong(object, QStringLiteral("llTournamentCode"));
    data.sTournamentName = GetValueAsString(object, QStringLiteral("sTournamentName")).toStdString();
    data.sWebPageURLID = GetValueAsString(object, QStringLiteral("sWebPageURLID")).toStdString();
    data.sWebPageTitleID = GetValueAsString(object, QStringLiteral("sWebPageTitleID")).toStdString();
    data.sWebPageURL = GetValueAsString(object, QStringLiteral("sWebPageURL")).toStdString();
    data.bOpenedFromTable = GetValueAsBool(object, QStringLiteral("bOpenedFromTable"));
    const QJsonArray params = object.value(QStringLiteral("m_mapParams")).toArray();
    for (const QJsonValue& element : params) {
        const QJsonObject entry = element.toObject();
        data.m_mapParams[GetValueAsString(entry, QStringLiteral("key")).toStdString()] =
            GetValueAsString(entry, QStringLiteral("value")).toStdString();
    }
}
