// The geolocation client over its SDK: the vendor library as this machine has
// it (absent), and a stand-in SDK that plays the vendor's answers.
#include "PokerCommon/GeoComply/CGeoComplyLibrary.h"
#include "PokerCommon/GeoComply/CGeoComplyManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct COutput : IGeoComplyOutput
{
    void SendDebugInfo(const std::string& message) override { log.push_back("debug:" + message); }
    void SendGeoDataRequest(const std::string& geoData) override { log.push_back("geo:" + geoData); }
    void ShowErrorDialog(int code) override { log.push_back("dialog:" + std::to_string(code)); }
    std::vector<std::string> log;
};

struct SSdkScript
{
    int loadCode = 0;
    bool createFails = false;
    bool licenseFails = false;
    bool customFields = true;
    int loads = 0;
    int created = 0;
    int deleted = 0;
    IGeoComplyEvents* events = nullptr;
    std::vector<std::string> fields;
};

class CScriptedClient : public IGeoComplyClient
{
public:
    explicit CScriptedClient(SSdkScript& script) : m_script(script) {}
    void SetEventsHandler(IGeoComplyEvents* events) override { m_script.events = events; }
    bool SetLicense(const std::string&) override { return !m_script.licenseFails; }
    bool SetUserId(const std::string&) override { return true; }
    bool SetReason(const std::string& reason) override { return reason == "login"; }
    bool HasCustomFields() override { return m_script.customFields; }
    bool SetCustomField(const std::string& key, const std::string&) override
    {
        m_script.fields.push_back(key);
        return true;
    }
    bool RequestGeolocation() override { return true; }

private:
    SSdkScript& m_script;
};

class CScriptedSdk : public IGeoComplySdk
{
public:
    explicit CScriptedSdk(SSdkScript& script) : m_script(script) {}
    int Load(const std::string&) override
    {
        ++m_script.loads;
        return m_script.loadCode;
    }
    void Unload() override {}
    IGeoComplyClient* CreateClient() override
    {
        if (m_script.createFails)
            return nullptr;
        ++m_script.created;
        return new CScriptedClient(m_script);
    }
    void DeleteClient(IGeoComplyClient* client) override
    {
        ++m_script.deleted;
        delete client;
    }
    int GetLastError() override { return 42; }
    std::string GetVersion() override { return "9.9"; }

private:
    SSdkScript& m_script;
};

SGeoComplyData Data()
{
    SGeoComplyData data;
    data.m_sLicense = "lic";
    data.m_sUserId = "uid";
    data.m_mapCustomFields = {{"z_extra", "1"}, {"a_extra", "2"}};
    return data;
}

} // namespace

TEST(GeoComplyManager, WithoutTheVendorLibraryThePlayerAndTheServerAreTold)
{
    COutput output;
    CGeoComplyManager manager(&output);
    manager.InitializeGeoComplyClient(Data());
    EXPECT_FALSE(manager.GetGeoComplyInitialized());
    EXPECT_EQ(output.log, (std::vector<std::string>{"geo:", "debug:not initialized error: 601", "dialog:601"}));
    manager.RequestGeoLocation();
    manager.UpdateLicense(Data());
    EXPECT_EQ(output.log.size(), 3u);
}

TEST(GeoComplyManager, InitialisesOnceConfiguresTheClientAndAsksForALocation)
{
    SSdkScript script;
    script.licenseFails = true;
    COutput output;
    CGeoComplyManager manager(&output, std::make_unique<CScriptedSdk>(script));
    manager.InitializeGeoComplyClient(Data());
    manager.InitializeGeoComplyClient(Data());
    EXPECT_TRUE(manager.GetGeoComplyInitialized());
    EXPECT_EQ(script.loads, 1);
    EXPECT_EQ(script.fields,
              (std::vector<std::string>{"product", "app_name", "app_version", "sdk_version", "a_extra", "z_extra"}));
    // A refused licence is reported and the location is still asked for.
    const std::vector<std::string>& log = output.log;
    EXPECT_EQ(log[0], "debug:initialized");
    EXPECT_EQ(log[1], "debug:create instance");
    EXPECT_EQ(log[2], "debug:license error: 42");
    EXPECT_EQ(log[3], "dialog:42");
    EXPECT_EQ(log.back(), "debug:request location success");

    script.events->onGeolocationAvailable("<geo/>");
    EXPECT_EQ(output.log.back(), "geo:<geo/>");
}

TEST(GeoComplyManager, AFailedClientLeavesItUninitialisedAndLateAnswersAreDropped)
{
    SSdkScript script;
    script.createFails = true;
    COutput output;
    CGeoComplyManager manager(&output, std::make_unique<CScriptedSdk>(script));
    manager.InitializeGeoComplyClient(Data());
    EXPECT_FALSE(manager.GetGeoComplyInitialized());
    EXPECT_EQ(output.log.back(), "dialog:42");

    // The next event tries again and succeeds.
    script.createFails = false;
    manager.InitializeGeoComplyClient(Data());
    ASSERT_TRUE(manager.GetGeoComplyInitialized());
    IGeoComplyEvents* events = script.events;
    manager.UninitializeGeoComplyClient();
    EXPECT_EQ(script.deleted, 1);
    const size_t before = output.log.size();
    events->onGeolocationFailed(611, "late");
    EXPECT_EQ(output.log.size(), before);

    manager.InitializeGeoComplyClient(Data());
    EXPECT_EQ(script.loads, 3);
    EXPECT_EQ(script.created, 2);
}
