#pragma once
// Web addresses: temporary-token substitution, parameters, local files and
// percent-encoding.
#include <map>
#include <string>
#include <vector>

#include <QMap>
#include <QString>

struct SUrlPack;

std::string StringReplaceTempTokenInUrl(const std::string& url, const std::string& token,
                                        const std::string& placeholder);
// The parameters of a URL text: pieces between "?", "&" and "%5C" holding
// name=value; a repeated name keeps its last value.
std::map<std::string, std::string> GetUrlParameters(const std::string& url);
std::string StringReplaceTempTokenInUrlOld(const std::string& url, const std::string& token);
std::string GetParameterFromUrl(const QString& text, bool numeric, const QString& name);
// Appends the parameters (percent-encoded, in key order, "poknw" left out).
QString PrepareParsedUrl(const QString& url, const QMap<QString, QString>& params);
QString FindUrlByKey(const std::map<std::string, std::vector<SUrlPack>>& urls, const std::string& urlId);
// Turns a "file:" address of an existing file under the application's own
// folders into its absolute file URL; anything else keeps its base.
std::string UpdateUrl(const std::string& url);
std::string AddLinkParamSep(const std::string& url);
std::string URL_Encode(const std::string& text);
std::string DecodeURL(const std::string& text);
std::string RemoveURLSpaceEncode(const std::string& text);
QString ReplaceSpecialHtmlCharacters(const QString& text);
void AdjustAllowedMultipleSepator(QString& text, const QString& previous);

// The folders a local file address may point into.
std::vector<QString> LocalUrlAllowedRoots();
