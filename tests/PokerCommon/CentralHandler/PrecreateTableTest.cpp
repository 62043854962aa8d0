#include "tests/PokerCommon/CentralHandler/HandlerTestSupport.h"

#include "PokerCommon/DataStore/CCashTable.h"

#include <gtest/gtest.h>

namespace {

class PrecreateTableTest : public CHandlerFixture
{
};

} // namespace

// Every id of the set is present; stored entries are handed over as stored.
TEST_F(PrecreateTableTest, RegulationUrlsFollowTheLoginState)
{
    {
        CPDataHolder guard = m_pHandler->GetDataHolder();
        UrlPacksById urls;
        urls["URLID_regulation_2_offline"] = {SUrlPack{1, "https://reg.example/2", "_blank"}};
        urls["gamstop"] = {SUrlPack{0, "https://gamstop.example", ""}, SUrlPack{1, "https://g2.example", ""}};
        urls["unrelated"] = {SUrlPack{0, "https://x.example", ""}};
        guard->SetUrls(urls);
    }
    struct Case { bool loggedIn; std::vector<std::string> ids; };
    const Case cases[] = {
        {false, {"URLID_regulation_1_offline", "URLID_regulation_2_offline", "URLID_regulation_3_offline",
                 "URLID_regulation_4_offline", "URLID_regulation_5_offline"}},
        {true, {"URLID_regulation_1_online", "URLID_regulation_2_online", "URLID_regulation_3_online",
                "URLID_regulation_4_online", "URLID_regulation_5_online", "gamstop", "uk_gambling_commission"}},
    };
    for (const Case& c : cases) {
        m_pHandler->GetDataHolder()->SetLoggedIn(c.loggedIn);
        const UrlPacksById result = m_pHandler->GetRegulationUrls();
        std::vector<std::string> ids;
        for (const auto& [id, packs] : result)
            ids.push_back(id);
        std::vector<std::string> expected = c.ids;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(ids, expected) << c.loggedIn;
        if (!c.loggedIn) {
            ASSERT_EQ(result.at("URLID_regulation_2_offline").size(), 1u);
            EXPECT_EQ(result.at("URLID_regulation_2_offline")[0].m_sUrl, "https://reg.example/2");
            EXPECT_EQ(result.at("URLID_regulation_2_offline")[0].m_sTarget, "_blank");
            EXPECT_TRUE(result.at("URLID_regulation_1_offline").empty());
        } else {
            ASSERT_EQ(result.at("gamstop").size(), 2u);
            EXPECT_EQ(result.at("gamstop")[1].m_sUrl, "https://g2.example");
        }
    }
}

TEST_F(PrecreateTableTest, LoyaltyShortNameComesFromThePointsList)
{
    EXPECT_EQ(m_pHandler->GetLumtsShortName(), "AP");
    {
        CPDataHolder guard = m_pHandler->GetDataHolder();
        guard->GetPointsTypeData().ResetPointsTypeContainer();
        guard->GetPointsTypeData().PushBackPointsTypeElem({EBPT_STATUS_POINTS, "Status", "ST"});
    }
    EXPECT_EQ(m_pHandler->GetLumtsShortName(), "");
    m_pHandler->GetDataHolder()->GetPointsTypeData().PushBackPointsTypeElem({EBPT_AWARD_POINTS, "Lumits", "LM"});
    EXPECT_EQ(m_pHandler->GetLumtsShortName(), "LM");
}
