#include "PokerCommon/Helpers/UrlHelpers.h"

#include <cstring>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include "PokerCommon/Records/SUrlPack.h"
#include "PokerCommon/Helpers/MoneyFormat.h"

namespace {

QMap<QString, QString> ParametersOf(const std::string& url)
{
    static const QRegularExpression separators(QStringLiteral("\\?|&|%5C"));
    static const QRegularExpression pair(QStringLiteral("(.+)=(.+)"));
    QMap<QString, QString> params;
    const QStringList pieces = QString::fromStdString(url).split(separators, Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        const QRegularExpressionMatch m = pair.match(piece);
        if (m.hasMatch())
            params.insert(m.captured(1), m.captured(2));
    }
    return params;
}

bool IsUnder(const QString& path, const QString& root)
{
    if (root.isEmpty())
        return false;
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (canonicalRoot.isEmpty())
        return false;
    return path == canonicalRoot || path.startsWith(canonicalRoot + QLatin1Char('/'));
}

} // namespace

std::map<std::string, std::string> GetUrlParameters(const std::string& url)
{
    std::map<std::string, std::string> params;
    const QMap<QString, QString> found = ParametersOf(url);
    for (auto it = found.constBegin(); it != found.constEnd(); ++it)
        params[it.key().toStdString()] = it.value().toStdString();
    return params;
}

std::string StringReplaceTempTokenInUrl(const std::string& url, const std::string& token,
                                        const std::string& placeholder)
{
    QString result = QString::fromStdString(url);
    const QString replacement = QString::fromStdString(token);
    const QMap<QString, QString> params = ParametersOf(url);
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        if (it.value().toStdString() == placeholder)
            result.replace(it.value(), replacement, Qt::CaseSensitive);
    return result.toStdString();
}

std::string StringReplaceTempTokenInUrlOld(const std::string& url, const std::string& token)
{
    QString result = QString::fromStdString(url);
    const QString replacement = QString::fromStdString(token);
    const QMap<QString, QString> params = ParametersOf(url);
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        const QString& value = it.value();
        if (value.contains(QLatin1String("temptoken")) && value.contains(QLatin1String("serviceType")) &&
            value.contains(QLatin1String("systemId")))
            result.replace(value, replacement, Qt::CaseSensitive);
    }
    return result.toStdString();
}

std::string GetParameterFromUrl(const QString& text, bool numeric, const QString& name)
{
    QString haystack = text;
    QString needle = name;
    if (numeric) {
        haystack = haystack.toLower();
        needle = needle.toLower();
    }
    if (!needle.contains(u':'))
        needle += u':';
    const qsizetype at = haystack.lastIndexOf(needle);
    if (at < 0)
        return {};
    QString value;
    for (qsizetype i = at + needle.size(); i < haystack.size(); ++i) {
        const QChar c = haystack[i];
        if (numeric ? !c.isDigit() : !c.isLetter())
            break;
        value += c;
    }
    return value.toStdString();
}

QString PrepareParsedUrl(const QString& url, const QMap<QString, QString>& params)
{
    QString result = url;
    bool first = true;
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        if (it.key() == QLatin1String("poknw"))
            continue;
        result += first ? u'?' : u'&';
        first = false;
        result += QString::fromLatin1(QUrl::toPercentEncoding(it.key())) + u'=' +
                  QString::fromLatin1(QUrl::toPercentEncoding(it.value()));
    }
    return result;
}

QString FindUrlByKey(const std::map<std::string, std::vector<SUrlPack>>& urls, const std::string& urlId)
{
    const auto it = urls.find(urlId);
    if (it == urls.end() || it->second.empty() || it->second.front().m_sUrl.empty())
        return {};
    return QString::fromStdString(it->second.front().m_sUrl);
}

std::vector<QString> LocalUrlAllowedRoots()
{
    return {QCoreApplication::applicationDirPath(),
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)};
}

std::string UpdateUrl(const std::string& url)
{
    if (url.find("file:/") == std::string::npos || url.find("file:///android_asset") != std::string::npos)
        return url;

    const QStringList parts = QString::fromStdString(url).split(u'?', Qt::KeepEmptyParts);
    QString base = parts.front();

    // The path keeps its leading slashes; a relative path is never resolved
    // against the process's current folder.
    const QString path = QUrl(base, QUrl::TolerantMode).toLocalFile();
    if (!path.isEmpty() && QDir::isAbsolutePath(path)) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (!canonical.isEmpty()) {
            for (const QString& root : LocalUrlAllowedRoots()) {
                if (IsUnder(canonical, root)) {
                    base = QUrl::fromLocalFile(canonical).toString();
                    break;
                }
            }
        }
    }
    if (parts.size() > 1)
        return (base + u'?' + parts[1]).toStdString();
    return base.toStdString();
}

std::string AddLinkParamSep(const std::string& url)
{
    return url.find('?') != std::string::npos ? "&" : "?";
}

std::string URL_Encode(const std::string& text)
{
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    return bytes.toPercentEncoding(QByteArray(), QByteArrayLiteral("~")).toStdString();
}

std::string DecodeURL(const std::string& text)
{
    const QByteArray bytes(text.c_str(), static_cast<qsizetype>(std::strlen(text.c_str())));
    return QUrl::fromPercentEncoding(bytes).toStdString();
}

std::string RemoveURLSpaceEncode(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "%20") == 0) {
            result += ' ';
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

QString ReplaceSpecialHtmlCharacters(const QString& text)
{
    static const QRegularExpression reference(QStringLiteral("&#(.+?);"));
    QString result = text;
    auto it = reference.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        bool ok = false;
        const int number = m.captured(1).toInt(&ok, 10);
        if (!ok)
            continue;
        result.replace(m.captured(0), QString(QChar(static_cast<char16_t>(number & 0xFFFF))));
    }
    return result;
}

void AdjustAllowedMultipleSepator(QString& text, const QString& previous)
{
    if (text.isEmpty() || text.size() <= previous.size())
        return;
    const QChar last = text.back();
    const QString separator = QString::fromStdString(MoneyFormatSettings().centsSeparator);
    if ((last == u',' || last == u'.') && QString(last) != separator)
        text.replace(text.size() - 1, 1, separator);
}
