// The table's drop-down menu entries: roles, and the check and enable marks
// changed by button id one row at a time.
#include "table/Widgets/CMenuDropDownDataModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CMenuDropDownButtonDelegate Entry(int id, const char* text, bool checked = false)
{
    CMenuDropDownButtonDelegate d;
    d.SetButtonID(id);
    d.SetOptionsMenuButtonTextId(QString::fromLatin1(text));
    d.SetMenuOptionChecked(checked);
    return d;
}

} // namespace

TEST(MenuDropDownDataModel, RolesAndMarksByButtonId)
{
    CMenuDropDownDataModel model;
    EXPECT_TRUE(CMenuDropDownButtonDelegate().GetMenuOptionEnabled());
    EXPECT_TRUE(CMenuDropDownButtonDelegate().GetSeparator());
    EXPECT_FALSE(CMenuDropDownButtonDelegate().GetMenuOptionChecked());

    CMenuDropDownButtonDelegate rebuy = Entry(53, "auto_rebuy_txt");
    rebuy.SetOptionParamsList({QVariantMap{{QStringLiteral("@Count"), 3}}});
    model.append(Entry(47, "sit_out_next_hand_txt", false));
    model.append(Entry(47, "sit_out_next_hand_all_txt", true));
    model.append(rebuy);

    const QHash<int, QByteArray> names = model.roleNames();
    const std::vector<std::pair<int, QByteArray>> expected = {
        {258, "optionsMenuButtonTextId"},  {259, "optionsMenuButtonId"},      {260, "optionsMenuButtonParamsList"},
        {262, "optionsMenuButtonEnabled"}, {263, "optionsMenuButtonChecked"}, {264, "optionsMenuSeparatorRole"}};
    EXPECT_EQ(names.size(), 6);
    for (const auto& [role, name] : expected)
        EXPECT_EQ(names.value(role), name) << role;
    EXPECT_EQ(model.data(model.index(2), 259).toInt(), 53);
    EXPECT_EQ(model.data(model.index(2), 260).toList().first().toMap().value("@Count").toInt(), 3);
    for (const int role : {257, 261, 265})
        EXPECT_FALSE(model.data(model.index(0), role).isValid()) << role;
    EXPECT_FALSE(model.data(model.index(3), 258).isValid());

    std::vector<int> changed;
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& a, const QModelIndex& b, const QList<int>& roles) {
                         EXPECT_EQ(a, b);
                         EXPECT_TRUE(roles.isEmpty());
                         changed.push_back(a.row());
                     });
    model.SetDropDownButtonChecked(99, true); // no such id
    model.SetDropDownButtonChecked(47, false); // the first is already unchecked
    EXPECT_EQ(changed, (std::vector<int>{1}));
    EXPECT_FALSE(model.GetMenuDropDownList()[1].GetMenuOptionChecked());
    model.SetDropDownButtonDisabled(53, true);
    model.SetDropDownButtonDisabled(53, true); // already disabled
    EXPECT_EQ(changed, (std::vector<int>{1, 2}));
    EXPECT_FALSE(model.GetMenuDropDownList()[2].GetMenuOptionEnabled());

    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    model.clear();
    model.clear();
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(model.size(), 0);
}
