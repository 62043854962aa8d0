// Bet areas, dealer button and pots: which setters compare before they
// signal, and the chips' ways through a hand (bet, collect, win, cash-out).
#include "table/Models/CChipsData.h"
#include "table/Models/CPotsData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/table/PropertyNotify.h"
#include "tests/table/SignalCount.h"

using table_test::NotifyCountOfWritingTwice;
using table_test::SignalCount;

namespace {

QVariantList Piles(std::initializer_list<const char*> chips)
{
    QVariantList pile;
    for (const char* c : chips)
        pile.append(QUrl(QString::fromLatin1(c)));
    return {QVariantMap{{QStringLiteral("chipsPile"), pile}}};
}

struct SNotifyCase
{
    const char* type;
    const char* property;
    QVariant value;
    int notifications; // 1 compares, 2 always signals
};

std::unique_ptr<QObject> Make(const char* type)
{
    const QByteArray t(type);
    if (t == "ChipsCommonData")
        return std::make_unique<CChipsCommonData>();
    if (t == "ChipsData")
        return std::make_unique<CChipsData>();
    if (t == "DealerChipData")
        return std::make_unique<CDealerChipData>();
    if (t == "PotsData")
        return std::make_unique<CPotsData>();
    return std::make_unique<CCompletePotData>();
}

} // namespace

TEST(ChipsAndPotsData, SettersCompareOrAlwaysSignal)
{
    const QPoint p(12, -7);
    const SNotifyCase cases[] = {
        {"ChipsCommonData", "bAnimationsEnabled", true, 1},
        {"ChipsCommonData", "bAICTFundActive", true, 1},
        {"ChipsData", "bActive", true, 1},
        {"ChipsData", "posCoordinates", p, 2},
        {"ChipsData", "landscapePosCoordinates", p, 2},
        {"ChipsData", "bLeftOrientation", true, 1},
        {"ChipsData", "chipsList", Piles({"chip_5"}), 2},
        {"ChipsData", "sChipsAmount", QStringLiteral("$5"), 1},
        {"ChipsData", "mainPotPosCoordinates", p, 2},
        {"ChipsData", "animationChipsList", Piles({"chip_1"}), 2},
        {"ChipsData", "sAnimationChipsAmount", QStringLiteral("$1"), 1},
        {"ChipsData", "bAnimationElementActive", true, 1},
        {"ChipsData", "animationPosCoordinates", p, 2},
        {"ChipsData", "iWinPotNumber", 2, 1},
        {"ChipsData", "bHeroAvatar", true, 1},
        {"ChipsData", "sAmountInBB", QStringLiteral("2 BB"), 1},
        {"ChipsData", "sAnimationAmountInBB", QStringLiteral("1 BB"), 1},
        {"ChipsData", "bShowAmountInBB", true, 1},
        {"ChipsData", "bSwitchBBDisplay", true, 1},
        {"DealerChipData", "bActive", true, 1},
        {"DealerChipData", "posCoordinates", p, 2},
        {"DealerChipData", "landscapePosCoordinates", p, 2},
        {"DealerChipData", "iSeatIndex", 4, 1},
        {"DealerChipData", "bHeroAvatar", true, 1},
        {"PotsData", "bActive", true, 1},
        {"PotsData", "posCoordinates", p, 2},
        {"PotsData", "chipsList", Piles({"chip_25"}), 2},
        {"PotsData", "sChipsAmount", QStringLiteral("$25"), 1},
        {"PotsData", "sTooltipTextID", QStringLiteral("table_pz_main_pot_tooltip_txt"), 1},
        {"PotsData", "sAmountInBB", QStringLiteral("12 BB"), 1},
        {"PotsData", "bShowAmountInBB", true, 1},
        {"PotsData", "bSwitchBBDisplay", true, 1},
        {"CompletePotData", "bActive", true, 1},
        {"CompletePotData", "sCompletePotAmount", QStringLiteral("$40"), 1},
        {"CompletePotData", "sRakeAmount", QStringLiteral("$1"), 1},
        {"CompletePotData", "bHasRake", true, 1},
        {"CompletePotData", "sAmountInBB", QStringLiteral("20 BB"), 1},
        {"CompletePotData", "bShowAmountInBB", true, 1},
        {"CompletePotData", "bSwitchBBDisplay", true, 1},
    };
    for (const SNotifyCase& c : cases) {
        std::unique_ptr<QObject> object = Make(c.type);
        EXPECT_EQ(NotifyCountOfWritingTwice(object.get(), c.property, c.value), c.notifications)
            << c.type << "." << c.property;
    }

    // Read-only from QML, still set from native code.
    CChipsData chips;
    SignalCount scale(&chips, &CChipsData::signalAvatarScaleChanged);
    chips.SetAvatarScale(1.0);
    chips.SetAvatarScale(1.0);
    EXPECT_EQ(scale.count(), 2);
    CPotsData pot;
    SignalCount board(&pot, &CPotsData::signalDoubleBoardActiveChanged);
    pot.SetDoubleBoardActive(true);
    pot.SetDoubleBoardActive(true);
    EXPECT_EQ(board.count(), 1);
    EXPECT_EQ(pot.GetChipsThemePrefix(), QStringLiteral("qrc:/Images/Chips/0_"));
    EXPECT_EQ(CChipsCommonData().GetChipsThemePrefix(), QStringLiteral("qrc:/Images/Chips/0_"));
    EXPECT_EQ(CChipsCommonData::ChipsThemePrefix(1), QStringLiteral("qrc:/Images/Chips/1_"));
    EXPECT_TRUE(CChipsCommonData::ChipsThemePrefix(2).isEmpty());
}

TEST(ChipsAndPotsData, BetCollectedThenWonBySeat)
{
    CChipsData chips;
    SignalCount stop(&chips, &CChipsData::signalStopAllAnimations);
    SignalCount toPot(&chips, &CChipsData::signalStartToPotAnimation);
    SignalCount toPlayer(&chips, &CChipsData::signalStartToPlayerAnimation);

    // A bet is placed.
    chips.SetChipsList(Piles({"chip_5", "chip_1"}));
    chips.SetChipsAmount("$6");
    chips.SetChipsIntAmount(600);
    chips.SetAmountInBB("3 BB");
    chips.SetActive(true);

    // Collected into the pot: resting values go, the flying ones come.
    chips.ResetChips();
    EXPECT_EQ(stop.count(), 1);
    EXPECT_FALSE(chips.GetActive());
    EXPECT_TRUE(chips.GetChipsAmount().isEmpty());
    EXPECT_TRUE(chips.GetChipsList().isEmpty());
    EXPECT_EQ(chips.GetAmountInBB(), QStringLiteral("3 BB")); // kept
    EXPECT_EQ(chips.GetChipsIntAmount(), 600);
    chips.SetAnimationChipsList(Piles({"chip_5", "chip_1"}));
    chips.SetAnimationChipsAmount("$6");
    chips.SetAnimationAmountInBB("3 BB");
    chips.SetAnimationElementActive(true);
    chips.StartToPotAnimation();
    EXPECT_EQ(toPot.count(), 1);
    emit chips.signalToPotAnimationFinished();
    EXPECT_FALSE(chips.GetAnimationElementActive());
    EXPECT_TRUE(chips.GetAnimationChipsAmount().isEmpty());
    EXPECT_TRUE(chips.GetAnimationChipsList().isEmpty());
    EXPECT_EQ(chips.GetAnimationAmountInBB(), QStringLiteral("3 BB"));

    // The pot is won: after the animation the overall values rest in front.
    chips.SetAnimationPosCoordinates(QPoint(565, 370));
    chips.SetWinPotNumber(0);
    chips.SetPlayerOverallChips("$12");
    chips.SetPlayerOverallChipsList(Piles({"chip_10", "chip_1"}));
    chips.SetPlayerOverallChipsInBB("6 BB");
    chips.SetAnimationChipsAmount("$12");
    chips.SetAnimationElementActive(true);
    chips.StartToPlayerAnimation();
    EXPECT_EQ(toPlayer.count(), 1);
    emit chips.signalToPlayerAnimationFinished();
    EXPECT_EQ(chips.GetChipsAmount(), QStringLiteral("$12"));
    EXPECT_EQ(chips.GetAmountInBB(), QStringLiteral("6 BB"));
    EXPECT_EQ(chips.GetChipsList(), Piles({"chip_10", "chip_1"}));
    EXPECT_FALSE(chips.GetAnimationElementActive());
    EXPECT_FALSE(chips.GetActive()); // the controller decides that

    // The next hand starts: a side-pot win with nothing prepared shows nothing.
    chips.ResetChips();
    emit chips.signalSidePotToPlayerAnimationFinished();
    EXPECT_TRUE(chips.GetChipsAmount().isEmpty());
    EXPECT_TRUE(chips.GetChipsList().isEmpty());
}

TEST(ChipsAndPotsData, CashoutFundReportsThePlayerChipsOnce)
{
    CChipsData chips;
    chips.SetSeatIndex(7);
    std::vector<std::tuple<int, int64_t, int64_t>> reports;
    QObject::connect(&chips, &CChipsData::signalUpdateCashoutAmount,
                     [&](int seat, int64_t player, int64_t cashout) { reports.emplace_back(seat, player, cashout); });
    chips.SetPlayerChips(1500);
    chips.SetCashoutAmount(900);
    chips.SetAnimationElementActive(true);
    emit chips.signalFundToPlayerAnimationFinished();
    emit chips.signalFundToPlayerAnimationFinished();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], std::make_tuple(7, int64_t(1500), int64_t(900)));
    EXPECT_EQ(reports[1], std::make_tuple(7, int64_t(0), int64_t(900)));
    EXPECT_FALSE(chips.GetAnimationElementActive());
}

TEST(ChipsAndPotsData, PotsResetAndSpread)
{
    CPotsData pot;
    SignalCount active(&pot, &CPotsData::signalActiveChanged);
    SignalCount amount(&pot, &CPotsData::signalChipsAmountChanged);
    SignalCount list(&pot, &CPotsData::signalChipsListChanged);
    pot.ResetChips(); // empty and inactive: only the list signals
    EXPECT_EQ(active.take() + amount.take(), 0);
    EXPECT_EQ(list.take(), 1);

    pot.SetPosCoordinates(QPoint(457, 370));
    pot.SetTooltipTextID("table_pz_side_pot_1_tooltip_txt");
    pot.SetActive(true);
    pot.SetChipsList(Piles({"chip_25"}));
    pot.SetChipsAmount("$25");
    pot.SetChipsIntAmount(2500);
    pot.SetAmountInBB("12 BB");
    pot.ResetChips();
    EXPECT_FALSE(pot.GetActive());
    EXPECT_TRUE(pot.GetChipsAmount().isEmpty());
    EXPECT_EQ(pot.GetChipsIntAmount(), 2500);
    EXPECT_EQ(pot.GetAmountInBB(), QStringLiteral("12 BB"));
    EXPECT_EQ(pot.GetPosCoordinates(), QPoint(457, 370));
    EXPECT_EQ(pot.GetTooltipTextID(), QStringLiteral("table_pz_side_pot_1_tooltip_txt"));

    struct SCase
    {
        std::vector<int64_t> pots;
        std::vector<int64_t> spread;
    };
    for (const SCase& c : {SCase{{100, 200, 30, 40, 50}, {100, 200, 120}}, SCase{{100, 0, 0, 0}, {100, 0, 0}},
                           SCase{{0, 50}, {0, 50, 0}}, SCase{{10, 20, -5, 7}, {10, 20, 7}}, SCase{{}, {0, 0, 0}}})
        EXPECT_EQ(CPotsData::SpreadPots(c.pots), c.spread);

    CCompletePotData complete;
    complete.SetCompletePotAmount("$40");
    complete.SetAmountInBB("20 BB");
    complete.SetRakeAmount("$1");
    complete.SetHasRake(true);
    complete.SetActive(true);
    complete.SetShowAmountInBB(true);
    SignalCount completeActive(&complete, &CCompletePotData::signalActiveChanged);
    complete.ResetCompletePot();
    complete.ResetCompletePot();
    EXPECT_EQ(completeActive.count(), 1);
    EXPECT_TRUE(complete.GetCompletePotAmount().isEmpty() && complete.GetRakeAmount().isEmpty());
    EXPECT_FALSE(complete.GetHasRake() || complete.GetActive());
    EXPECT_EQ(complete.GetAmountInBB(), QStringLiteral("20 BB"));
    EXPECT_TRUE(complete.GetShowAmountInBB());
}
