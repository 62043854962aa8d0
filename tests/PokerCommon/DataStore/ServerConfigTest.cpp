// The server list and fixed client configuration read at start.
#include "PokerCommon/DataStore/CServerConfig.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ServerConfigTest : public ::testing::Test
{
protected:
    CServerConfig Load(const std::string& body)
    {
        const QString path = m_Dir.filePath(QString("config_%1.xml").arg(++m_iCount));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<poker_config>" + body + "</poker_config>\n").c_str());
        file.close();
        CServerConfig config;
        EXPECT_TRUE(config.LoadConfig(path.toStdString()));
        return config;
    }

    QTemporaryDir m_Dir;
    int m_iCount = 0;
};

} // namespace

TEST_F(ServerConfigTest, MissingResourceKeepsTheDefaults)
{
    CServerConfig config;
    EXPECT_TRUE(config.LoadConfig((m_Dir.path() + "/absent.xml").toStdString()));
    EXPECT_TRUE(config.m_vecServers.empty());
    EXPECT_TRUE(config.m_bUseSSL);
    EXPECT_TRUE(config.m_bSSLValidation);
    EXPECT_EQ(config.m_iLoginType, 1);
    EXPECT_EQ(config.m_eClientPlatformId, 27);
    EXPECT_EQ(config.m_sPlatform, "desktopQT");
    EXPECT_EQ(config.m_sSystemId, "0");
    EXPECT_TRUE(config.m_bIsFun);
    EXPECT_TRUE(config.m_bCryptLocalHistoryData);
}

TEST_F(ServerConfigTest, ServerEntriesKeepDocumentOrderAndReadPortsByTheirLeadingDigits)
{
    const CServerConfig config = Load("<server-list>"
                                      "<server address=\"a.example\" port=\"443\"/>"
                                      "<other address=\"b.example\"/>"
                                      "<server address=\"c.example\" port=\"8443abc\"/>"
                                      "<server port=\"-5\"/>"
                                      "</server-list>");
    EXPECT_EQ(config.m_vecServers, (std::vector<std::pair<std::string, int>>{
                                       {"a.example", 443}, {"b.example", 0}, {"c.example", 8443}, {"", -5}}));
    CServerConfig twice = config;
    twice.LoadConfig(m_Dir.filePath("config_1.xml").toStdString());
    EXPECT_EQ(twice.m_vecServers.size(), 8u);
}

TEST_F(ServerConfigTest, FlagsReadByTheirOwnRules)
{
    struct Case { const char* body; bool CServerConfig::*flag; bool expected; };
    const Case cases[] = {
        {"<client-type>real</client-type>", &CServerConfig::m_bIsFun, false},
        {"<client-type>Real</client-type>", &CServerConfig::m_bIsFun, true},
        {"<client-type>really</client-type>", &CServerConfig::m_bIsFun, true},
        {"<store-password>true</store-password>", &CServerConfig::m_bStorePassword, true},
        {"<store-password>1</store-password>", &CServerConfig::m_bStorePassword, false},
        {"<store-password>TRUE</store-password>", &CServerConfig::m_bStorePassword, false},
        {"<flagCryptLocalHistoryData>0</flagCryptLocalHistoryData>", &CServerConfig::m_bCryptLocalHistoryData, false},
        {"<flagCryptLocalHistoryData>true</flagCryptLocalHistoryData>", &CServerConfig::m_bCryptLocalHistoryData, false},
        {"<flagCryptLocalHistoryData>2</flagCryptLocalHistoryData>", &CServerConfig::m_bCryptLocalHistoryData, true},
        // The link's security is not configurable: these keys are ignored.
        {"<use-SSL>0</use-SSL>", &CServerConfig::m_bUseSSL, true},
        {"<SSL-validation>0</SSL-validation>", &CServerConfig::m_bSSLValidation, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Load(c.body).*c.flag, c.expected) << c.body;
}

TEST_F(ServerConfigTest, NamesAndNestedKeys)
{
    const CServerConfig config = Load("<casino-name>alpha</casino-name>"
                                      "<group><systemId>12</systemId><network-name>inner</network-name></group>"
                                      "<network-name>outer</network-name>"
                                      "<client-version>2.1</client-version>");
    EXPECT_EQ(config.m_sCasinoLongName, "alpha");
    EXPECT_EQ(config.m_sSystemId, "12");
    EXPECT_EQ(config.m_sNetworkName, "inner");
    EXPECT_EQ(config.m_sClientVersion, "2.1");

    EXPECT_EQ(Load("<casino-name>alpha</casino-name><casino-long-name></casino-long-name>").m_sCasinoLongName, "");
    EXPECT_EQ(Load("<systemId></systemId>").m_sSystemId, "0");
}
