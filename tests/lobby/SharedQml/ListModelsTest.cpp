// The shared list models: role tables, the signals of inserts, removals,
// resets and row changes, and rows that keep their address while the list
// changes around them.
#include <QJSEngine>
#include <gtest/gtest.h>

#include <functional>

#include "lobby/DialogData/CPokerDialogButtonsModel.h"
#include "lobby/SharedQml/CDropdownMenuDataModel.h"
#include "lobby/SharedQml/CKeyboardData.h"
#include "lobby/SharedQml/CRadioButtonsDataModel.h"
#include "lobby/Styles/CPokerStyles.h"
#include "lobby/Styles/CThemesEditorModels.h"
#include "tests/lobby/SharedQml/ModelRecorder.h"

using TRoles = std::vector<std::pair<int, std::string>>;

namespace {

CDropdownMenuItem Entry(long long id, const char* text = "")
{
    return CDropdownMenuItem(id, text);
}

template <typename Model>
int RowOfId(const Model& model, long long id)
{
    for (int row = 0; row < model.size(); ++row)
        if (model.item(row)->GetID() == id)
            return row;
    return -1;
}

std::vector<bool> Checked(const CDropdownMenuDataModel& model)
{
    std::vector<bool> out;
    for (int row = 0; row < model.size(); ++row)
        out.push_back(model.item(row)->GetChecked());
    return out;
}

std::vector<bool> Visible(const CDropdownMenuDataModel& model)
{
    std::vector<bool> out;
    for (int row = 0; row < model.size(); ++row)
        out.push_back(model.item(row)->GetVisible());
    return out;
}

} // namespace

TEST(ListModels, RoleTables)
{
    CDropdownMenuDataModel dropdown;
    CRadioButtonsDataModel radio;
    CKeyboardDataModel keyboard;
    CPokerDialogButtonsModel buttons;
    CThemesEditorMenuDataModel menu;
    CThemesEditorTableThemesModel themes;
    EXPECT_EQ(Roles(dropdown), (TRoles{{257, "iID"}, {258, "sText"}, {259, "textParams"}, {260, "bEnabled"},
                                       {261, "bChecked"}, {262, "bVisible"}, {263, "bNotification"}}));
    EXPECT_EQ(Roles(radio), (TRoles{{257, "llID"}, {258, "sText"}, {259, "bChecked"}, {260, "bEnabled"}}));
    EXPECT_EQ(Roles(keyboard), (TRoles{{257, "sText"}, {258, "uImageUrl"}, {259, "bCustomImage"}, {260, "bAdd"},
                                       {261, "bEnabled"}}));
    EXPECT_EQ(Roles(buttons), (TRoles{{257, "buttonId"}, {258, "callToAction"}, {259, "buttonText"},
                                      {260, "bEnabled"}, {261, "sAutomationData"}, {262, "urlBackgroundNormal"},
                                      {263, "urlBackgroundHover"}, {264, "urlBackgroundClicked"},
                                      {265, "bApplyTheme"}, {266, "cTheme"}, {267, "bVisible"},
                                      {268, "iButtonWidth"}}));
    EXPECT_EQ(Roles(menu), (TRoles{{257, "iId"}, {258, "cColor"}, {259, "uImageUrl"}, {260, "bChecked"}}));
    EXPECT_EQ(Roles(themes), (TRoles{{257, "tableThemeItemData"}}));

    // Outside the rows or the roles: no value.
    dropdown.append(Entry(7, "seven"));
    EXPECT_EQ(dropdown.data(dropdown.index(0), 257).toLongLong(), 7);
    for (int role : {256, 264})
        EXPECT_FALSE(dropdown.data(dropdown.index(0), role).isValid()) << role;
    EXPECT_FALSE(dropdown.data(dropdown.index(1), 257).isValid());
    EXPECT_FALSE(dropdown.data(dropdown.index(-1), 257).isValid());
}

TEST(ListModels, InsertRemoveAndResetSignalsWithStableRows)
{
    CDropdownMenuDataModel model;
    CModelRecorder recorder(&model);
    model.append(Entry(1, "a"));
    model.append(Entry(2, "b"));
    const CDropdownMenuItem* second = model.item(1);
    struct SStep
    {
        std::function<void()> act;
        TEvents events;
    };
    const SStep steps[] = {
        {[&] { model.insert(-5, Entry(0, "z")); }, {"ins 0"}},
        {[&] { model.insert(7, Entry(9, "end")); }, {"ins 3"}},
        {[&] { model.insert(3, Entry(8, "x")); }, {"ins 3"}},
        {[&] { model.remove(10); }, {}},
        {[&] { model.remove(-1); }, {}},
        {[&] { model.RemoveById(1); }, {"rem 1"}},
        {[&] { model.RemoveById(42); }, {}},
        {[&] { EXPECT_FALSE(model.RemoveItemByTextId("nope")); }, {}},
    };
    recorder.Take();
    for (const SStep& step : steps) {
        step.act();
        EXPECT_EQ(recorder.Take(), step.events);
        EXPECT_EQ(model.item(RowOfId(model, 2)), second) << "the row with id 2 moved";
    }
    model.clear();
    EXPECT_EQ(recorder.Take(), (TEvents{"reset"}));
    model.clear();
    EXPECT_EQ(recorder.Take(), (TEvents{"reset"}));
}

TEST(ListModels, DropdownMarksAndVisibility)
{
    CDropdownMenuDataModel model;
    for (long long id : {0LL, 1LL, 2LL, 4LL, 5LL})
        model.append(Entry(id, "t"));
    CModelRecorder recorder(&model);
    int positioned = -1;
    QObject::connect(&model, &CDropdownMenuDataModel::signalUpdateListViewPosition, [&](int row) { positioned = row; });
    const TEvents all{"chg 0", "chg 1", "chg 2", "chg 3", "chg 4"};

    model.UpdateCheckedItemAndUnselectOthers(2);
    EXPECT_EQ(Checked(model), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(recorder.Take(), all);
    EXPECT_EQ(positioned, -1); // only when asked for
    model.EnablePositionViewAtSelectedIndex(true);
    model.UpdateCheckedItemAndUnselectOthers(4);
    EXPECT_EQ(positioned, 3);
    model.UpdateCheckedItemAndUnselectOthers(99);
    EXPECT_EQ(Checked(model), (std::vector<bool>(5, false)));
    EXPECT_EQ(model.GetCheckItemId(), -1);
    EXPECT_EQ(model.GetCheckItemIndex(), -1);
    recorder.Take();

    model.UpdateCheckedItemAndSelectOthers(1);
    EXPECT_EQ(Checked(model), (std::vector<bool>{true, false, true, true, true}));
    EXPECT_EQ(model.GetCheckItemId(), 0);
    model.UpdateCheckedItem(1);
    EXPECT_EQ(Checked(model)[1], true);
    model.UpdateItemsValues(-1);
    EXPECT_EQ(Checked(model), (std::vector<bool>{false, true, true, true, true})); // id 0 never matches a mask
    model.UpdateItemsValues(4);
    EXPECT_EQ(Checked(model), (std::vector<bool>{false, false, false, true, true}));
    positioned = -1;
    model.UpdateCheckedItemByIndex(-1);
    EXPECT_EQ(Checked(model), (std::vector<bool>(5, false)));
    EXPECT_EQ(positioned, -1);
    recorder.Take();

    model.UpdateItemVisibilityUp(2);
    EXPECT_EQ(Visible(model), (std::vector<bool>{false, false, true, true, true}));
    model.UpdateItemVisibilityDown(2);
    EXPECT_EQ(Visible(model), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(recorder.Take().size(), 10u);
    model.SetVisibleItems(0x7);
    EXPECT_EQ(Visible(model), (std::vector<bool>{false, true, true, true, true}));
    EXPECT_EQ(recorder.Take(), (TEvents{"chg 0", "chg 3", "chg 4"})); // changed rows only
    model.SetVisibleItems(0x7);
    EXPECT_EQ(recorder.Take(), TEvents{});
    model.UpdateItemVisibilityByID(5, true);
    model.UpdateItemNotification(5, true);
    EXPECT_EQ(recorder.Take(), (TEvents{"chg 4", "chg 4"})); // announced even when unchanged
    EXPECT_TRUE(model.item(4)->GetNotification());
}

TEST(ListModels, DropdownTextsLookupsAndCopies)
{
    CDropdownMenuDataModel model;
    model.append(Entry(5, "A"));
    model.append(Entry(5, "B"));
    model.append(Entry(-1, "C"));
    model.append(Entry(1LL << 32, "D"));
    CModelRecorder recorder(&model);
    model.UpdateTextById(5, "A");
    EXPECT_EQ(model.item(0)->GetText(), "A");
    EXPECT_EQ(model.item(1)->GetText(), "A"); // the first row that differs
    EXPECT_EQ(recorder.Take(), (TEvents{"chg 1"}));
    EXPECT_EQ(model.GetCheckedItemText(-1), "C"); // checked or not
    EXPECT_EQ(model.GetCheckedItemText(3), "");
    EXPECT_TRUE(model.ItemExist(-1));
    EXPECT_FALSE(model.ItemExist(int(1LL << 32)));
    EXPECT_TRUE(model.RemoveItemByTextId("A"));
    EXPECT_EQ(recorder.Take(), (TEvents{"rem 0"}));
    EXPECT_EQ(model.item(0)->GetText(), "A");

    model.SetExclusive(false);
    CDropdownMenuDataModel copy(model);
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_FALSE(copy.GetExclusive());
    model.UpdateTextById(-1, "changed");
    model.append(Entry(9));
    EXPECT_EQ(copy.size(), 3);
    EXPECT_EQ(copy.GetCheckedItemText(-1), "C");
    EXPECT_NE(copy.item(0), model.item(0));
}

TEST(ListModels, RadioButtonsKeepOneChoice)
{
    CRadioButtonsDataModel model;
    EXPECT_EQ(model.GetCheckedButtonID(), -1);
    for (int id : {1, 2, 3}) {
        CRadioButtonItem item;
        item.SetID(QVariant::fromValue<qlonglong>(id));
        item.SetChecked(id == 2);
        item.SetEnabled(id != 3);
        model.append(item);
    }
    CModelRecorder recorder(&model);
    model.UpdateRadioButtonsCheckedState(3);
    EXPECT_EQ(recorder.Take(), (TEvents{"chg 1", "chg 2"})); // the disabled one is chosen too
    EXPECT_EQ(model.GetCheckedButtonID(), 3);
    model.UpdateRadioButtonsCheckedState(7);
    EXPECT_EQ(recorder.Take(), (TEvents{"chg 2"}));
    EXPECT_EQ(model.GetCheckedButtonID(), -1);
    CRadioButtonItem plain; // id -1 (an int), unchecked, enabled
    EXPECT_EQ(plain.GetID(), QVariant(-1));
    model.append(plain);
    model.UpdateRadioButtonsCheckedState(-1);
    EXPECT_EQ(model.GetCheckedButtonID(), -1);
    EXPECT_TRUE(model.item(3)->GetChecked());
    EXPECT_FALSE(model.data(model.index(0), 261).isValid());
}

TEST(ListModels, KeyboardKeysAndTheCentsSeparator)
{
    const std::string saved = getPokerStylesFunction()->moneyFormat.centsSeparator;
    getPokerStylesFunction()->moneyFormat.centsSeparator = "";
    CKeyboardData keyboard;
    CKeyboardDataModel* model = keyboard.GetKeyboardModel();
    EXPECT_EQ(model->size(), 0);
    keyboard.InitializeNativeKeyboard(false);
    ASSERT_EQ(model->size(), 12);
    for (int row = 0; row < 12; ++row)
        EXPECT_EQ(model->item(row)->GetEnabled(), row != 9) << row;
    EXPECT_EQ(model->data(model->index(10), CKeyboardDataModel::TextRole).toString(), "0");
    EXPECT_FALSE(model->data(model->index(11), CKeyboardDataModel::AddRole).toBool());
    EXPECT_TRUE(model->data(model->index(11), CKeyboardDataModel::CustomImageRole).toBool());
    EXPECT_FALSE(model->data(model->index(12), CKeyboardDataModel::TextRole).isValid());
    EXPECT_FALSE(model->data(model->index(0), 262).isValid());

    // The empty separator finds row 9 (the first empty text), never the back key.
    CModelRecorder recorder(model);
    keyboard.UpdateCentSeparatorEnabled(true);
    EXPECT_EQ(recorder.Take(), (TEvents{"chg 9"}));
    EXPECT_TRUE(model->item(9)->GetEnabled());
    getPokerStylesFunction()->moneyFormat.centsSeparator = ",";
    keyboard.UpdateCentSeparatorEnabled(false);
    EXPECT_EQ(recorder.Take(), TEvents{});

    const CKeyboardItem* zero = model->item(10);
    model->insert(-5, CKeyboardItem());
    model->remove(0);
    keyboard.InitializeNativeKeyboard(true);
    EXPECT_EQ(model->size(), 24);
    EXPECT_EQ(model->item(10), zero);
    EXPECT_EQ(recorder.Take().size(), 14u);
    getPokerStylesFunction()->moneyFormat.centsSeparator = saved;
}

TEST(ListModels, DialogButtonsLimitAppendsButNotInserts)
{
    CPokerDialogButtonsModel model;
    CModelRecorder recorder(&model);
    auto button = [](int id) {
        CPokerDialogButtonData b;
        b.SetButtonId(id);
        return b;
    };
    for (int id = 1; id <= 5; ++id)
        model.append(button(id));
    EXPECT_EQ(model.size(), 4); // the fifth append is ignored silently
    EXPECT_EQ(recorder.Take(), (TEvents{"ins 0", "ins 1", "ins 2", "ins 3"}));
    const CPokerDialogButtonData* first = &model.at(0);
    model.insert(0, button(6));
    model.insert(-3, button(7));
    EXPECT_EQ(recorder.Take(), (TEvents{"ins 0", "ins 0"}));
    EXPECT_EQ(&model.at(2), first);
    model.insert(10, button(8)); // past the end: an append, limit included
    EXPECT_EQ(recorder.Take(), TEvents{});

    model.insert(0, button(1)); // two rows with id 1: the upper one changes
    recorder.Take();
    model.UpdateButtonVisible(1, true);
    EXPECT_EQ(recorder.Take(), TEvents{}); // unchanged: nothing
    model.UpdateButtonState(1, true);
    EXPECT_EQ(recorder.Take(), (TEvents{"chg 0"})); // announced anyway
    model.UpdateButtonText(1, "btn_ok_txt");
    model.UpdateButtonTheme(1, true, Qt::red);
    model.UpdateButtonBackground(1, QUrl("qrc:/n"), QUrl("qrc:/c"), QUrl("qrc:/h"));
    EXPECT_EQ(recorder.Take(), (TEvents{"chg 0", "chg 0", "chg 0"}));
    EXPECT_EQ(model.at(0).GetButtonText(), "btn_ok_txt");
    EXPECT_EQ(model.at(3).GetButtonText(), "");
    model.UpdateButtonState(42, false);
    EXPECT_EQ(recorder.Take(), TEvents{});
    EXPECT_FALSE(model.GetButtonState(42));
    EXPECT_TRUE(model.GetButtonState(1));

    CPokerDialogButtonData plain;
    EXPECT_EQ(plain.GetButtonId(), -1);
    EXPECT_EQ(plain.GetButtonWidth(), 112);
    EXPECT_TRUE(plain.GetEnabled() && plain.GetVisible());
    EXPECT_FALSE(plain.GetCallToAction() || plain.GetApplyTheme() || plain.GetTheme().isValid());
    for (int role : {256, 269})
        EXPECT_FALSE(model.data(model.index(0), role).isValid());
}

TEST(ListModels, ThemePickerRowsAreObjectsKeptByTheModel)
{
    CThemesEditorTableThemesModel model;
    CModelRecorder recorder(&model);
    CThemesEditorTableThemeItem item;
    item.SetTableTheme("ko");
    item.SetTableThemeType(7);
    model.append(item);
    const QVariant value = model.data(model.index(0), 257);
    auto* row = qobject_cast<CThemesEditorTableThemeItem*>(value.value<QObject*>());
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row, &item); // a copy
    EXPECT_EQ(row->parent(), nullptr);
    EXPECT_EQ(row->GetTableTheme(), "ko");
    EXPECT_EQ(QJSEngine::objectOwnership(row), QJSEngine::CppOwnership);
    model.insert(0, CThemesEditorTableThemeItem());
    model.insert(0, CThemesEditorTableThemeItem());
    EXPECT_EQ(model.data(model.index(2), 257).value<QObject*>(), row); // same object, same address
    EXPECT_EQ(model.GetTableThemeByIndex(2), "ko");
    EXPECT_EQ(model.GetTableThemeTypeByIndex(2), 7);
    EXPECT_EQ(model.GetTableThemeTypeByIndex(3), -1);
    EXPECT_EQ(model.GetTableThemeByIndex(-1), "");
    model.remove(0);
    EXPECT_EQ(recorder.Take(), (TEvents{"ins 0", "ins 0", "ins 0", "rem 0"}));
    EXPECT_FALSE(model.data(model.index(0), 258).isValid());

    CThemesEditorMenuDataModel menu;
    for (int id : {3, 4, 5}) {
        CThemesEditorMenuItem m;
        m.SetId(id);
        menu.append(m);
    }
    CModelRecorder menuRecorder(&menu);
    menu.UpdateCheckedItem(4);
    EXPECT_EQ(menuRecorder.Take(), (TEvents{"chg 0", "chg 1", "chg 2"}));
    EXPECT_EQ(menu.GetCheckItemId(), 4);
    EXPECT_EQ(menu.GetItemIdByIndex(2), 5);
    EXPECT_EQ(menu.GetItemIdByIndex(3), -1);
    menu.UpdateColorByIndex(5, Qt::red);
    EXPECT_EQ(menuRecorder.Take(), TEvents{});
    menu.UpdateColorByIndex(1, Qt::red);
    EXPECT_EQ(menu.data(menu.index(1), 258).value<QColor>(), QColor(Qt::red));
}
