// The hand-strength lines, one per board, through a hand run twice.
#include "table/Models/CHandStrengthData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CHandStrengthItem Line(int board, const char* text, const char* image = "")
{
    CHandStrengthItem item;
    item.SetBoardType(board);
    item.SetTextId(QString::fromLatin1(text));
    item.SetListTextParam({QVariantMap{{QStringLiteral("@hsRankText"), QStringLiteral("{ref:table_cards_one_pair_txt}")}}});
    item.SetImageUrl(QUrl(QString::fromLatin1(image)));
    item.SetLoadImage(board != 0);
    return item;
}

} // namespace

TEST(HandStrengthData, OneLinePerBoard)
{
    CHandStrengthData data;
    CHandStrengthDataModel* model = data.GetHandStrengthModel();
    EXPECT_EQ(model->roleNames().value(258), QByteArray("sTextId"));
    EXPECT_EQ(model->roleNames().value(261), QByteArray("bLoadImg"));
    std::vector<int> inserted, changed;
    int resets = 0;
    QObject::connect(model, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int) { inserted.push_back(first); });
    QObject::connect(model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& a, const QModelIndex&, const QList<int>&) { changed.push_back(a.row()); });
    QObject::connect(model, &QAbstractItemModel::modelReset, [&] { ++resets; });

    data.AddHandStrengthItem(Line(0, "hand_pair_txt"));
    data.AddHandStrengthItem(Line(0, "hand_two_pair_txt"));
    EXPECT_EQ(model->size(), 1);
    EXPECT_EQ(changed, (std::vector<int>{0}));
    EXPECT_EQ(model->data(model->index(0), 258).toString(), QStringLiteral("hand_two_pair_txt"));

    // The hand is run twice: the board lines replace the single line.
    data.AddHandStrengthItem(Line(1, "hand_flush_txt", "qrc:/Images/rit_icon-board-1"));
    EXPECT_EQ(resets, 1);
    data.AddHandStrengthItem(Line(2, "hand_straight_txt", "qrc:/Images/rit_icon-board-2"));
    ASSERT_EQ(model->size(), 2);
    data.AddHandStrengthItem(Line(1, "hand_full_house_txt", "qrc:/Images/other"));
    EXPECT_EQ(model->data(model->index(0), 258).toString(), QStringLiteral("hand_full_house_txt"));
    EXPECT_EQ(model->data(model->index(0), 260).toUrl(), QUrl("qrc:/Images/rit_icon-board-1")); // icon kept
    data.AddHandStrengthItem(Line(0, "hand_pair_txt"));
    EXPECT_EQ(model->size(), 3); // no reset once the first line is a board line
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(model->data(model->index(0), 257).isValid());
    EXPECT_FALSE(model->data(model->index(3), 258).isValid());

    data.SetActive(true);
    data.ResetHandStrength();
    EXPECT_FALSE(data.GetActive());
    data.ClearHandStrength();
    EXPECT_EQ(model->size(), 0);
}
