#include "PokerCommon/Helpers/UrlHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include "PokerCommon/Records/SUrlPack.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"

using namespace helpers_test;

TEST(UrlHelpers, TempTokenByPlaceholderValue)
{
    EXPECT_EQ(StringReplaceTempTokenInUrl("https://x/p?a=1&t=PH&b=PH2", "TOK", "PH"), "https://x/p?a=1&t=TOK&b=TOK2");
    EXPECT_EQ(StringReplaceTempTokenInUrl("https://x/PH?t=PH", "TOK", "PH"), "https://x/TOK?t=TOK");
    EXPECT_EQ(StringReplaceTempTokenInUrl("https://x/?t=PH&u=xPHx", "TOK", "PH"), "https://x/?t=TOK&u=xTOKx");
    EXPECT_EQ(StringReplaceTempTokenInUrl("https://x/?t=other", "TOK", "PH"), "https://x/?t=other");
}

TEST(UrlHelpers, TempTokenByPlaceholderWords)
{
    const std::string url = "https://x/?a=1&tt=temptoken_serviceType:ABC_systemId:12";
    EXPECT_EQ(StringReplaceTempTokenInUrlOld(url, "TOK"), "https://x/?a=1&tt=TOK");
    EXPECT_EQ(StringReplaceTempTokenInUrlOld("https://x/?tt=TempToken_serviceType:A_systemId:1", "TOK"),
              "https://x/?tt=TempToken_serviceType:A_systemId:1");
    EXPECT_EQ(StringReplaceTempTokenInUrlOld("https://x/?tt=temptoken_systemId:1", "TOK"),
              "https://x/?tt=temptoken_systemId:1");
}

TEST(UrlHelpers, ParameterAfterName)
{
    EXPECT_EQ(GetParameterFromUrl("x?systemid:123abc", true, "systemId"), "123");
    EXPECT_EQ(GetParameterFromUrl("serviceType:ABC1", false, "serviceType"), "ABC");
    EXPECT_EQ(GetParameterFromUrl("serviceType:ABC1", false, "serviceType:"), "ABC");
    EXPECT_EQ(GetParameterFromUrl("a systemId:1 b systemId:22", true, "systemId"), "22");
    EXPECT_EQ(GetParameterFromUrl("nothing", true, "systemId"), "");
    EXPECT_EQ(GetParameterFromUrl("serviceType:\xC3\xA9t\xC3\xA9!", false, "serviceType"), "\xC3\xA9t\xC3\xA9");
}

TEST(UrlHelpers, PrepareParsedUrlEncodesParameters)
{
    EXPECT_EQ(PrepareParsedUrl("https://x/p", {{"b", "2"}, {"a", "1"}, {"poknw", "1"}}), "https://x/p?a=1&b=2");
    EXPECT_EQ(PrepareParsedUrl("https://x/p", {}), "https://x/p");
    EXPECT_EQ(PrepareParsedUrl("https://x/p", {{"n", "a b&c=d#e"}, {"k&x", "1"}}),
              "https://x/p?k%26x=1&n=a%20b%26c%3Dd%23e");
}

TEST(UrlHelpers, FindUrlByKey)
{
    std::map<std::string, std::vector<SUrlPack>> urls;
    urls["cashier"] = {SUrlPack{0, "https://c/", ""}, SUrlPack{1, "https://d/", ""}};
    urls["empty"] = {};
    urls["blank"] = {SUrlPack{0, "", ""}};
    EXPECT_EQ(FindUrlByKey(urls, "cashier"), "https://c/");
    EXPECT_EQ(FindUrlByKey(urls, "empty"), "");
    EXPECT_EQ(FindUrlByKey(urls, "blank"), "");
    EXPECT_EQ(FindUrlByKey(urls, "missing"), "");
}

TEST(UrlHelpers, UpdateUrlOnlyOpensFilesUnderOwnFolders)
{
    EXPECT_EQ(UpdateUrl("https://x/?a=1?b=2"), "https://x/?a=1?b=2");
    EXPECT_EQ(UpdateUrl("file:///android_asset/x.html?a=1?b=2"), "file:///android_asset/x.html?a=1?b=2");
    EXPECT_EQ(UpdateUrl("file:/x/y.html?a=1?b=2"), "file:/x/y.html?a=1");
    EXPECT_EQ(UpdateUrl("file:/x/y.html"), "file:/x/y.html");

    // A file under the application's folder becomes its absolute file URL.
    QDir appDir(QCoreApplication::applicationDirPath());
    ASSERT_TRUE(appDir.mkpath("updateurl_test"));
    const QString inside = appDir.filePath("updateurl_test/page.html");
    {
        QFile f(inside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const QString expected = QUrl::fromLocalFile(QFileInfo(inside).canonicalFilePath()).toString();
    EXPECT_EQ(UpdateUrl(("file:" + inside + "?a=1?b=2").toStdString()), (expected + "?a=1").toStdString());
    EXPECT_EQ(UpdateUrl(("file://" + inside).toStdString()), expected.toStdString());
    // A path that climbs out of the folder is refused.
    const QString climbing = appDir.filePath("updateurl_test/../../");
    EXPECT_EQ(UpdateUrl(("file:" + climbing).toStdString()), ("file:" + climbing).toStdString());

    // An existing file outside the application's folders is not selected.
    QTemporaryDir outside;
    const QString outsideFile = outside.filePath("page.html");
    {
        QFile f(outsideFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(UpdateUrl(("file://" + outsideFile).toStdString()), ("file://" + outsideFile).toStdString());

    // A relative path is never resolved against the current folder.
    const QString cwdBefore = QDir::currentPath();
    QDir::setCurrent(appDir.filePath("updateurl_test"));
    EXPECT_EQ(UpdateUrl("file:page.html?x=1"), "file:page.html?x=1");
    QDir::setCurrent(cwdBefore);
    QDir(appDir.filePath("updateurl_test")).removeRecursively();
}

TEST(UrlHelpers, EncodingAndDecoding)
{
    EXPECT_EQ(AddLinkParamSep("https://x/#a?b"), "&");
    EXPECT_EQ(AddLinkParamSep("https://x/"), "?");
    EXPECT_EQ(URL_Encode("a b~\xC3\xA9"), "a%20b%7E%C3%A9");
    EXPECT_EQ(URL_Encode(""), "");
    EXPECT_EQ(URL_Encode("Az09-_.!*'()"), "Az09-_.%21%2A%27%28%29");
    EXPECT_EQ(URL_Encode(std::string("a\0b", 3)), "a%00b");
    EXPECT_EQ(DecodeURL("a%20b+c"), "a b+c");
    EXPECT_EQ(DecodeURL("%C3%A9"), "\xC3\xA9");
    EXPECT_EQ(RemoveURLSpaceEncode("a%20b%2520%2"), "a b%2520%2");
}

TEST(UrlHelpers, DecimalCharacterReferences)
{
    EXPECT_EQ(ReplaceSpecialHtmlCharacters("&#65;&#66;"), "AB");
    EXPECT_EQ(ReplaceSpecialHtmlCharacters("&#abc &#65;"), "&#abc &#65;");
    EXPECT_EQ(ReplaceSpecialHtmlCharacters("x &amp; &#x41; &#8364;"), QString("x &amp; &#x41; ") + QChar(0x20AC));
    EXPECT_EQ(ReplaceSpecialHtmlCharacters("&#65601;"), QString(QChar(65)));
}

TEST(UrlHelpers, DecimalSeparatorWhileTyping)
{
    SMoneyFormatSettings s = SettingsA();
    s.centsSeparator = ",";
    ScopedMoneySettings settings(s);
    QString text = "12.";
    AdjustAllowedMultipleSepator(text, "12");
    EXPECT_EQ(text, "12,");
    text = "12,";
    AdjustAllowedMultipleSepator(text, "12");
    EXPECT_EQ(text, "12,");
    text = "12.5";
    AdjustAllowedMultipleSepator(text, "12.");
    EXPECT_EQ(text, "12.5");
    text = "12.";
    AdjustAllowedMultipleSepator(text, "12.5");
    EXPECT_EQ(text, "12.");
}
