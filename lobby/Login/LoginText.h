#pragma once
// Text encoders and tables shared by the login window's account-service
// requests, page replies and error dialogs.
#include <QByteArray>
#include <QString>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace LoginText {

using TFormPairs = std::vector<std::pair<std::string, std::string>>;

// RFC 3986 percent-encoding with the unreserved set; stops at the first NUL.
QByteArray PercentEncoding(const std::string& text);
// One single-quoted script string literal.
QString MakeQuoted(const QString& text);
// One double-quoted script string literal (the secure-storage reply).
QString MakeDoubleQuoted(const QString& text);
// "key=value&..." with every value percent-encoded, in list order.
QByteArray FormBody(const TFormPairs& pairs);

// The account service's error code as a text id.
QString GetErrorByCode(int code);
// "@supportMail" for 22, 23 and 103, else "@errorCode".
std::map<std::string, std::string> GetErrorParamsByCode(int code, const std::string& supportMail);

// A form body or a JSON reply with every secret field masked, for logs and
// the server's debug channel.
std::string MaskedForLog(const QByteArray& text);

} // namespace LoginText
