#include "PokerCommon/DataStore/CPokerDataHolder.h"

#include <gtest/gtest.h>

TEST(CPokerDataHolderTest, SettingsTableSizesAndTables)
{
    CPokerDataHolder store;
    CPDataHolder guard(store);
    std::string value = "unchanged";
    EXPECT_FALSE(guard->GetSettingsData().GetSetting("sound", value));
    EXPECT_EQ(value, "unchanged");
    guard->GetSettingsData().SetSetting("sound", "on");
    EXPECT_TRUE(guard->GetSettingsData().GetSetting("sound", value));
    EXPECT_EQ(value, "on");

    guard->SetDefaultTableWindowSize(800, 600);
    guard->SetMinTableWindowSize(400, 300);
    guard->SetMaxTableWindowSize(1600, 1200);
    EXPECT_EQ(guard->GetDefaultTableWindowSize(), (pokerSize_t{800, 600}));
    EXPECT_EQ(guard->GetMinTableWindowSize(), (pokerSize_t{400, 300}));
    EXPECT_EQ(guard->GetMaxTableWindowSize(), (pokerSize_t{1600, 1200}));

    EXPECT_FALSE(guard->GetTable(5));
    EXPECT_FALSE(guard->GetWaitingTable(5));
}
