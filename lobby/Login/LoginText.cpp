#include "lobby/Login/LoginText.h"

#include "PokerCommon/Helpers/HtcmdHelpers.h"

#include <QJsonDocument>
#include <QUrlQuery>

namespace LoginText {

QByteArray PercentEncoding(const std::string& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const char ch : text) {
        if (ch == '\0')
            break;
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out.append(char(c));
        } else {
            out.append('%');
            out.append(kHex[c >> 4]);
            out.append(kHex[c & 0x0F]);
        }
    }
    return out;
}

namespace {
QString Quoted(const QString& text, QChar quote)
{
    QString out(quote);
    for (const QChar c : text) {
        if (c == u'\\' || c == quote) {
            out += u'\\';
            out += c;
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c == u'\r') {
            out += QStringLiteral("\\r");
        } else if (c.unicode() == 0x2028) {
            out += QStringLiteral("\\u2028");
        } else if (c.unicode() == 0x2029) {
            out += QStringLiteral("\\u2029");
        } else {
            out += c;
        }
    }
    out += quote;
    return out;
}
} // namespace

QString MakeQuoted(const QString& text) { return Quoted(text, u'\''); }
QString MakeDoubleQuoted(const QString& text) { return Quoted(text, u'"'); }

QByteArray FormBody(const TFormPairs& pairs)
{
    QByteArray body;
    for (const auto& [key, value] : pairs) {
        if (!body.isEmpty())
            body.append('&');
        body.append(key.c_str());
        body.append('=');
        body.append(PercentEncoding(value));
    }
    return body;
}

QString GetErrorByCode(int code)
{
    switch (code) {
    case 2:
    case 48:
    case 104:
    case 105:
        return QStringLiteral("native_login_incorrect_credentials_txt");
    case 22:
        return QStringLiteral("native_login_account_temp_locked_txt");
    case 23:
        return QStringLiteral("native_login_account_closed_txt");
    case 103:
        return QStringLiteral("native_login_user_already_logged_in_txt");
    case 148:
        return QStringLiteral("native_login_new_password_weak_txt");
    case 149:
        return QStringLiteral("native_login_new_password_used_recently_txt");
    case 151:
        return QStringLiteral("native_login_invalid_password_length_txt");
    case 152:
        return QStringLiteral("native_login_new_password_different_from_old_txt");
    default:
        return QStringLiteral("native_login_unabled_to_login_code_txt");
    }
}

std::map<std::string, std::string> GetErrorParamsByCode(int code, const std::string& supportMail)
{
    if (code == 22 || code == 23 || code == 103)
        return {{"@supportMail", supportMail}};
    return {{"@errorCode", std::to_string(code)}};
}

std::string MaskedForLog(const QByteArray& text)
{
    if (text.isEmpty())
        return {};
    // JSON replies: secret members masked wherever they sit.
    QJsonParseError error{};
    QJsonDocument::fromJson(text, &error);
    if (error.error == QJsonParseError::NoError)
        return RedactSecretsInValue(text.toStdString());
    // Form bodies: masked by parameter name after decoding.
    if (text.contains('=')) {
        std::string out;
        for (const QByteArray& pair : text.split('&')) {
            const int eq = pair.indexOf('=');
            const QByteArray key = eq < 0 ? pair : pair.left(eq);
            const QByteArray value = eq < 0 ? QByteArray() : QByteArray::fromPercentEncoding(pair.mid(eq + 1));
            if (!out.empty())
                out += '&';
            out += key.toStdString();
            if (eq >= 0)
                out += "=" + (IsSecretParameterName(QString::fromUtf8(key)) ? std::string("***")
                                                                            : RedactSecretsInValue(value.toStdString()));
        }
        return out;
    }
    return RedactSecretsInValue(text.toStdString());
}

} // namespace LoginText
