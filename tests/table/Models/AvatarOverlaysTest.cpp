// The avatar's mystery-bounty overlays and the name-plate badge.
#include "table/Models/CBadgesNamePlateData.h"
#include "table/Models/CMysteryBountyAvatarData.h"

#include <gtest/gtest.h>

#include "tests/table/SignalCount.h"

using table_test::SignalCount;

TEST(MysteryBountyAvatarData, WinPausesTheNoteAndResetKeepsAmountAndPause)
{
    CMysteryBountyAvatarData data;
    data.SetStartAnimation();
    EXPECT_TRUE(data.GetNoteActive());
    EXPECT_FALSE(data.GetNotePause());

    SignalCount amount(&data, &CMysteryBountyAvatarData::signalWinAmountChanged);
    SignalCount win(&data, &CMysteryBountyAvatarData::signalWinActiveChanged);
    data.ShowWinner("+ $12.50", true);
    data.ShowWinner("+ $12.50", true); // nothing new
    EXPECT_EQ(amount.count(), 1);
    EXPECT_EQ(win.count(), 1);
    EXPECT_TRUE(data.GetNotePause());
    EXPECT_TRUE(data.GetPlaySuitcaseAnimation());

    data.ShowLooser();
    EXPECT_TRUE(data.GetKnockoutActive());
    data.Reset();
    EXPECT_FALSE(data.GetKnockoutActive());
    EXPECT_FALSE(data.GetNoteActive());
    EXPECT_FALSE(data.GetWinActive());
    EXPECT_EQ(data.GetWinAmount(), QStringLiteral("+ $12.50"));
    EXPECT_TRUE(data.GetNotePause());
    data.SetStartAnimation();
    EXPECT_FALSE(data.GetNotePause());
}

TEST(KalviraMysteryBountyAvatarData, ChestAndPrizeSprites)
{
    const QString base = QStringLiteral("qrc:/Images/KalviraMysteryBounty/");
    auto prize = [](int type) {
        SPrizeItem p;
        p.m_iPrizeType = type;
        return p;
    };
    struct Row
    {
        std::vector<int> types;
        bool won;
        const char* prizeSprite; // empty: none
    };
    const Row rows[] = {
        {{1}, true, "kmb-cash-sprite"},       {{10}, true, "kmb-ticket-sprite"},
        {{0, 5}, true, "kmb-ticket-sprite"},  {{2}, true, "kmb-prize-sprite"},
        {{9}, true, "kmb-prize-sprite"},      {{12}, true, "kmb-prize-sprite"},
        {{1, 5}, true, "kmb-prize-sprite"},   {{0, 0}, false, ""},
        {{}, false, ""},
    };
    for (const Row& row : rows) {
        SKalviraMysteryBountyWinner winner;
        for (int t : row.types) {
            winner.m_vecPrizes.push_back(prize(t));
            winner.m_iPrizeCount += t != 0;
        }
        CKalviraMysteryBountyAvatarData data;
        data.ShowWinner(winner);
        SCOPED_TRACE(row.types.size());
        EXPECT_TRUE(data.GetAnimationActive());
        EXPECT_EQ(data.GetPrizeWon(), row.won);
        EXPECT_EQ(data.GetFirstChestSpriteUrl(),
                  QUrl(base + (row.won ? "kmb-chest-win-1-sprite" : "kmb-chest-lose-1-sprite")));
        EXPECT_EQ(data.GetSecondChestSpriteUrl(),
                  QUrl(base + (row.won ? "kmb-chest-win-2-sprite" : "kmb-chest-lose-2-sprite")));
        EXPECT_EQ(data.GetPrizeSpriteUrl(), *row.prizeSprite ? QUrl(base + row.prizeSprite) : QUrl());
    }
}

TEST(KalviraMysteryBountyAvatarData, EachRecordRestartsTheAnimationAndQmlEndsIt)
{
    CKalviraMysteryBountyAvatarData data;
    SKalviraMysteryBountyWinner winner;
    std::vector<bool> states;
    QObject::connect(&data, &CKalviraMysteryBountyAvatarData::signalAnimationActiveChanged,
                     [&] { states.push_back(data.GetAnimationActive()); });
    data.ShowWinner(winner);
    data.ShowWinner(winner);
    EXPECT_EQ(states, (std::vector<bool>{true, false, true}));
    emit data.signalAnimationStopped();
    EXPECT_FALSE(data.GetAnimationActive());
}

namespace {

SSelectedBadge Badge(const char* key, int64_t progress = 0)
{
    SSelectedBadge b;
    b.m_sBadgeKey = key;
    b.m_sDescription = "Ten flops seen";
    b.m_bBadgeActive = true;
    b.m_llProgressCurrentValue = progress;
    return b;
}

const QUrl kDefaultBadge("qrc:/Images/Badges/badge-default");
const QUrl kFlopBadge("qrc:/UVOImages/Badges/flop10/table-nameplate-badge");

} // namespace

TEST(BadgesNamePlateData, ShowsOnlyWithSettingServiceAndBadgeFlag)
{
    CBadgesNamePlateData data;
    SignalCount active(&data, &CBadgesNamePlateData::signalActiveChanged);
    data.SetBadgeNamePlateData(Badge("flop10"));
    EXPECT_FALSE(data.GetActive());
    data.SetSettingsEnableBadges(true);
    EXPECT_FALSE(data.GetActive());
    data.SetServiceEnableBadges(true);
    EXPECT_TRUE(data.GetActive());
    EXPECT_EQ(active.take(), 1);
    data.SetBadgeActive(false);
    EXPECT_FALSE(data.GetActive());
    EXPECT_EQ(active.take(), 1);
}

TEST(BadgesNamePlateData, UnregisteredKeyShowsDefaultUntilItsPackageArrives)
{
    CBadgesNamePlateData data;
    data.SetBadgeNamePlateData(Badge("flop10", 0));
    EXPECT_EQ(data.GetImageUrl(), kDefaultBadge);
    EXPECT_TRUE(data.GetProgressCurrentValue().isEmpty());
    data.SetRegisteredBadges({"flop10"});
    EXPECT_EQ(data.GetImageUrl(), kFlopBadge);
    EXPECT_TRUE(data.GetNewImageUrl().isEmpty());
}

TEST(BadgesNamePlateData, SwapAnimationWithAnimationsOn)
{
    CBadgesNamePlateData data;
    data.SetSettingsEnableBadges(true);
    data.SetServiceEnableBadges(true);
    data.SetShowAnimations(true);
    data.SetBadgeNamePlateData(Badge("flop10", 1200));
    EXPECT_EQ(data.GetImageUrl(), kDefaultBadge); // empty before: set at once
    EXPECT_FALSE(data.GetProgressCurrentValue().isEmpty());

    SignalCount swap(&data, &CBadgesNamePlateData::signalStartApplyBadgeAnimation);
    SignalCount pending(&data, &CBadgesNamePlateData::signalNewImageUrlChanged);
    data.SetRegisteredBadges({"flop10"});
    EXPECT_EQ(data.GetImageUrl(), kDefaultBadge);
    EXPECT_EQ(data.GetNewImageUrl(), kFlopBadge);
    data.UpdateBadgeUrl(); // already pending: no second swap
    EXPECT_EQ(swap.count(), 1);
    EXPECT_EQ(pending.count(), 1);

    emit data.signalApplyBadgeAnimationFinished();
    EXPECT_EQ(data.GetImageUrl(), kFlopBadge);
    EXPECT_TRUE(data.GetNewImageUrl().isEmpty());

    // After a reset the image is empty, so the next badge is set without a swap.
    data.ResetData();
    EXPECT_FALSE(data.GetActive());
    EXPECT_TRUE(data.GetImageUrl().isEmpty());
    data.SetBadgeNamePlateData(Badge("flop10"));
    EXPECT_EQ(data.GetImageUrl(), kFlopBadge);
    EXPECT_EQ(swap.count(), 1);
}

TEST(BadgesNamePlateData, UnlockedAnimationWithTheSameDelaySignalsOnlyTheStart)
{
    CBadgesNamePlateData data;
    SignalCount delay(&data, &CBadgesNamePlateData::signalBadgeUnlockedAnimationDelayChanged);
    SignalCount start(&data, &CBadgesNamePlateData::signalStartBadgeUnlockedAnimation);
    data.PlayBadgeUnlockedAnimation(800);
    data.PlayBadgeUnlockedAnimation(800);
    EXPECT_EQ(delay.count(), 1);
    EXPECT_EQ(start.count(), 2);
}
