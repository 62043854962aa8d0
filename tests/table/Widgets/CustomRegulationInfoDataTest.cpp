// The table's custom regulation links shown as their addresses arrive.
#include "table/Widgets/CTableCustomRegulationInfoData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<bool> Visible(CTableCustomRegulationInfoData& data)
{
    std::vector<bool> v;
    CTableCustomRegulationModel* model = data.GetCustomRegulationTextModel();
    for (int row = 0; row < model->rowCount(); ++row)
        v.push_back(model->data(model->index(row), 257).toBool());
    return v;
}

} // namespace

TEST(CustomRegulationInfoData, LinksShowOnceTheirAddressesArrive)
{
    CTableCustomRegulationInfoData data;
    CTableCustomRegulationModel* model = data.GetCustomRegulationTextModel();
    EXPECT_FALSE(data.GetActive());
    ASSERT_EQ(model->rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(model->data(model->index(row), 258).toString(),
                  QStringLiteral("custom_table_regulation_info_%1_txt").arg(row + 1));
    EXPECT_EQ(Visible(data), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(model->data(model->index(0), 260).isValid());

    std::vector<int> changed;
    QObject::connect(model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& a, const QModelIndex&, const QList<int>&) { changed.push_back(a.row()); });
    data.SetRegulationURLs({{"URLID_table_regulation_info_2", "https://regulator.example/info"},
                            {"URLID_table_regulation_info_3", ""}});
    EXPECT_EQ(Visible(data), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(changed, (std::vector<int>{1}));
    EXPECT_TRUE(data.GetActive());

    // A later map without it keeps the link; addresses that are no web page
    // are not shown.
    data.SetRegulationURLs({{"URLID_table_regulation_info_1", "javascript:alert(1)"},
                            {"URLID_table_regulation_info_3", "file:///etc/passwd"}});
    EXPECT_EQ(Visible(data), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(model->data(model->index(1), 259).toString(), QStringLiteral("https://regulator.example/info"));
    EXPECT_TRUE(data.GetActive());

    // An empty map leaves even a value QML wrote.
    data.SetActive(false);
    data.SetRegulationURLs({});
    EXPECT_FALSE(data.GetActive());

    model->remove(3);
    EXPECT_EQ(model->rowCount(), 3);
}
