#include "lobby/LobbyWindow/ConnectedTime.h"

namespace ConnectedTime
{
QString Format(long long seconds, const std::string& format)
{
    if (seconds < 0)
        seconds = 0;
    const QString text = QString::fromStdString(format.empty() ? std::string("%H:%M:%S") : format);
    auto twoDigits = [](long long value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('%') || i + 1 == text.size()) {
            result += text[i];
            continue;
        }
        const QChar code = text[++i];
        if (code == QLatin1Char('H'))
            result += twoDigits(seconds / 3600);
        else if (code == QLatin1Char('M'))
            result += twoDigits(seconds / 60 % 60);
        else if (code == QLatin1Char('S'))
            result += twoDigits(seconds % 60);
        else if (code == QLatin1Char('%'))
            result += QLatin1Char('%');
        else
            result += QLatin1Char('%') + code;
    }
    return result;
}
} // namespace ConnectedTime
