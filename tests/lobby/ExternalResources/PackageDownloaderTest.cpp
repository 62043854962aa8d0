// Resource packages from a loopback HTTPS server: only a package whose bytes
// match the manifest's SHA-256 is written and registered; a broken manifest
// never replaces the one in place; an updated package takes effect at once.
#include "lobby/ExternalResources/CPackageDownloader.h"
#include "tests/lobby/TestResourcePackage.h"
#include "tests/support/CTestHttpServer.h"
#include "tests/support/CTestPki.h"
#include "tests/support/TestWait.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A binary resource package holding /ext/<name>.txt with the given text.
QByteArray Package(const QString& name, const QByteArray& text)
{
    QTemporaryDir dir;
    QFile content(dir.filePath("content.txt"));
    content.open(QIODevice::WriteOnly);
    content.write(text);
    content.close();
    QFile qrc(dir.filePath("p.qrc"));
    qrc.open(QIODevice::WriteOnly);
    qrc.write(QStringLiteral("<RCC><qresource prefix=\"/ext\"><file alias=\"%1.txt\">%2</file></qresource></RCC>")
                  .arg(name, content.fileName())
                  .toUtf8());
    qrc.close();
    const QString out = dir.filePath("p.rcc");
    QProcess::execute(CTestResourcePackage::Tool(QLibraryInfo::LibraryExecutablesPath, "rcc"),
                      {QStringLiteral("--binary"), QStringLiteral("-o"), out, qrc.fileName()});
    QFile file(out);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Manifest(const std::vector<std::pair<QString, QByteArray>>& packages)
{
    QJsonArray list;
    for (const auto& [name, bytes] : packages)
        list.append(QJsonObject{
            {"name", name},
            {"checksum", QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())}});
    return QJsonDocument(QJsonObject{{"packages", list}}).toJson();
}

QByteArray ReadResource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PackageDownloader : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (CTestResourcePackage::Tool(QLibraryInfo::LibraryExecutablesPath, "rcc").isEmpty())
            GTEST_SKIP() << "rcc is not installed";
        CTestPki::Instance().TrustTestCaInClient();
        ASSERT_TRUE(server.Listen());
    }

    std::pair<QStringList, QStringList> Run(CPackageDownloader& downloader)
    {
        std::pair<QStringList, QStringList> outcome;
        bool done = false;
        QObject::connect(&downloader, &CPackageDownloader::signalFinished,
                         [&](QStringList registered, QStringList failed) {
                             outcome = {registered, failed};
                             done = true;
                         });
        downloader.Start();
        EXPECT_TRUE(WaitUntil([&] { return done; }));
        return outcome;
    }

    CTestHttpServer server{ETestCertKind::Good};
    QTemporaryDir folder;
};

} // namespace

TEST_F(PackageDownloader, OnlyPackagesMatchingTheirChecksumAreRegistered)
{
    const QByteArray good = Package("good", "good package");
    const QByteArray bad = Package("bad", "bad package");
    server.SetResponse("/packs/manifest.json.php", 200, Manifest({{"good", good}, {"bad", Package("bad", "other")}}));
    server.SetResponse("/packs/good.rcc", 200, good);
    server.SetResponse("/packs/bad.rcc", 200, bad);

    CPackageDownloader downloader(folder.path(), QUrl(server.Url("/packs")));
    const auto [registered, failed] = Run(downloader);
    EXPECT_EQ(registered, QStringList{"good"});
    EXPECT_EQ(failed, QStringList{"bad"});
    EXPECT_EQ(ReadResource(":/ext/good.txt"), "good package");
    EXPECT_TRUE(ReadResource(":/ext/bad.txt").isEmpty());
    EXPECT_FALSE(QFile::exists(downloader.Store().PackagePath("bad")));
    downloader.Store().Unregister("good");
}

TEST_F(PackageDownloader, ABrokenManifestKeepsTheOneInPlace)
{
    const QByteArray v1 = Package("theme", "version one");
    server.SetResponse("/packs/manifest.json.php", 200, Manifest({{"theme", v1}}));
    server.SetResponse("/packs/theme.rcc", 200, v1);
    CPackageDownloader downloader(folder.path(), QUrl(server.Url("/packs")));
    ASSERT_EQ(Run(downloader).first, QStringList{"theme"});
    const auto before = downloader.Store().CurrentManifest();

    for (const QByteArray& broken : {QByteArray("{\"packages\": [trunc"), QByteArray("<html>error</html>")}) {
        server.SetResponse("/packs/manifest.json.php", 200, broken);
        Run(downloader);
        EXPECT_EQ(downloader.Store().CurrentManifest(), before);
    }
    EXPECT_EQ(ReadResource(":/ext/theme.txt"), "version one");
    downloader.Store().Unregister("theme");
}

TEST_F(PackageDownloader, AnUpdatedPackageTakesEffectWithoutARestart)
{
    const QByteArray v1 = Package("theme", "version one");
    const QByteArray v2 = Package("theme", "version two");
    server.SetResponse("/packs/manifest.json.php", 200, Manifest({{"theme", v1}}));
    server.SetResponse("/packs/theme.rcc", 200, v1);
    CPackageDownloader downloader(folder.path(), QUrl(server.Url("/packs")));
    Run(downloader);
    EXPECT_EQ(ReadResource(":/ext/theme.txt"), "version one");

    server.SetResponse("/packs/manifest.json.php", 200, Manifest({{"theme", v2}}));
    server.SetResponse("/packs/theme.rcc", 200, v2);
    EXPECT_EQ(Run(downloader).first, QStringList{"theme"});
    EXPECT_EQ(ReadResource(":/ext/theme.txt"), "version two");
    downloader.Store().Unregister("theme");
}

TEST(ResourcePackageStore, NamesFromOutsideStayInTheirFolder)
{
    QTemporaryDir dir;
    CResourcePackageStore store(dir.path());
    for (const char* name : {"../evil", "a/b", "..", ".", "", "x y", "a\\b"})
        EXPECT_TRUE(store.PackagePath(QString::fromLatin1(name)).isEmpty()) << name;
    EXPECT_EQ(store.PackagePath("avatars-1.2_x"), dir.path() + "/avatars-1.2_x.rcc");
    const auto parsed = CResourcePackageStore::ParseManifest(
        R"({"packages":[{"name":"../x","checksum":"00"},{"name":"ok","checksum":"nothex"},)"
        R"({"name":"fine","checksum":"AB00000000000000000000000000000000000000000000000000000000000000"}]})");
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), 1u);
    EXPECT_EQ(parsed->begin()->first, "fine");
}
