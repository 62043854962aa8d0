#include "PokerCommon/Application/ClientOptions.h"

#include <QUrl>
#include <QtGlobal>

namespace {

struct SOptionRule
{
    const char* prefix;
    const char* key;
    const char* fixedValue; // null: the rest of the argument
};

constexpr SOptionRule kOptionRules[] = {
    {"-browser", "browser", nullptr},
    {"-name", "name", nullptr},
    {"-useparentfolder", "useparentfolder", "exist"},
    {"-clientLanguage", "clientLanguage", nullptr},
};

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

} // namespace

ClientOptions ParseClientOptions(const std::vector<std::string>& arguments)
{
    ClientOptions options;
    for (const std::string& argument : arguments) {
        for (const SOptionRule& rule : kOptionRules) {
            if (!StartsWith(argument, rule.prefix))
                continue;
            options[rule.key] = rule.fixedValue ? std::string(rule.fixedValue)
                                                : argument.substr(std::char_traits<char>::length(rule.prefix));
        }
    }
    return options;
}

std::optional<int> ConfiguredRemoteDebuggingPort()
{
    const QByteArray text = qgetenv(kRemoteDebuggingPortEnv).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    bool ok = false;
    const int port = text.toInt(&ok);
    if (!ok || port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

const char* WebEngineChromiumFlags()
{
    return "--ignore-gpu-blocklist --enable-webgl2-compute-context --enable-webgl-swap-chain "
           "--enable-webgl-image-chromium --enable-oop-rasterization --enable-oop-rasterization-ddl "
           "--enable-native-gpu-memory-buffers --enable-gpu-rasterization";
}

void ApplyWebEngineEnvironment(bool browser)
{
    // Web-engine processes inherit the environment; a debugging port left in
    // it by someone else would open the pages to whoever connects.
    qunsetenv("QTWEBENGINE_REMOTE_DEBUGGING");
    if (!browser)
        return;
    qputenv("QT_OPENGL", "angle");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", WebEngineChromiumFlags());
    if (const std::optional<int> port = ConfiguredRemoteDebuggingPort())
        qputenv("QTWEBENGINE_REMOTE_DEBUGGING", QByteArray("127.0.0.1:") + QByteArray::number(*port));
}

QStringList DeepLinkArguments(const std::vector<std::string>& arguments)
{
    QStringList links;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const QString text = QString::fromStdString(arguments[i]);
        if (text.startsWith(QLatin1Char('-')))
            continue;
        const QUrl url(text, QUrl::StrictMode);
        // A scheme of one letter is a drive letter, "file" a document: neither is a link.
        if (url.isValid() && url.scheme().size() > 1 && url.scheme() != QLatin1String("file") &&
            text.contains(QLatin1Char(':')))
            links.append(text);
    }
    return links;
}
