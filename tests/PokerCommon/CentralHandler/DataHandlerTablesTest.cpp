// The read-data and send-data id tables, row by row, and the dispatch of
// objects through them.
#include "PokerCommon/CentralHandler/DataHandlerTables.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

struct SExpectedRow
{
    int id;
    const char* member;
    bool pending;
};

// Every read-data id the central handler answers, with its reader.
const std::vector<SExpectedRow> kReadRows = {
    {1, "ReadDataMainMenuOrder", true},
    {2, "ReadDataVip", true},
    {3, "ReadDataServerTime", false},
    {4, "ReadPointTypesNamesNotification", true},
    {5, "ReadDataCommonProperties", true},
    {6, "ReadDataPlayerDetails", false},
    {7, "ProcessReadPlayerBalanceInfo", true},
    {8, "ReadDataInboxMsg", true},
    {9, "ReadDataInboxGetMsg", true},
    {10, "ReadDataInboxGetInfo", true},
    {11, "ReadDataLobbyNotification", true},
    {12, "ReadDataBonus", true},
    {13, "ReadDataBonusDates", true},
    {14, "ReadDataToursRegistered", true},
    {15, "ReadCashTableData", true},
    {16, "ReadTokenAndTicketData", true},
    {17, "ReadTicketsShowData", true},
    {18, "ReadLobbyNotificationsData", true},
    {19, "ReadRandomRewardsData", true},
    {20, "ReadDataJackpots", true},
    {21, "ReadDataFavorites", true},
    {22, "ReadTournamentData", true},
    {23, "ReadDataSettings", true},
    {24, "ReadDataAutoTopup", true},
    {25, "ReadBettingButtons", true},
    {26, "ReadDataOpenedTables", true},
    {27, "ProcessEventsTabReadTreeView", true},
    {28, "ProcessEventsTabReadSavedFilters", true},
    {29, "ProcessEventsTabReadLastChangeFilters", true},
    {30, "ProcessGamesTabReadData", true},
    {31, "ProcessGamesTabReadKalviraData", true},
    {32, "ProcessGamesTabReadSavedFilters", true},
    {33, "ProcessGamesTabReadLastChangeFilters", true},
    {34, "ProcessGamesTabReadTabOrder", true},
    {35, "ProcessGamesTabReadTabMobileOrder", true},
    {36, "ProcessGamesTabReadMobileFilters", true},
    {37, "ProcessGamesTabReadDisabledSerevices", true},
    {38, "ProcessGamesTabReadQSSideData", true},
    {39, "ReadDataActiveLanguage", false},
    {40, "ReadDataLogin", true},
    {41, "ReadDataPokerConfig", true},
    {42, "ReadDataThisHandHistory", true},
    {43, "ProcessReadTablesAndHandTabs", true},
    {44, "ReadTbaleBuyInData", true},
    {47, "ReadDataClientServices", true},
    {48, "ReadDataTopWindowRect", false},
    {49, "ProcessReadPlayerNotesOrder", false},
    {50, "ReadCustomThemesServiceData", true},
    {51, "ProcessReadPlayerNotesLabelsData", false},
    {52, "ProcessReadPlayerNotesFilePath", false},
    {53, "ReadDataWebComponentInit", true},
    {54, "ReadDataWebComponentSwipeSubscribe", false},
    {56, "ReadDataRequestId", false},
    {57, "ReadDataCashierInit", false},
    {58, "ProcessReadLoyaltyMissionData", true},
    {59, "ProcessReadMissionsTableData", true},
    {60, "ProcessReadMissionsWebComponentData", true},
    {61, "ProcessReadWebMissionNotificationsData", true},
    {68, "ReadPlayerHudSettingsData", true},
    {70, "ReadPromoAvatarsPackData", true},
    {71, "ReadRegisteredResourcesData", true},
    {72, "ReadSelfExclusionData", true},
    {73, "ReadDataRememberModuleLastState", false},
    {74, "ReadDataLoadRememberedViewsLastState", false},
    {77, "ReadDataCompleteRiverJackpot", true},
    {79, "ReadDataZMRKJackpot", true},
    {80, "ReadDataCoinsExpiration", true},
    {81, "ReadPointsCashoutRates", true},
    {82, "ReadPointsCashoutBalanceData", true},
    {83, "ReadPlayerCurrecyData", false},
    {84, "ReadGameTimeLimitsData", true},
    {85, "ReadTaxInformationData", true},
    {86, "ReadLobbyContentEventData", true},
    {87, "ReadLobbyContentFilterData", true},
    {88, "ReadLobbyNavigationContentData", true},
    {89, "ReadAvailableBadgesData", true},
    {90, "ReadQuickDepositData", true},
    {91, "ReadUVOColorsData", true},
    {92, "ReadBingoTicketsData", true},
    {93, "ReadBingoTicketsCodesData", true},
    {94, "ReadThrowablesData", true},
};

// Every send-data id, with its handler.
const std::vector<SExpectedRow> kSendRows = {
    {1, "SendDataPokerLogin", true},
    {2, "SendDataVip", false},
    {3, "SendDataInboxRequestMsgs", true},
    {4, "SendDataInboxDeleteRequest", true},
    {5, "SendDataUrlIds", false},
    {6, "SendDataBonus", false},
    {7, "SendCompletedTournamentsRequest", false},
    {8, "SendChangeNicknameRequest", false},
    {9, "SendDataActivateTimebankRequest", false},
    {10, "SendDataClientAskRequest", false},
    {11, "SendAuthorizeRequest", false},
    {13, "SendMarketingMessageClickRequest", true},
    {14, "SendDataRGExtendLogoutRequest", false},
    {15, "SendDataActiveBonusRequest", false},
    {16, "SendDataSideGameAllowedRequest", false},
    {17, "SendDataVqsDialogRequest", false},
    {18, "SendLeaderboardRestartRequest", true},
    {19, "SendDataErrorCodeDebugInfo", false},
    {20, "SendDataLoginDebugInfo", false},
    {21, "SendDataInactiveTokenRequest", false},
    {22, "SendTokensAllTournamentLookoutRequest", false},
    {23, "SendSubscribeFreeBlindsRequest", false},
    {24, "SendUnsubscribeFreeBlindsRequest", false},
    {25, "SendFavoritesGameListRequest", false},
    {26, "SendDataTempToken", false},
    {27, "SendDataAddFavorites", false},
    {28, "SendDataRemoveFavorites", false},
    {29, "SendDataTournamentRegisterRequest", true},
    {30, "SendTournamentUnregisterRequest", false},
    {31, "SendDataMisssionsStartGroupMission", true},
    {32, "SendRandomRewardsPoolsRequest", true},
    {34, "SendDrawRandomRewardRequest", true},
    {35, "SendClaimRandomRewardRequest", true},
    {36, "SendNotificationsSeenRequest", false},
    {37, "SendDataJoinTableRequest", false},
    {38, "SendDataLeaveTableRequest", false},
    {39, "SendSitDownRequest", false},
    {40, "SendBuyChipsRequest", false},
    {41, "SendSitInRequest", false},
    {42, "SendSitOutRequest", false},
    {43, "SendActionRequest", false},
    {44, "SendSetPSOBRequest", false},
    {45, "SendSpeedFoldRequest", false},
    {46, "SendClearPSOBRequest", false},
    {47, "SendNextSpeedHandRequest", false},
    {48, "SendSelectorChangeRequest", false},
    {49, "SendShowOrMuckRequest", false},
    {50, "SendRebuyAnswerRequest", false},
    {51, "SendAddonAnswerRequest", false},
    {52, "SendTournamentRematchRequest", false},
    {53, "SendDisableAutoTopUpRequest", false},
    {54, "SendSetAutoTopUpSettingsRequest", false},
    {55, "SendDataTableQuickJoinRequest", true},
    {56, "SendDataTableQuickJoinRequestByCommonGroup", true},
    {57, "SendDataRemoveWLEntryRequest", false},
    {58, "SendExternalJackpotReadyRequest", false},
    {59, "SendDataClientActionRequest", false},
    {60, "SendSelectShowOrMuckCardRequest", false},
    {61, "SendSelectDiscardCardRequest", false},
    {62, "SendDealChoiceRequest", false},
    {63, "SendConfirmDealChoiceRequest", false},
    {64, "SendKalviraRespinPlayerChoiceRequest", false},
    {65, "SendPlayerTrophySeenRequest", true},
    {66, "SendDataConfirmPendingDeposit", false},
    {67, "SendResetRiverBoardRequest", false},
    {68, "SendActionTimeOutRequest", false},
    {69, "SendRealityCheckRequest", false},
    {70, "SendDataSubscribeSatellitesGridReguest", false},
    {71, "SendDataUnsubscribeSatellitesGridRequest", true},
    {72, "SendSubscribeFlightsGridRequest", false},
    {73, "SendUnsubscribeFlightsGridRequest", true},
    {74, "SendRateTheAppUserActionEvent", false},
    {75, "SendPlayerDealMeInRequest", false},
    {76, "SendInGameMessageRequest", false},
    {77, "SendPointsCashoutConversionRequest", true},
    {78, "SendPointsCashoutRangesRequest", true},
    {79, "SendCaptchaResolutionRequest", false},
    {80, "SendGetLeaderboardsRequest", false},
    {81, "SendOptInLeaderboardRequest", false},
    {82, "SendSubscribeLeaderboardsRequest", false},
    {83, "SendUnsubscribeLeaderboardsRequest", false},
    {84, "SendGetTableLeaderboardRequest", false},
    {85, "SendPlayerChangeSettingsModeRequest", false},
    {86, "SendSetWeeklyGameTimeLimitRequest", false},
    {87, "SendSubscribeLobbyContentEventRequest", true},
    {88, "SendUnsubscribeLobbyContentEventRequest", true},
    {89, "SendSubscribeBingoTicketsRequest", true},
    {90, "SendUnsubscribeBingoTicketsRequest", true},
    {91, "SendBingoTicketOptInRequest", true},
    {92, "SendGeoDataRequest", false},
};

void ExpectRows(const std::vector<SDataHandlerRow>& rows, const std::vector<SExpectedRow>& expected)
{
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(rows[i].id, expected[i].id);
        EXPECT_EQ(std::string(rows[i].member), expected[i].member);
        EXPECT_EQ(rows[i].pending, expected[i].pending);
        EXPECT_NE(std::string(rows[i].owner), "");
    }
}

} // namespace

TEST(DataHandlerTables, ReadRowsAreTheIdTable)
{
    ExpectRows(GetReadDataHandlerRows(), kReadRows);
}

TEST(DataHandlerTables, SendRowsAreTheIdTable)
{
    ExpectRows(GetSendDataHandlerRows(), kSendRows);
}

// The ids without a row: read ids answered by window modules on the way up,
// and the two send ids no class uses.
TEST(DataHandlerTables, IdsWithoutARow)
{
    const std::vector<int> readGaps = {45, 46, 55, 62, 63, 64, 65, 66, 67, 69, 75, 76, 78};
    std::vector<int> readIds;
    for (const SDataHandlerRow& row : GetReadDataHandlerRows())
        readIds.push_back(row.id);
    std::vector<int> expected;
    for (int id = 1; id <= 94; ++id)
        if (std::find(readGaps.begin(), readGaps.end(), id) == readGaps.end())
            expected.push_back(id);
    EXPECT_EQ(readIds, expected);

    std::vector<int> sendIds;
    for (const SDataHandlerRow& row : GetSendDataHandlerRows())
        sendIds.push_back(row.id);
    expected.clear();
    for (int id = 1; id <= 92; ++id)
        if (id != 12 && id != 33)
            expected.push_back(id);
    EXPECT_EQ(sendIds, expected);
}
