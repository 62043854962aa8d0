#include "PokerCommon/Helpers/HtcmdHelpers.h"

#include <cstdlib>
#include <mutex>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

namespace {

const QRegularExpression& SeparatorRegex()
{
    static const QRegularExpression re(QStringLiteral("\\?|&|%5C"));
    return re;
}

const QRegularExpression& ParamRegex()
{
    static const QRegularExpression re(QStringLiteral("(.+)=(.+)"));
    return re;
}

const QRegularExpression& CommandRegex()
{
    static const QRegularExpression re(QStringLiteral("htcmd:(.+)"));
    return re;
}

const QString kRedacted = QStringLiteral("***");

bool RedactJson(QJsonValue& value)
{
    bool changed = false;
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (IsSecretParameterName(it.key())) {
                *it = kRedacted;
                changed = true;
            } else {
                QJsonValue member = it.value();
                if (RedactJson(member)) {
                    *it = member;
                    changed = true;
                }
            }
        }
        if (changed)
            value = object;
    } else if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            QJsonValue element = array.at(i);
            if (RedactJson(element)) {
                array[i] = element;
                changed = true;
            }
        }
        if (changed)
            value = array;
    }
    return changed;
}

// "name":"value", name=value, 'name': value ... in any text that is not valid JSON.
QString RedactByPattern(const QString& text, bool& changed)
{
    static const QRegularExpression re(
        QStringLiteral("([\"']?)([A-Za-z0-9_.\\-]+)\\1(\\s*[:=]\\s*)(\"(?:[^\"\\\\]|\\\\.)*\"?|'[^']*'?|[^,&;}\\]\\s\"']*)"));
    QString result;
    qsizetype last = 0;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!IsSecretParameterName(m.captured(2)))
            continue;
        result += text.mid(last, m.capturedStart(4) - last);
        const QString secret = m.captured(4);
        const QChar quote = secret.isEmpty() ? QChar() : secret.front();
        if (quote == u'"' || quote == u'\'')
            result += quote + kRedacted + quote;
        else
            result += kRedacted;
        last = m.capturedEnd(4);
        changed = true;
    }
    result += text.mid(last);
    return result;
}

std::mutex& DeeplinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

QString& DeeplinkStore()
{
    static QString store;
    return store;
}

} // namespace

std::map<std::string, std::string> ParseHtcmdToMap(QString text)
{
    std::map<std::string, std::string> result;
    const QStringList pieces = text.split(SeparatorRegex(), Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        const QRegularExpressionMatch param = ParamRegex().match(piece);
        if (param.hasMatch()) {
            result[param.captured(1).toStdString()] = param.captured(2).toStdString();
            continue;
        }
        const QRegularExpressionMatch command = CommandRegex().match(piece);
        if (command.hasMatch())
            result["Command"] = command.captured(1).toStdString();
    }
    return result;
}

void RemoveCommandWhiteSpaces(QString& text, bool urlEncoded)
{
    const QString quote = urlEncoded ? QStringLiteral("%22") : QStringLiteral("\"");
    qsizetype position = 0;
    while (position < text.size()) {
        const qsizetype comma = text.indexOf(u',', position);
        if (comma < 0)
            return;
        const qsizetype next = text.indexOf(quote, comma + 1);
        if (next < 0)
            return;
        text.remove(comma + 1, next - comma - 1);
        position = comma + 1 + quote.size();
    }
}

bool IsSecretParameterName(const QString& name)
{
    static const char* const kWords[] = {"password", "passwd", "pwd", "token", "session", "secret",
                                         "cookie", "serial", "credential", "auth"};
    const QString lower = name.toLower();
    for (const char* word : kWords)
        if (lower.contains(QLatin1String(word)))
            return true;
    return false;
}

std::string RedactSecretsInValue(const std::string& value)
{
    QString text = QString::fromStdString(value);
    if (text.contains(u'%'))
        text = QUrl::fromPercentEncoding(text.toUtf8());

    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u'{') || trimmed.startsWith(u'[')) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(trimmed.toUtf8(), &error);
        if (error.error == QJsonParseError::NoError) {
            QJsonValue root = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
            if (!RedactJson(root))
                return value;
            const QJsonDocument out = root.isObject() ? QJsonDocument(root.toObject()) : QJsonDocument(root.toArray());
            return out.toJson(QJsonDocument::Compact).toStdString();
        }
    }
    bool changed = false;
    const QString redacted = RedactByPattern(text, changed);
    return changed ? redacted.toStdString() : value;
}

std::string PrintStringMapParams(const std::map<std::string, std::string>& params)
{
    if (params.empty())
        return {};
    std::string out = "{ \n";
    for (const auto& [key, value] : params) {
        const std::string shown =
            IsSecretParameterName(QString::fromStdString(key)) ? std::string("***") : RedactSecretsInValue(value);
        out += "\"" + key + "\": \"" + shown + "\", \n";
    }
    out += " }\n";
    return out;
}

std::string GetClientTrackingIDFromHTCMD(const std::map<std::string, std::string>& params)
{
    const auto it = params.find(CLIENT_TRACKING_ID_KEY);
    return it == params.end() ? std::string() : it->second;
}

long long GetClientTrackingIDAsInt64(const std::string& id)
{
    if (id.empty())
        return 0;
    const long long value = std::strtoll(id.c_str(), nullptr, 10);
    return value > 0 ? value : 0;
}

void SetDeeplinkHTCMD(const QString& command)
{
    std::lock_guard lock(DeeplinkMutex());
    DeeplinkStore() = command;
}

QString GetDeeplinkHTCMD()
{
    std::lock_guard lock(DeeplinkMutex());
    return DeeplinkStore();
}
