// Resource packages through the GUI companion: download into a folder, the
// answer for success and failure, registration only with a matching checksum.
#include "PokerCommon/CentralHandler/Gui/CCommonHandlerGui.h"
#include "PokerCommon/CentralHandler/Gui/CCommonHandlerGuiResults.h"
#include "PokerCommon/CentralHandler/Gui/ResourceChecksum.h"
#include "notifications/ResourcePackages/CDownloadResourceResponseNotification.h"
#include "notifications/ResourcePackages/CExternalResourceRegisteredNotification.h"
#include "notifications/ResourcePackages/CRequestDownloadResourceNotification.h"
#include "notifications/ResourcePackages/CResourceRegisterNotification.h"
#include "tests/PokerCommon/CentralHandler/Gui/CommonHandlerGuiTestSupport.h"
#include "tests/support/CTestHttpServer.h"
#include "tests/support/TestWait.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLibraryInfo>
#include <QNetworkReply>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

template <class T>
CPokerSharedPointer<T> MakeNotification(EPokerNotifications id)
{
    return CPokerSharedPointer<T>(T::Construct(id, EPM_UNKNOWN, 0));
}

// A real package made with the rcc tool: ":/hgui-test/hello.txt" holds "hello package".
QByteArray MakeRccPackage(const QTemporaryDir& dir)
{
    QFile text(dir.filePath("hello.txt"));
    if (!text.open(QIODevice::WriteOnly))
        return {};
    text.write("hello package");
    text.close();
    QFile qrc(dir.filePath("pkg.qrc"));
    if (!qrc.open(QIODevice::WriteOnly))
        return {};
    qrc.write("<RCC><qresource prefix=\"/hgui-test\"><file>hello.txt</file></qresource></RCC>");
    qrc.close();
    const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc";
    QProcess process;
    process.start(rcc, {"--binary", dir.filePath("pkg.qrc"), "-o", dir.filePath("pkg.rcc")});
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    QFile out(dir.filePath("pkg.rcc"));
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

struct ResourcesFixture : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        ASSERT_TRUE(server.Listen());
        SCommonHandlerGuiOptions options;
        options.bRegisterQmlSingleton = false;
        gui = std::make_unique<CCommonHandlerGui>(&central, options);
    }
    void RequestDownload(const QString& url, const QString& dir, ERequestDownloadType type)
    {
        auto n = MakeNotification<CRequestDownloadResourceNotification>(EPN_REQUEST_DOWNLOAD_RESOURCE);
        n->SetDownloadUrl(url.toStdString());
        n->SetStoreDir(dir.toStdString());
        n->SetRequestType(type);
        gui->Command(n, true);
    }
    CExternalResourceRegisteredNotification* Register(const QString& path, bool unregister, const std::string& sum)
    {
        const size_t before = central.Count(EPN_EXTERNAL_RESOURCE_REGISTERED);
        auto n = MakeNotification<CResourceRegisterNotification>(EPN_RESOURCE_REGISTER);
        n->SetResourcePath(path.toStdWString());
        n->SetUnregister(unregister);
        n->SetDownloaderType(EPokerServices(18));
        n->SetExpectedChecksum(sum);
        gui->Command(n, true);
        if (!WaitUntil([&] { return central.Count(EPN_EXTERNAL_RESOURCE_REGISTERED) == before + 1; }))
            return nullptr;
        return central.Of<CExternalResourceRegisteredNotification>(EPN_EXTERNAL_RESOURCE_REGISTERED).back();
    }

    QTemporaryDir work;
    CTestHttpServer server;
    CRecordingCentralHandler central;
    CRecordingGuiHost host;
    std::unique_ptr<CCommonHandlerGui> gui;
};

} // namespace

TEST_F(ResourcesFixture, DownloadedPackageIsRegisteredOnlyWithTheManifestChecksum)
{
    const QByteArray package = MakeRccPackage(work);
    ASSERT_FALSE(package.isEmpty()) << "rcc tool did not produce a package";
    server.SetResponse("/res/1.0/ClientRes.rcc", 200, package, "application/octet-stream");
    const QString store = work.filePath("store/ext-client-resources");

    RequestDownload(server.Url("/res/1.0/ClientRes.rcc"), store, ERDT_CLIENT_RESOURCES_PACKAGE);
    ASSERT_TRUE(WaitUntil([&] { return central.Count(EPN_DOWNLOAD_RESOURCE_RESPONSE) == 1; }));
    auto* answer = central.Of<CDownloadResourceResponseNotification>(EPN_DOWNLOAD_RESOURCE_RESPONSE)[0];
    EXPECT_TRUE(answer->GetSucceeded());
    EXPECT_EQ(answer->GetRequestType(), ERDT_CLIENT_RESOURCES_PACKAGE);
    EXPECT_EQ(answer->GetDownloadUrl(), server.Url("/res/1.0/ClientRes.rcc").toStdString());
    const QString path = QString::fromStdWString(answer->GetFilePath());
    EXPECT_EQ(path, QDir(store).absolutePath() + "/ClientRes.rcc");
    QFile stored(path);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), package);

    CCommonHandlerGuiResults results(host);
    results.HandleDownloadResourceResponseGuiNotification(central.Received().back());
    ASSERT_EQ(host.downloaded.size(), 1u);
    EXPECT_EQ(host.downloaded[0].first, path);

    const std::string sha256 = QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex().toStdString();
    std::string wrong = sha256;
    wrong[0] = wrong[0] == 'a' ? 'b' : 'a';
    // Missing, malformed and wrong checksums refuse the registration.
    for (const std::string& sum : {std::string(), std::string("abc"), wrong}) {
        auto* refused = Register(path, false, sum);
        ASSERT_NE(refused, nullptr);
        EXPECT_FALSE(refused->GetSucceeded());
        EXPECT_EQ(refused->GetRccName(), "ClientRes");
        results.HandleExternalResourceRegisteredNotification(central.Received().back());
        EXPECT_FALSE(QFile::exists(":/hgui-test/hello.txt"));
    }
    EXPECT_TRUE(host.registered.empty());
    EXPECT_TRUE(host.uvoLoaded.empty());

    auto* accepted = Register(path, false, sha256);
    ASSERT_NE(accepted, nullptr);
    EXPECT_TRUE(accepted->GetSucceeded());
    {
        // Closed and gone before the unregistration: Qt keeps a package in use otherwise.
        QFile inside(":/hgui-test/hello.txt");
        ASSERT_TRUE(inside.open(QIODevice::ReadOnly));
        EXPECT_EQ(inside.readAll(), "hello package");
    }
    results.HandleExternalResourceRegisteredNotification(central.Received().back());
    EXPECT_EQ(host.registered.count("ClientRes"), 1u);
    EXPECT_EQ(host.uvoLoaded, std::vector<std::string>{"ClientRes"});

    auto* removed = Register(path, true, {});
    ASSERT_NE(removed, nullptr);
    EXPECT_TRUE(removed->GetSucceeded());
    EXPECT_TRUE(removed->GetUnregister());
    EXPECT_FALSE(QFile::exists(":/hgui-test/hello.txt"));
    results.HandleExternalResourceRegisteredNotification(central.Received().back());
    EXPECT_TRUE(host.registered.empty());
    EXPECT_EQ(host.uvoUnloaded, std::vector<std::string>{"ClientRes"});

    // Unregistering what is not registered is reported as failed.
    auto* again = Register(path, true, {});
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->GetSucceeded());
}

TEST_F(ResourcesFixture, FailedDownloadIsAnsweredOnceAndARepeatDownloadsAgain)
{
    // Over TLS both attempts reach the server and fail quickly.
    CTestPki::Instance().TrustTestCaInClient();
    CTestHttpServer server(ETestCertKind::Good);
    ASSERT_TRUE(server.Listen());
    const QString store = work.filePath("tmp");
    RequestDownload(server.Url("/res/missing.json"), store, ERDT_TRANSLATIONS_MANIFEST);
    ASSERT_TRUE(WaitUntil([&] { return central.Count(EPN_DOWNLOAD_RESOURCE_RESPONSE) == 1; }));
    PumpEvents(150);
    ASSERT_EQ(central.Count(EPN_DOWNLOAD_RESOURCE_RESPONSE), 1u);
    EXPECT_EQ(server.RequestCount("/res/missing.json"), 2);
    auto* failed = central.Of<CDownloadResourceResponseNotification>(EPN_DOWNLOAD_RESOURCE_RESPONSE)[0];
    EXPECT_FALSE(failed->GetSucceeded());
    EXPECT_EQ(failed->GetErrorId(), int(QNetworkReply::ContentNotFoundError));
    EXPECT_EQ(failed->GetRequestType(), ERDT_TRANSLATIONS_MANIFEST);
    EXPECT_TRUE(failed->GetFilePath().empty());
    CCommonHandlerGuiResults results(host);
    results.HandleDownloadResourceResponseGuiNotification(central.Received().back());
    ASSERT_EQ(host.failedDownloads.size(), 1u);
    EXPECT_TRUE(host.downloaded.empty());

    // The same URL later: the old file is replaced by a fresh download.
    server.SetResponse("/res/missing.json", 200, R"({"a":"1"})", "application/json");
    QDir().mkpath(store);
    QFile old(store + "/missing.json");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stale");
    old.close();
    RequestDownload(server.Url("/res/missing.json"), store, ERDT_TRANSLATIONS_MANIFEST);
    ASSERT_TRUE(WaitUntil([&] { return central.Count(EPN_DOWNLOAD_RESOURCE_RESPONSE) == 2; }));
    auto* ok = central.Of<CDownloadResourceResponseNotification>(EPN_DOWNLOAD_RESOURCE_RESPONSE)[1];
    EXPECT_TRUE(ok->GetSucceeded());
    QFile fresh(QString::fromStdWString(ok->GetFilePath()));
    ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
    EXPECT_EQ(fresh.readAll(), R"({"a":"1"})");
}

TEST_F(ResourcesFixture, UnsafeFileNamesAreRefused)
{
    RequestDownload(server.Url("/res/"), work.path(), ERDT_BADGES_PACKAGE);
    RequestDownload(server.Url("/res/%2E%2E"), work.path(), ERDT_BADGES_PACKAGE);
    ASSERT_TRUE(WaitUntil([&] { return central.Count(EPN_DOWNLOAD_RESOURCE_RESPONSE) == 2; }));
    for (auto* answer : central.Of<CDownloadResourceResponseNotification>(EPN_DOWNLOAD_RESOURCE_RESPONSE))
        EXPECT_FALSE(answer->GetSucceeded());
    EXPECT_TRUE(server.Requests().empty());
}

TEST(ResourceChecksum, DigestIsChosenByTokenLength)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("p.rcc"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("abc");
    file.close();
    struct SCase
    {
        const char* token;
        bool match;
    } cases[] = {
        {"900150983cd24fb0d6963f7d28e17f72", true},                                 // MD5("abc")
        {"A9993E364706816ABA3E25717850C26C9CD0D89D", true},                         // SHA-1, upper case
        {"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", true}, // SHA-256
        {"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ae", false},
        {"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015zz", false},
        {"12345", false},
        {"", false},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(VerifyResourceChecksum(file.fileName(), c.token), c.match) << c.token;
    EXPECT_FALSE(VerifyResourceChecksum(dir.filePath("none.rcc"), "900150983cd24fb0d6963f7d28e17f72"));
}
