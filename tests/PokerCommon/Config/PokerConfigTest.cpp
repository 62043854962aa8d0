#include "PokerCommon/Application/PokerAssert.h"
#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Xml/CXMLWrapperInterface.h"
#include "platform/ResourcesDir.h"
#include "tests/PokerCommon/Xml/XmlTestUtil.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <QResource>
#include <atomic>
#include <memory>
#include <thread>

using namespace xmltest;

namespace
{
class PokerConfigTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;

    std::unique_ptr<PokerConfig> Load(const std::string& xml)
    {
        const QString path = m_dir.filePath(QString("cfg%1.xml").arg(m_count++));
        WriteFile(path, xml);
        return std::make_unique<PokerConfig>(W(path));
    }
    std::unique_ptr<PokerConfig> LoadRoot(const std::string& body)
    {
        return Load("<?xml version=\"1.0\"?><config>" + body + "</config>");
    }

private:
    int m_count = 0;
};

std::string Iso(qint64 secondsFromNow)
{
    return QDateTime::currentDateTimeUtc().addSecs(secondsFromNow).toString(Qt::ISODate).toStdString();
}
} // namespace

TEST_F(PokerConfigTest, BooleansAreTrueOnlyForExactTrue)
{
    struct Case
    {
        const char* element; // empty: no element at all
        bool def;
        bool expected;
    };
    const Case cases[] = {
        {"<param name=\"lobby.redesign\" isvisible=\"true\"/>", false, true},
        {"<param name=\"lobby.redesign\" isvisible=\"TRUE\"/>", true, false},
        {"<param name=\"lobby.redesign\" isvisible=\"True\"/>", true, false},
        {"<param name=\"lobby.redesign\" isvisible=\"1\"/>", true, false},
        {"<param name=\"lobby.redesign\">yes</param>", true, false},
        {"<param name=\"lobby.redesign\">true</param>", false, true},
        {"<lobby.redesign>true</lobby.redesign>", false, true},
        {"<param name=\"lobby.redesign\"/>", true, true},  // empty value: default
        {"<param name=\"lobby.redesign\"/>", false, false},
        {"", true, true},
        {"", false, false},
    };
    for (const Case& c : cases)
    {
        auto cfg = LoadRoot(c.element);
        EXPECT_EQ(cfg->GetValueAsBool("lobby.redesign", c.def), c.expected) << c.element << " def " << c.def;
    }
}

TEST_F(PokerConfigTest, NumbersAndAmounts)
{
    struct Case
    {
        const char* text;
        int asInt;        // default 5
        double asDouble;  // default -2.5
        long long cents;  // default -7
    };
    const Case cases[] = {
        {"30", 30, 30.0, 3000},
        {"30s", 30, 30.0, 3000},
        {"  -12px", -12, -12.0, -1200},
        {"abc", 5, -2.5, -7},
        {"4000000000", 5, 4e9, 400000000000LL},
        {"0.29", 0, 0.29, 29},
        {"12.5", 12, 12.5, 1250},
        {"-1.255", -1, -1.255, -126}, // half a cent rounds away from zero
        {"1.005", 1, 1.005, 101},
        {"2.675", 2, 2.675, 268},
        {"1e3", 1, 1000.0, 100000},
        {"1e300", 1, 1e300, -7},
        {"1e999", 1, -2.5, -7},
        {"nan", 5, -2.5, -7},
    };
    for (const Case& c : cases)
    {
        auto cfg = LoadRoot(std::string("<timeout>") + c.text + "</timeout>");
        EXPECT_EQ(cfg->GetValueAsInt("timeout", 5), c.asInt) << c.text;
        if (std::string(c.text) != "nan")
            EXPECT_DOUBLE_EQ(cfg->GetValueAsDouble("timeout", -2.5), c.asDouble) << c.text;
        EXPECT_EQ((*cfg)["timeout"].GetValueAsInt64Cents(-7), c.cents) << c.text;
    }
    auto cfg = LoadRoot("<param name=\"p\" amount=\"0.29\" n=\"8x\"/>");
    EXPECT_EQ((*cfg)["p"].GetCustomAttributeAsInt64Cents("amount", -1), 29);
    EXPECT_EQ((*cfg)["p"].GetCustomAttributeAsInt("n", -1), 8);
    EXPECT_EQ((*cfg)["p"].GetCustomAttributeAsInt("missing", -1), -1);
    EXPECT_EQ(cfg->GetValueAsInt("missing", 9), 9);
    EXPECT_EQ((*cfg)["missing"].GetValueAsInt64Cents(3), 3);
}

TEST_F(PokerConfigTest, KeysAreWholeNamesAndItemsFollowTheLoadRules)
{
    auto cfg = LoadRoot(
        "<param name=\"a.b\">dotted</param>"
        "<param name=\"a\"><param name=\"b\">nested</param></param>"
        "<param name=\"mob\" clientplatform=\"mobile\">m</param>"
        "<param name=\"desk\" clientplatform=\"desktop\">d</param>"
        "<param name=\"any\" clientplatform=\"\">e</param>"
        "<param>no name</param>"
        "<param name=\"\">empty name</param>"
        "<emptyleaf></emptyleaf>"
        "<param name=\"vis\" isvisible=\"false\">abc</param>"
        "<param name=\"novis\" isvisible=\"\">abc</param>"
        "<param name=\"x\" a=\"1\"/>"
        "<param name=\"x\" a=\"2\" b=\"3\">v</param>"
        "<!-- a comment is no item -->");
    EXPECT_TRUE(cfg->IsLoaded());
    EXPECT_EQ(cfg->GetValue("a.b"), "dotted");
    EXPECT_EQ(cfg->GetValueFromNode("a", "b"), "nested");
    EXPECT_EQ((*cfg)["a"]["b"].GetValueAsString(), "nested");
    EXPECT_EQ(cfg->GetValue("mob"), "");
    EXPECT_EQ(cfg->GetValue("desk"), "d");
    EXPECT_EQ(cfg->GetValue("any"), "e");
    EXPECT_EQ(cfg->GetValue("vis"), "false");
    EXPECT_EQ(cfg->GetValue("novis"), "abc");
    EXPECT_EQ(cfg->GetValue("x"), "v");
    const auto& x = (*cfg)["x"];
    EXPECT_EQ(x.GetCustomAttribute("a"), "1");
    EXPECT_EQ(x.GetCustomAttribute("b"), "3");
    // Platform and visibility attributes are stored too; "name" is not.
    EXPECT_EQ((*cfg)["desk"].GetCustomAttribute("clientplatform"), "desktop");
    EXPECT_EQ((*cfg)["vis"].GetCustomAttribute("isvisible"), "false");
    bool found = true;
    EXPECT_EQ(x.GetCustomAttribute("name", &found), "");
    EXPECT_FALSE(found);
    EXPECT_EQ((*cfg)["novis"].GetCustomAttribute("isvisible", &found), "");
    EXPECT_TRUE(found);

    std::vector<std::string> keys;
    std::map<std::string, SPokerConfigItem>::const_iterator it;
    EXPECT_FALSE(cfg->GetNodeIterator("missing", "b", it));
    EXPECT_TRUE(cfg->GetNodeIterator("a", "b", it));
    EXPECT_EQ(it->second.m_sValue, "nested");
    EXPECT_FALSE(cfg->GetNodeIterator("a", "zz", it));
    EXPECT_TRUE(it == (*cfg)["a"].m_mapChildren.end());

    // Exactly these top-level items exist.
    for (const auto& [name, item] : cfg->operator[]("a").m_mapChildren)
        keys.push_back(name);
    EXPECT_EQ(keys, std::vector<std::string>{"b"});
    EXPECT_EQ(&(*cfg)["emptyleaf"], &SPokerConfigItem::Empty());
    EXPECT_EQ(&(*cfg)[""], &SPokerConfigItem::Empty());
}

TEST_F(PokerConfigTest, NodeOperations)
{
    auto cfg = LoadRoot(
        "<param name=\"node\">"
        "  <param name=\"k\" flag=\"true\">true</param>"
        "  <param name=\"n\" value=\"vv\">12abc</param>"
        "  <param name=\"t\" flag=\"TRUE\">True</param>"
        "</param>");
    EXPECT_EQ(cfg->GetValueFromNode("node", "n"), "12abc");
    EXPECT_EQ(cfg->GetValueFromNode("none", "n"), "");
    EXPECT_TRUE(cfg->GetValueFromNodeAsBool("node", "k"));
    EXPECT_FALSE(cfg->GetValueFromNodeAsBool("node", "t"));
    EXPECT_FALSE(cfg->GetValueFromNodeAsBool("node", "zz"));
    EXPECT_EQ(cfg->GetValueFromNodeAsInt("node", "n"), 12);
    EXPECT_EQ(cfg->GetValueFromNodeAsInt("node", "k"), -1);
    EXPECT_EQ(cfg->GetValueFromNodeAsInt("none", "n"), -1);
    EXPECT_EQ(cfg->GetAttributeValueFromNode("node", "n", "value"), "vv");
    EXPECT_EQ(cfg->GetAttributeValueFromNode("node", "n", "zz"), "");
    EXPECT_TRUE(cfg->GetAttributeValueFromNodeAsBool("node", "k", "flag"));
    EXPECT_FALSE(cfg->GetAttributeValueFromNodeAsBool("node", "t", "flag"));

    const std::map<std::string, std::string> values{{"k", "true"}, {"n", "12abc"}, {"t", "True"}};
    EXPECT_EQ(cfg->GetMapFromNode("node"), values);
    const std::map<std::string, std::string> custom{{"k", ""}, {"n", "vv"}, {"t", ""}};
    EXPECT_EQ(cfg->GetMapCustomValueFromNode("node"), custom);
    EXPECT_TRUE(cfg->GetMapFromNode("none").empty());
}

TEST_F(PokerConfigTest, EnumerationIdsAndModuleLists)
{
    auto cfg = LoadRoot(
        "<param name=\"active\">"
        "  <param name=\"b\" enum_id=\"EPM_VIP\">true</param>"
        "  <param name=\"a\" enum_id=\"42\">true</param>"
        "  <param name=\"c\" enum_id=\"EPM_HOME\">false</param>"
        "  <param name=\"d\">true</param>"
        "</param>"
        "<param name=\"modules\">"
        "  <param name=\"m1\" enum_id=\"EST_AUDIO\" visible=\"true\" order=\"2\"/>"
        "  <param name=\"m2\" enum_id=\"7\" visible=\"true\"/>"
        "  <param name=\"m3\" enum_id=\"EST_CHAT\"/>"
        "  <param name=\"m4\" enum_id=\"EST_CHAT\" visible=\"True\"/>"
        "  <param name=\"m5\" visible=\"true\"/>"
        "</param>"
        "<param name=\"e\" t1=\"EGTSF_MICRO\" t2=\"-5\" t3=\"word\" t4=\"\" t5=\"ECHTT_UNKNOWN\"/>");

    EXPECT_EQ(cfg->GetActiveItemsAsId("active"), (std::vector<long long>{42, 111, -1}));
    EXPECT_EQ(cfg->GetModulesVector("modules"), (std::vector<int>{7, 0}));
    const auto withAttrs = cfg->GetModulesMapWithAttributes("modules");
    ASSERT_EQ(withAttrs.size(), 2u);
    EXPECT_EQ(withAttrs[0].first, 7);
    EXPECT_EQ(withAttrs[0].second,
              (std::map<std::string, std::string>{{"enum_id", "EST_AUDIO"}, {"order", "2"}, {"visible", "true"}}));
    EXPECT_EQ(withAttrs[1].first, 0);
    EXPECT_TRUE(cfg->GetActiveItemsAsId("none").empty());
    EXPECT_TRUE(cfg->GetModulesVector("none").empty());

    const SPokerConfigItem& e = (*cfg)["e"];
    struct Case
    {
        const char* attribute;
        long long expected;
    };
    const Case cases[] = {{"t1", 1}, {"t2", -5}, {"t3", 0}, {"t4", -1}, {"t5", -1}, {"missing", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(e.GetEnumAttribute(c.attribute), c.expected) << c.attribute;

    EXPECT_EQ(cfg->GetModuleId("pokermodules.vip"), 111);
    EXPECT_EQ(cfg->GetModuleId("42"), 0);
}

TEST_F(PokerConfigTest, ConnectionsChooseTheLatestActiveChild)
{
    const std::string yearAgo = Iso(-365LL * 86400), monthAgo = Iso(-30LL * 86400), tomorrow = Iso(86400);
    auto cfg = Load("<connections><own>c</own>"
                    "<c1 dtSince=\"" + yearAgo + "\"><which>year</which></c1>"
                    "<c2 dtSince=\"" + monthAgo + "\"><which>month</which></c2>"
                    "<c3 dtSince=\"" + tomorrow + "\"><which>tomorrow</which></c3>"
                    "</connections>");
    EXPECT_EQ(cfg->GetValue("which"), "month");

    auto same = Load("<connections>"
                     "<c1 dtSince=\"" + monthAgo + "\"><which>first</which></c1>"
                     "<c2 dtSince=\"" + monthAgo + "\"><which>second</which></c2>"
                     "</connections>");
    EXPECT_EQ(same->GetValue("which"), "first");

    auto future = Load("<connections><own>c</own>"
                       "<c1 dtSince=\"" + tomorrow + "\"><which>tomorrow</which></c1>"
                       "</connections>");
    EXPECT_EQ(future->GetValue("own"), "c");
    EXPECT_EQ(future->GetValue("which"), "");

    // Past 2038: still compared as 64-bit seconds, so it lies in the future.
    auto far = Load("<connections><own>c</own>"
                    "<c1 dtSince=\"" + monthAgo + "\"><which>now</which></c1>"
                    "<c2 dtSince=\"2100-01-01T00:00:00Z\"><which>2100</which></c2>"
                    "</connections>");
    EXPECT_EQ(far->GetValue("which"), "now");

    // A child without a readable date is no candidate.
    auto undated = Load("<connections>"
                        "<c1 dtSince=\"" + monthAgo + "\"><which>dated</which></c1>"
                        "<c2 dtSince=\"soon\"><which>bad</which></c2><c3><which>none</which></c3>"
                        "</connections>");
    EXPECT_EQ(undated->GetValue("which"), "dated");
}

TEST_F(PokerConfigTest, AssertMasksFollowTheFile)
{
    SReportType::iReportLogMask = SReportType::iReportChannelMask = SReportType::iReportPopupMask = 0;
    auto cfg = LoadRoot("<param name=\"assert_masks\"><param name=\"info\">7</param>"
                        "<param name=\"warn\">x</param></param>");
    EXPECT_EQ(SReportType::iReportLogMask, 7);
    EXPECT_EQ(SReportType::iReportChannelMask, -1);
    EXPECT_EQ(SReportType::iReportPopupMask, -1);

    auto full = LoadRoot("<param name=\"assert_masks\"><param name=\"info\">1</param>"
                         "<param name=\"warn\">3</param><param name=\"error\">7</param></param>");
    EXPECT_EQ(SReportType::iReportLogMask, 1);
    EXPECT_EQ(SReportType::iReportChannelMask, 3);
    EXPECT_EQ(SReportType::iReportPopupMask, 7);
}

TEST_F(PokerConfigTest, MissingFileGivesDefaultsAndRetries)
{
    const QString path = m_dir.filePath("later.xml");
    PokerConfig cfg(W(path));
    EXPECT_FALSE(cfg.IsLoaded());
    EXPECT_EQ(SReportType::iReportLogMask, -1);
    EXPECT_TRUE(cfg.GetValueAsBool("anything", true));
    EXPECT_EQ(cfg.GetValueAsInt("anything", 3), 3);
    EXPECT_EQ(cfg.GetValueFromNodeAsInt("a", "b"), -1);
    cfg.SetCustomNodeAttribute("k", "v"); // creates nothing
    EXPECT_EQ(cfg.GetValue("k"), "");

    WriteFile(path, "<config><k>v</k></config>");
    cfg.load();
    EXPECT_TRUE(cfg.IsLoaded());
    EXPECT_EQ(cfg.GetValue("k"), "v");

    // Malformed is the same as missing.
    WriteFile(m_dir.filePath("bad.xml"), "<config><k>v</config>");
    PokerConfig bad(W(m_dir.filePath("bad.xml")));
    EXPECT_FALSE(bad.IsLoaded());

    // A root without children counts as loaded.
    auto empty = LoadRoot("");
    EXPECT_TRUE(empty->IsLoaded());
}

TEST_F(PokerConfigTest, SetCustomNodeAttributeReplacesOnlyTheValue)
{
    auto cfg = LoadRoot("<param name=\"share\" a=\"1\"><param name=\"c\">x</param>old</param>");
    const SPokerConfigItem& before = (*cfg)["share"];
    cfg->SetCustomNodeAttribute("share", "new");
    cfg->SetCustomNodeAttribute("absent", "new");
    EXPECT_EQ(cfg->GetValue("share"), "new");
    EXPECT_EQ((*cfg)["share"].GetCustomAttribute("a"), "1");
    EXPECT_EQ(cfg->GetValueFromNode("share", "c"), "x");
    EXPECT_EQ(cfg->GetValue("absent"), "");
    // A reference taken before the change stays valid.
    EXPECT_EQ(before.m_sValue, "old");
    cfg->SetCustomNodeAttribute("share", "newer");
    EXPECT_EQ(cfg->GetValue("share"), "newer");
}

TEST_F(PokerConfigTest, ReadersDuringReloadAndRuntimeChanges)
{
    const QString path = m_dir.filePath("race.xml");
    PokerConfig cfg(W(path)); // not there yet: every access retries the load
    ASSERT_FALSE(cfg.IsLoaded());

    std::atomic<bool> stop{false};
    std::atomic<long> reads{0};
    std::atomic<int> bad{0};
    auto reader = [&](bool alsoLoads) {
        while (!stop.load())
        {
            if (alsoLoads)
                cfg.load(); // what instance() does on every call
            const std::string v = cfg.GetValue("share");
            if (!(v.empty() || v == "old" || v.rfind("new", 0) == 0))
                ++bad;
            const SPokerConfigItem& item = cfg["share"];
            const std::string value = item.m_sValue;
            const std::string a = item.GetCustomAttribute("a");
            if (!(a.empty() || a == "1") || !(value.empty() || value == "old" || value.rfind("new", 0) == 0))
                ++bad;
            const std::string c = cfg.GetValueFromNode("share", "c");
            if (!(c.empty() || c == "x"))
                ++bad;
            ++reads;
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back(reader, i == 0);

    auto waitForReads = [&](long atLeast) {
        while (reads.load() < atLeast)
            std::this_thread::yield();
    };
    waitForReads(200);
    WriteFile(path, "<config><param name=\"share\" a=\"1\"><param name=\"c\">x</param>old</param></config>");
    waitForReads(reads.load() + 200);
    cfg.load();
    for (int i = 0; i < 100; ++i)
        cfg.SetCustomNodeAttribute("share", "new" + std::to_string(i));
    waitForReads(reads.load() + 200);
    stop = true;
    for (auto& t : threads)
        t.join();

    EXPECT_EQ(bad.load(), 0);
    EXPECT_TRUE(cfg.IsLoaded());
    EXPECT_EQ(cfg.GetValue("share"), "new99");
    EXPECT_EQ(cfg.GetValueFromNode("share", "c"), "x");
}

TEST(PokerConfigResourceTest, ShippedConfigurationPointsAtLoopback)
{
    // The environment setting, else the resources folder beside the tests.
    const QString package = PokerPlatform::ResourcePackagePath("PokerShared.rcc");
    ASSERT_TRUE(QResource::registerResource(package)) << package.toStdString();

    PokerConfig* cfg = getPokerConfigInstance();
    ASSERT_EQ(cfg, PokerConfig::instance());
    ASSERT_TRUE(cfg->IsLoaded());
    EXPECT_FALSE(cfg->GetValueAsBool("lobby.redesign", true));
    EXPECT_EQ(cfg->GetValueFromNodeAsInt("poker-table", "max-open-tables"), 12);
    // Read from the node: the report masks themselves are process-wide and
    // other tests set them.
    EXPECT_EQ(cfg->GetValueFromNodeAsInt("assert_masks", "info"), 1);
    EXPECT_EQ(cfg->GetValueFromNodeAsInt("assert_masks", "error"), 3);
    EXPECT_EQ(cfg->GetValue("client-version"), "1.0.0");
    EXPECT_EQ(cfg->GetActiveItemsAsId("myaccountmodules").size(), 10u);

    // The server section is read by element name from the same resource.
    CXMLWrapperInterface* xml = CXMLWrapperInterface::CreateXMLWrapperObject();
    ASSERT_TRUE(xml->Open(PokerConfig::kResourcePath, XML_MODE_READ));
    const int list = xml->FindChildByName(xml->GetRootTag(), "server-list", false);
    ASSERT_GE(xml->GetChildCount(list), 1);
    std::string address;
    int port = 0;
    xml->GetAttributeValue(xml->GetChildAt(list, 0), "address", address);
    xml->GetAttributeValue(xml->GetChildAt(list, 0), "port", port);
    EXPECT_EQ(address, "127.0.0.1");
    EXPECT_GT(port, 0);
    CXMLWrapperInterface::DestroyXMLWrapperObject(xml);
}
