// The text helpers that read outside input: htcmd commands and deep links,
// JSON from web pages and servers, URLs.
//
// Input: one byte choosing the helper group, then the text.
#include "PokerCommon/Application/ClientOptions.h"
#include "PokerCommon/Helpers/HtcmdHelpers.h"
#include "PokerCommon/Helpers/JsonHelpers.h"
#include "PokerCommon/Helpers/UrlHelpers.h"

#include <QByteArray>
#include <QMap>
#include <QSharedPointer>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

void Htcmd(const std::string& text)
{
    const QString command = QString::fromUtf8(text.data(), int(text.size()));
    const auto params = ParseHtcmdToMap(command);
    (void)PrintStringMapParams(params);
    (void)GetClientTrackingIDAsInt64(GetClientTrackingIDFromHTCMD(params));
    QString spaced = command;
    RemoveCommandWhiteSpaces(spaced, false);
    spaced = command;
    RemoveCommandWhiteSpaces(spaced, true);
    (void)RedactSecretsInValue(text);
    (void)IsSecretParameterName(command);
}

void DeepLink(const std::string& text)
{
    // As the desktop hands them over: the program, then the arguments.
    std::vector<std::string> arguments{"PokerClient"};
    size_t at = 0;
    while (at <= text.size()) {
        const size_t end = text.find('\n', at);
        arguments.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    for (const QString& link : DeepLinkArguments(arguments))
        (void)ParseHtcmdToMap(link);
}

void Json(const std::string& text)
{
    (void)ParseJsonToMap(text, false);
    (void)ParseJsonToMap(text, true);
    (void)ParseJsonWithEqualSepToMap(text, false);
    (void)ParseJsonWithEqualSepToMap(text, true);
    (void)GetValueFromJsonMessage("clientTrackingId", text);
    (void)GetClientTrackingFromJSON(text);
    (void)IsJsonMessageEmpty(text);
    std::string edited = text;
    UpdateParamInJsonMessage(edited, "classId", "102");
    edited = text;
    RemoveParamFromJsonMessage(edited, "classId");
    const QList<QString> elements = ParseJsonArrayFromArrays(text);
    std::string joined;
    CreateJsonArrayMessageFromJsonList(elements, joined);
    (void)GetVarValueByKeyFromJsonArray(text, "code", "a", "n");
    edited = text;
    UpdateVarByKeyInJsonArray(edited, "code", "a", {{"n", "1"}}, 100);
    auto map = QSharedPointer<QMap<QString, QString>>::create();
    QString error;
    CreateMapFromJson(QByteArray::fromStdString(text), map, error);
    SInternalHeaderData header;
    DeserialiseInternalHeaderData(header, text);
    (void)CheckIfParamValueExistsInJsonStr(QString::fromStdString(text), "a", "b");
}

void Url(const std::string& text)
{
    const QString url = QString::fromUtf8(text.data(), int(text.size()));
    (void)GetParameterFromUrl(url, false, QStringLiteral("token"));
    (void)GetParameterFromUrl(url, true, QStringLiteral("tableId"));
    (void)DecodeURL(text);
    (void)URL_Encode(text);
    (void)RemoveURLSpaceEncode(text);
    (void)UpdateUrl(text);
    (void)AddLinkParamSep(text);
    (void)StringReplaceTempTokenInUrlOld(text, "tok");
    (void)ReplaceSpecialHtmlCharacters(url);
    (void)PrepareParsedUrl(url, {{QStringLiteral("a"), QStringLiteral("b")}});
    QString separators = url;
    AdjustAllowedMultipleSepator(separators, QStringLiteral("&"));
    RemoveSpacingChars(separators);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
    case 0:
        Htcmd(text);
        break;
    case 1:
        DeepLink(text);
        break;
    case 2:
        Json(text);
        break;
    default:
        Url(text);
        break;
    }
    return 0;
}
