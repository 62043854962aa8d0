#include "PokerCommon/Application/ExternalUrl.h"
#include "PokerCommon/Application/ResourcePackages.h"
#include "platform/DesktopServices.h"
#include "platform/ResourcesDir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* const kPackages[] = {"PokerShared", "PokerBrandTranslations", "PokerCommonWidgets", "PokerLobbyWidgetQRC",
                                 "PokerTableWidgets", "PokerTournamentWidget", "PokerHelp"};

class CResourcesDirScope
{
public:
    explicit CResourcesDirScope(const QString& dir) : m_old(qgetenv(PokerPlatform::kResourcesDirEnv))
    {
        qputenv(PokerPlatform::kResourcesDirEnv, dir.toUtf8());
    }
    ~CResourcesDirScope() { qputenv(PokerPlatform::kResourcesDirEnv, m_old); }
    QByteArray m_old;
};

QString BuiltResourcesDir()
{
    const QString fromEnv = qEnvironmentVariable(PokerPlatform::kResourcesDirEnv);
    return fromEnv.isEmpty() ? PokerPlatform::ResourcesDir() : fromEnv;
}

bool AllMarkersVisible()
{
    for (const char* package : kPackages) {
        if (!QFile::exists(QStringLiteral(":/packages/%1.txt").arg(package)))
            return false;
    }
    return true;
}

} // namespace

TEST(ResourcePackagesTest, PackageFileNamesByModuleType)
{
    const std::pair<int, const char*> load[] = {
        {2, "PokerLobbyWidgetQRC.rcc"}, {126, "PokerTableWidgets.rcc"}, {300, "PokerTableWidgets.rcc"},
        {325, "PokerTableWidgets.rcc"}, {500, "PokerShared.rcc"}, {502, "PokerBrandTranslations.rcc"},
        {1000, "PokerTournamentWidget.rcc"}, {2000, "PokerHelp.rcc"}, {-2, "PokerCommonWidgets.rcc"},
        {501, nullptr}, {2035, nullptr}, {0, nullptr}};
    for (const auto& [type, file] : load) {
        const char* got = LoadPackageFileName(EPokerModules(type));
        EXPECT_STREQ(got ? got : "", file ? file : "") << type;
    }
    const std::pair<int, const char*> unload[] = {
        {126, nullptr}, {300, "PokerTableWidgets.rcc"}, {501, "PokerMobileSpecific.rcc"},
        {2001, "PokerMobileCommonQRC.rcc"}, {2002, "PokerMobileTabletQRC.rcc"},
        {2003, "PokerDownloadableImagesQRC.rcc"}, {-2, "PokerCommonWidgets.rcc"}, {2035, nullptr}};
    for (const auto& [type, file] : unload) {
        const char* got = UnloadPackageFileName(EPokerModules(type));
        EXPECT_STREQ(got ? got : "", file ? file : "") << type;
    }
}

TEST(ResourcePackagesTest, LoadAllRegistersEveryPackageAndUnloadRemovesThem)
{
    CResourcesDirScope scope(BuiltResourcesDir());
    EXPECT_EQ(ResourcePackageFullPath("PokerHelp.rcc"), QDir(BuiltResourcesDir()).absoluteFilePath("PokerHelp.rcc").toStdString());

    ASSERT_TRUE(LoadAllResources(false));
    EXPECT_TRUE(AllMarkersVisible());
    EXPECT_TRUE(QFile::exists(":/common/xml/poker_config.xml"));

    // The table package was registered twice (300 and 325): one unload leaves it.
    EXPECT_TRUE(UnloadAllResources());
    EXPECT_FALSE(QFile::exists(":/packages/PokerHelp.txt"));
    EXPECT_TRUE(QFile::exists(":/packages/PokerTableWidgets.txt"));
    EXPECT_TRUE(UnloadQRCModule(EPokerModules(325)));
    EXPECT_FALSE(QFile::exists(":/packages/PokerTableWidgets.txt"));

    // 126 loads the table package but has no package to unload.
    EXPECT_TRUE(LoadQRCModule(EPokerModules(126)));
    EXPECT_FALSE(UnloadQRCModule(EPokerModules(126)));
    EXPECT_TRUE(UnloadQRCModule(EPokerModules(300)));
    EXPECT_FALSE(LoadQRCModule(EPokerModules(2035)));
    EXPECT_FALSE(UnloadQRCModule(EPokerModules(2035)));

    // The shared package stays registered for the rest of the test run.
    ASSERT_TRUE(LoadQRCModule(EPokerModules(500)));
}

TEST(ResourcePackagesTest, ResultIsThatOfTheLastRegistrationTheTablePackage)
{
    QTemporaryDir onlyTable;
    ASSERT_TRUE(QFile::copy(QDir(BuiltResourcesDir()).filePath("PokerTableWidgets.rcc"), onlyTable.filePath("PokerTableWidgets.rcc")));
    QTemporaryDir allButTable;
    for (const char* package : kPackages) {
        if (QString(package) != "PokerTableWidgets")
            ASSERT_TRUE(QFile::copy(QDir(BuiltResourcesDir()).filePath(QString(package) + ".rcc"),
                                    allButTable.filePath(QString(package) + ".rcc")));
    }
    QTemporaryDir empty;
    {
        CResourcesDirScope scope(onlyTable.path());
        EXPECT_TRUE(LoadAllResources(true));
        EXPECT_FALSE(QFile::exists(":/packages/PokerHelp.txt"));
        EXPECT_TRUE(UnloadQRCModule(EPokerModules(300)));
        EXPECT_TRUE(UnloadQRCModule(EPokerModules(300)));
    }
    {
        CResourcesDirScope scope(allButTable.path());
        EXPECT_FALSE(LoadAllResources(false));
        EXPECT_TRUE(QFile::exists(":/packages/PokerHelp.txt"));
        EXPECT_TRUE(UnloadAllResources());
    }
    {
        CResourcesDirScope scope(empty.path());
        EXPECT_FALSE(LoadAllResources(false));
        EXPECT_FALSE(LoadRCCResource(empty.filePath("PokerShared.rcc").toStdString()));
    }
}

TEST(ExternalUrlTest, OnlyWebAddressesReachTheBrowser)
{
    QList<QUrl> opened;
    auto previous = PokerPlatform::SetUrlOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/cashier?x=1", true}, {"HTTP://example.org", true}, {"file:///etc/passwd", false},
        {"javascript:alert(1)", false}, {"pokerclient://open", false}, {"smb://host/share", false},
        {"http://", false}, {"", false}, {"http://exa mple.org:notaport", false}};
    for (const auto& [url, expected] : cases)
        EXPECT_EQ(OpenURLExt(url), expected) << url;
    PokerPlatform::SetUrlOpener(previous);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].host(), "example.org");

    int handle = 7;
    EXPECT_FALSE(LockFileDenyWriteDelete("/tmp/x", handle));
    EXPECT_FALSE(CreateBlockingProcessElevatedWin32(L"cmd", ""));
}
