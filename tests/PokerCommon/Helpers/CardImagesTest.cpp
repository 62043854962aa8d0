#include "PokerCommon/Helpers/CardImages.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "PokerCommon/Client/ClientWiring.h"
#include "lobby/Styles/CCardsStaticData.h"

namespace {
SGameCard Card(int rank, int suit)
{
    SGameCard c;
    c.m_iRank = rank;
    c.m_iSuit = suit;
    return c;
}
} // namespace

TEST(CardImages, DeckPrefixes)
{
    struct { int deck; bool four; const char* desktop; const char* mobile; const char* outs; } cases[] = {
        {3, true, "4c_3_", "qrc:/i/cards_texas-hold-em-deck-assets/", "4c_"},
        {7, false, "0_", "qrc:/i/cards_standard-deck-assets/", ""},
        {0, true, "4c_0_", "qrc:/i/cards_standard-deck-assets/", "4c_"},
        {2, false, "2_", "qrc:/i/cards_abstract-deck-assets/", "4c_"},
        {1, false, "1_", "qrc:/i/cards_color-deck-assets/", ""},
        {4, false, "4_", "qrc:/i/cards_grinder-deck-assets/", ""},
        {5, false, "5_", "qrc:/i/cards_standard-deck-assets/", ""},
    };
    for (const auto& c : cases) {
        auto deck = static_cast<ECardDecksFrontImage>(c.deck);
        bool four = c.four;
        EXPECT_EQ(GetCardDeckFrontPrefix(deck, four), c.desktop) << c.deck;
        EXPECT_EQ(GetCommunityCardDeckFrontPrefixMobile(deck, four), c.mobile) << c.deck;
        EXPECT_EQ(GetPlayerCardDeckFrontPrefixMobile(deck, four), c.mobile) << c.deck;
        EXPECT_EQ(GetAllInOutsCardDeckPrefix(deck, four), c.outs) << c.deck;
    }
    EXPECT_EQ(GetCardDeckBackPrefixDesktop(ECDBI_BACK_3), "-3");
    EXPECT_EQ(GetCardDeckBackPrefixDesktop(static_cast<ECardDecksBackImage>(6)), "-0");
    EXPECT_EQ(GetCardDeckBackPrefixMobile(ECDBI_BACK_1), "qrc:/Images/CardsBack/card-back-02");
    EXPECT_EQ(GetCardDeckBackPrefixMobile(static_cast<ECardDecksBackImage>(6)), "qrc:/Images/CardsBack/card-back-01");
    EXPECT_EQ(GetChipsPrefix(ECT_CHIPS_0), "qrc:/Images/Chips/0_");
    EXPECT_EQ(GetChipsPrefix(ECT_CHIPS_1), "qrc:/Images/Chips/1_");
    EXPECT_EQ(GetChipsPrefix(static_cast<EChipsTheme>(2)), "");
    EActionButtonsTheme color = EABT_COLOR, odd = static_cast<EActionButtonsTheme>(5);
    EXPECT_EQ(GetActionButtonsThemePrefix(color).toString(), "qrc:/Images/TableActionsArea/color/");
    EXPECT_EQ(GetActionButtonsThemePrefix(odd).toString(), "qrc:/Images/TableActionsArea/classic/");
}

TEST(CardImages, CardTexts)
{
    EXPECT_EQ(GetCardString(Card(12, 2)), "sa");
    EXPECT_EQ(GetCardString(Card(8, 0)), "d10");
    EXPECT_EQ(GetCardString(Card(10, 1)), "hq");
    EXPECT_EQ(GetCardString(Card(0, 3)), "c2");
    EXPECT_EQ(GetCardString(Card(12, 7)), "x");
    EXPECT_EQ(GetCardString(Card(8, 4)), "10");
    EXPECT_EQ(GetCardString(Card(14, 3)), "c");
    EXPECT_EQ(GetCardString(SGameCard()), "");
    EXPECT_EQ(GetAllInOutCardString(Card(12, 7)), "a");
    EXPECT_EQ(GetAllInOutCardString(Card(7, 1)), "h9");
}

TEST(CardImages, ParseCards)
{
    struct { const char* text; int rank; int suit; } cases[] = {
        {"SA", 12, 2}, {"sa", 12, 2}, {"x", -1, 7}, {"X", -1, 7}, {"st", -1, 2}, {"z9", 7, -1}, {"h11", -1, 1},
        {"d01", -1, 0}, {"d10", 8, 0}, {"", -1, -1}, {"10s", -1, -1}, {"sa10", -1, -1}, {"q", -1, -1},
        {"c2", 0, 3}, {"hj", 9, 1}, {"dk", 11, 0}};
    for (const auto& c : cases) {
        const SGameCard card = GetGameCard(c.text);
        EXPECT_EQ(card.m_iRank, c.rank) << c.text;
        EXPECT_EQ(card.m_iSuit, c.suit) << c.text;
        EXPECT_EQ(card.m_iBoardType, -1);
        EXPECT_TRUE(card.m_bSelectable);
    }
    SGameCard a = Card(1, 1), b = Card(1, 1);
    b.m_bShown = true;
    EXPECT_EQ(a, b);
    b.m_bCommunityCard = true;
    EXPECT_FALSE(a == b);
}

TEST(CardImages, CardUrls)
{
    WireClientLayers(); // the styles' card table, as at start-up
    EXPECT_EQ(GetCardUrl(Card(12, 2), "4c_2_", "-3").toString(), "qrc:/Images/4c_2_sa");
    const QUrl back = GetCardUrl(Card(12, 7), "4c_2_", "-2");
    EXPECT_TRUE(back.toString().endsWith("CardsBack/card-back-2")) << back.toString().toStdString();
    EXPECT_TRUE(GetCardUrl(Card(12, 2), "9_", "-3").isEmpty());
    EXPECT_EQ(GetAllInOutCardUrl(Card(12, 2), "4c_").toString(), "qrc:/Images/AllInOutsCards/4c_sa");

    CCardsStaticData classic(false), redesign(true);
    EXPECT_EQ(classic.GetCardURL("-0x").toString(), "qrc:/Images/CardsBack/card-back-0");
    EXPECT_EQ(redesign.GetCardURL("-5x").toString(), "qrc:/Redesign/Images/CardsBack/card-back-5");
    EXPECT_EQ(classic.GetCardURL("card_cover").toString(), "qrc:/Images/card_cover");
    EXPECT_EQ(classic.GetCardURL("0_h10").toString(), "qrc:/Images/0_h10");
    EXPECT_EQ(classic.GetCardURL("4c_5_ck").toString(), "qrc:/Images/4c_5_ck");
    EXPECT_TRUE(classic.GetCardURL("6_sa").isEmpty());
}

TEST(CardImages, CardTableIsSafeAcrossThreads)
{
    CCardsStaticData table(false);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&table, t] {
            for (int i = 0; i < 500; ++i) {
                table.GetCardURL(QString("unknown_%1_%2").arg(t).arg(i));
                EXPECT_EQ(table.GetCardURL("1_sa").toString(), "qrc:/Images/1_sa");
            }
        });
    for (auto& th : threads)
        th.join();
}
