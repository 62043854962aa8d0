// The card rows model through a hand: dealing, selection from QML, winners,
// highlights, deck changes and a draw.
#include "table/Models/CCardsDataModel.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/table/SignalCount.h"

using table_test::SignalCount;

namespace {

QUrl TestCardImage(const QString& key)
{
    return QUrl(QStringLiteral("img:") + key);
}

SGameCard Card(int rank, int suit)
{
    SGameCard c;
    c.m_iRank = rank;
    c.m_iSuit = suit;
    return c;
}

// Records every structural and data-change announcement of a model.
struct ModelLog
{
    explicit ModelLog(QAbstractItemModel* m)
    {
        QObject::connect(m, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& a, const QModelIndex& b, const QList<int>& roles) {
                             EXPECT_EQ(a.row(), b.row());
                             EXPECT_TRUE(roles.isEmpty());
                             changed.push_back(a.row());
                         });
        QObject::connect(m, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int first, int) { inserted.push_back(first); });
        QObject::connect(m, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int first, int) { removed.push_back(first); });
        QObject::connect(m, &QAbstractItemModel::modelReset, [this] { ++resets; });
    }
    std::vector<int> changed, inserted, removed;
    int resets = 0;
};

class CardsDataModel : public ::testing::Test
{
protected:
    void SetUp() override { SetCardUrlLookup(&TestCardImage); }
    void TearDown() override { SetCardUrlLookup(nullptr); }

    QVariant Role(int row, const char* name)
    {
        return model.data(model.index(row), model.roleNames().key(QByteArray(name)));
    }

    CCardsDataModel model;
};

} // namespace

TEST_F(CardsDataModel, RolesAndRowsOfDealtCards)
{
    const QHash<int, QByteArray> names = model.roleNames();
    const char* const expected[] = {"cardImageURL",  "bWinningCard", "bNotWinningCard", "bAnimationEnabled",
                                    "sAutomationData", "bChecked",   "bDimmedCard",     "bSelectable",
                                    "bCashoutCard",  "bAllInOutCard", "bHandStrengthHighlight",
                                    "uHandStrengthHighlightImage"};
    ASSERT_EQ(names.size(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(names.value(257 + i), QByteArray(expected[i]));

    std::vector<bool> empties;
    QObject::connect(&model, &CCardsDataModel::signalIsCardsHandEmpty, [&](bool e) { empties.push_back(e); });
    ModelLog log(&model);
    SGameCard ace = Card(12, 0);
    ace.m_bDimmed = true;
    ace.m_bCashOutCard = true;
    model.AddCard(ace, true, QStringLiteral("4c_1_"), QStringLiteral("-2"));
    model.AddCard(Card(14, 7), false, QStringLiteral("4c_1_"), QStringLiteral("-2"));

    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(log.inserted, (std::vector<int>{0, 1}));
    EXPECT_EQ(empties, (std::vector<bool>{false, false}));
    EXPECT_EQ(Role(0, "cardImageURL").toUrl(), QUrl("img:4c_1_da"));
    EXPECT_EQ(Role(1, "cardImageURL").toUrl(), QUrl("img:-2x")); // face down: the back
    EXPECT_EQ(Role(0, "sAutomationData").toString(), QStringLiteral("{\"cardName\":\"da\",\"isWinningCard\":false}"));
    EXPECT_EQ(Role(1, "sAutomationData").toString(), QStringLiteral("{\"cardName\":\"x\",\"isWinningCard\":false}"));
    EXPECT_TRUE(Role(0, "bAnimationEnabled").toBool());
    EXPECT_TRUE(Role(0, "bDimmedCard").toBool());
    EXPECT_TRUE(Role(0, "bCashoutCard").toBool());
    EXPECT_TRUE(Role(0, "bSelectable").toBool());
    EXPECT_FALSE(Role(0, "bChecked").toBool());
    EXPECT_EQ(Role(0, "uHandStrengthHighlightImage").toUrl(), QUrl("qrc:/Images/hand_strength_card_highlight-1"));

    // Out of range rows and roles.
    EXPECT_FALSE(model.data(model.index(0), 256).isValid());
    EXPECT_FALSE(model.data(model.index(0), 269).isValid());
    EXPECT_FALSE(model.data(model.index(2), 257).isValid());
    EXPECT_FALSE(model.data(model.index(-1), 257).isValid());

    // A new back design re-images the face-down card.
    model.HandleUpdateCardsEvent(false, QStringLiteral("2_"), QStringLiteral("-5"));
    EXPECT_EQ(Role(0, "cardImageURL").toUrl(), QUrl("img:2_da"));
    EXPECT_EQ(Role(1, "cardImageURL").toUrl(), QUrl("img:-5x"));
    EXPECT_FALSE(Role(0, "bAnimationEnabled").toBool());
    EXPECT_EQ(log.changed, (std::vector<int>{0, 1}));

    model.clear();
    model.clear();
    EXPECT_EQ(log.resets, 2);
    EXPECT_EQ(empties, (std::vector<bool>{false, false, true, true}));
}

TEST_F(CardsDataModel, SelectionFromQmlComesBackAsCards)
{
    model.AddCard(Card(3, 1), false, "1_", "-1");
    model.AddCard(Card(9, 2), false, "1_", "-1");
    ModelLog log(&model);
    std::vector<std::pair<int, bool>> selected, discarded;
    QObject::connect(&model, &CCardsDataModel::signalSelectCard,
                     [&](SGameCard c, bool b) { selected.push_back({c.m_iRank, b}); });
    QObject::connect(&model, &CCardsDataModel::signalSelectCardToDiscard,
                     [&](SGameCard c, bool b) { discarded.push_back({c.m_iRank, b}); });

    emit model.signalSelectCardByIndex(1, true);
    emit model.signalSelectCardToDiscardByIndex(0, true);
    emit model.signalSelectCardByIndex(2, true); // no such row
    emit model.signalSelectCardToDiscardByIndex(-1, true);

    EXPECT_EQ(selected, (std::vector<std::pair<int, bool>>{{9, true}}));
    EXPECT_EQ(discarded, (std::vector<std::pair<int, bool>>{{3, true}}));
    EXPECT_TRUE(Role(0, "bChecked").toBool());
    EXPECT_TRUE(Role(1, "bChecked").toBool());
    EXPECT_EQ(log.changed, (std::vector<int>{1, 0}));

    model.ResetSelectedCards();
    EXPECT_FALSE(Role(0, "bChecked").toBool() || Role(1, "bChecked").toBool());
    model.ShowRabbitHuntCards();
    EXPECT_TRUE(Role(0, "bChecked").toBool() && Role(1, "bChecked").toBool());
}

TEST_F(CardsDataModel, WinnersAndHighlightsTouchTheFirstMatchingRowOnly)
{
    // Two face-down cards of another player hold the same card.
    SGameCard down = Card(14, 7);
    model.AddCard(down, false, "1_", "-1");
    model.AddCard(down, false, "1_", "-1");
    model.AddCard(Card(12, 3), false, "1_", "-1");
    ModelLog log(&model);

    SGameCard otherBoard = down;
    otherBoard.m_iBoardType = 2; // board type is not compared
    model.SetWinningCard(otherBoard, true);
    EXPECT_TRUE(Role(0, "bWinningCard").toBool());
    EXPECT_FALSE(Role(0, "bNotWinningCard").toBool());
    EXPECT_FALSE(Role(1, "bWinningCard").toBool());
    model.SetWinningCard(Card(5, 5), true); // not in the model
    EXPECT_EQ(log.changed, (std::vector<int>{0}));

    model.UpdateNotWinningCards();
    EXPECT_EQ(log.changed, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Role(1, "bNotWinningCard").toBool());
    EXPECT_TRUE(Role(2, "bNotWinningCard").toBool());
    EXPECT_FALSE(Role(0, "bNotWinningCard").toBool());

    model.SetHandStrenghtHighlightCard(Card(12, 3), 1);
    EXPECT_TRUE(Role(2, "bHandStrengthHighlight").toBool());
    EXPECT_EQ(Role(2, "uHandStrengthHighlightImage").toUrl(), QUrl("qrc:/Images/hand_strength_card_highlight-2"));
    EXPECT_EQ(CCardsDataModel::GetHandStrenghtHighlightImage(7), QUrl("qrc:/Images/hand_strength_card_highlight-1"));
    log.changed.clear();
    model.ResetHandStrenghtHighlightCards();
    EXPECT_EQ(log.changed, (std::vector<int>{2})); // only the highlighted row
    EXPECT_FALSE(Role(2, "bHandStrengthHighlight").toBool());
    EXPECT_EQ(Role(2, "uHandStrengthHighlightImage").toUrl(), QUrl("qrc:/Images/hand_strength_card_highlight-2"));

    model.ResetWinningCards();
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(Role(row, "bWinningCard").toBool() || Role(row, "bNotWinningCard").toBool());
}

TEST_F(CardsDataModel, DrawKeepsTheCardsStillInTheHand)
{
    // Hand: 2d 5h 5h(dup) 9s Kc; new hand keeps 5h and Kc.
    for (const SGameCard& c : {Card(0, 0), Card(3, 1), Card(3, 1), Card(7, 2), Card(11, 3)})
        model.AddCard(c, false, "1_", "-1");
    emit model.signalSelectCardByIndex(4, true);
    ModelLog log(&model);
    SignalCount empty(&model, &CCardsDataModel::signalIsCardsHandEmpty);

    model.RemoveDiscardedCards({Card(11, 3), Card(3, 1), Card(6, 0)});
    EXPECT_EQ(log.removed, (std::vector<int>{3, 0})); // highest first
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.item(0)->GetCardSource().m_iRank, 3);
    EXPECT_EQ(model.item(1)->GetCardSource().m_iRank, 3);
    EXPECT_EQ(model.item(2)->GetCardSource().m_iRank, 11);
    EXPECT_TRUE(model.item(2)->GetChecked()); // kept its flags

    model.RemoveDiscardedCards({});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(empty.count(), 0); // removal never reports the hand empty
}

TEST_F(CardsDataModel, AllInOutsRowsFollowTheirDeck)
{
    CCardDelegate outs;
    outs.SetCardSource(Card(8, 1));
    outs.SetAllInOutCard(true);
    outs.SetCardImageURL(GetAllInOutCardUrl(Card(8, 1), QString()));
    model.append(outs);
    EXPECT_EQ(Role(0, "cardImageURL").toUrl(), QUrl("qrc:/Images/AllInOutsCards/h10"));
    model.UpdateAllInOutsCardsDeck(QStringLiteral("4c_"));
    EXPECT_EQ(Role(0, "cardImageURL").toUrl(), QUrl("qrc:/Images/AllInOutsCards/4c_h10"));
    EXPECT_TRUE(Role(0, "bAllInOutCard").toBool());

    model.item(0)->SetAutomationData("stale");
    model.ResetCardsAutomationData();
    EXPECT_EQ(Role(0, "sAutomationData").toString(),
              CCardsDataModel::GetCardAutomationData(QStringLiteral("h10"), false));
    EXPECT_EQ(CCardsDataModel::GetCardAutomationData(QStringLiteral("c\"q"), true),
              QStringLiteral("{\"cardName\":\"c\\\"q\",\"isWinningCard\":true}"));
}
