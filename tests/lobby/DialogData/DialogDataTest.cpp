#include "lobby/DialogData/CPokerDialogButtonsModel.h"
#include "lobby/DialogData/CPokerDialogData.h"
#include "lobby/DialogData/CPokerDialogDataBody.h"
#include "lobby/DialogData/CPokerDialogDataFooter.h"
#include "lobby/DialogData/CPokerDialogDataHeader.h"

#include <QQuickItem>

#include <QObject>
#include <gtest/gtest.h>

#include <vector>

namespace {

CPokerDialogButtonData Button(int id)
{
    CPokerDialogButtonData b;
    b.SetButtonId(id);
    return b;
}

std::vector<int> Ids(const CPokerDialogButtonsModel& model)
{
    std::vector<int> ids;
    for (int row = 0; row < model.size(); ++row)
        ids.push_back(model.at(row).GetButtonId());
    return ids;
}

} // namespace

TEST(PokerDialogButtonsModelTest, AppendStopsAtFourInsertDoesNot)
{
    CPokerDialogButtonsModel model;
    int inserted = 0;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&inserted]() { ++inserted; });
    for (int id = 1; id <= 5; ++id)
        model.append(Button(id));
    EXPECT_EQ(Ids(model), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(inserted, 4);

    model.insert(0, Button(9));
    EXPECT_EQ(Ids(model), (std::vector<int>{9, 1, 2, 3, 4}));
    // Past the end counts as append, with its limit.
    model.insert(10, Button(7));
    EXPECT_EQ(model.size(), 5);

    model.clear();
    model.append(Button(1));
    model.append(Button(2));
    model.insert(-3, Button(3));
    model.insert(10, Button(4));
    model.insert(4, Button(5));
    EXPECT_EQ(Ids(model), (std::vector<int>{3, 1, 2, 4, 5}));
}

TEST(PokerDialogButtonsModelTest, RolesAndDefaults)
{
    CPokerDialogButtonsModel model;
    const QHash<int, QByteArray> roles = model.roleNames();
    const std::vector<std::pair<int, const char*>> expected = {
        {257, "buttonId"},     {258, "callToAction"},    {259, "buttonText"},         {260, "bEnabled"},
        {261, "sAutomationData"}, {262, "urlBackgroundNormal"}, {263, "urlBackgroundHover"},
        {264, "urlBackgroundClicked"}, {265, "bApplyTheme"}, {266, "cTheme"}, {267, "bVisible"},
        {268, "iButtonWidth"},
    };
    EXPECT_EQ(roles.size(), int(expected.size()));
    for (const auto& [role, name] : expected)
        EXPECT_EQ(roles.value(role), QByteArray(name)) << role;

    CPokerDialogButtonData b;
    b.SetButtonId(4);
    b.SetButtonText(QStringLiteral("btn_yes_txt"));
    b.SetCallToAction(true);
    model.append(b);
    const QModelIndex row0 = model.index(0);
    EXPECT_EQ(model.data(row0, 257).toInt(), 4);
    EXPECT_TRUE(model.data(row0, 258).toBool());
    EXPECT_EQ(model.data(row0, 259).toString(), "btn_yes_txt");
    EXPECT_TRUE(model.data(row0, 260).toBool());
    EXPECT_TRUE(model.data(row0, 267).toBool());
    EXPECT_EQ(model.data(row0, 268).toInt(), 112);
    EXPECT_FALSE(model.data(row0, 256).isValid());
    EXPECT_FALSE(model.data(row0, 269).isValid());
    EXPECT_FALSE(model.data(model.index(1), 257).isValid());
}

TEST(PokerDialogButtonsModelTest, UpdatesTouchTheFirstMatchingButtonOnly)
{
    CPokerDialogButtonsModel model;
    model.append(Button(1));
    model.append(Button(1));
    int changed = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&changed]() { ++changed; });
    model.UpdateButtonState(1, false);
    EXPECT_FALSE(model.at(0).GetEnabled());
    EXPECT_TRUE(model.at(1).GetEnabled());
    EXPECT_FALSE(model.GetButtonState(1));
    EXPECT_FALSE(model.GetButtonState(42));
    model.UpdateButtonState(1, false); // emits even unchanged
    model.UpdateButtonVisible(1, true); // unchanged: nothing
    model.UpdateButtonText(42, "x");    // unknown id: nothing
    EXPECT_EQ(changed, 2);
}

TEST(PokerDialogDataTest, BackgroundUrlDrivesTheCustomBackgroundFlag)
{
    CPokerDialogData data;
    EXPECT_DOUBLE_EQ(data.GetOpacity(), 0.0);
    EXPECT_TRUE(data.GetHasBorder());
    EXPECT_EQ(data.GetBackgroundImageUrl().toString(), "qrc:/Images/dialogs-bg-image");
    int urlSignals = 0;
    int flagSignals = 0;
    QObject::connect(&data, &CPokerDialogData::signalBackgroundUrlChanged, [&urlSignals]() { ++urlSignals; });
    QObject::connect(&data, &CPokerDialogData::signalHasCustomBackgroundChanged, [&flagSignals]() { ++flagSignals; });
    const QUrl url(QStringLiteral("qrc:/qml/Dialogs/CommonDialogDialogBackgroundModern.qml"));
    data.SetBackgroundUrl(url);
    data.SetBackgroundUrl(url);
    EXPECT_TRUE(data.GetHasCustomBackground());
    EXPECT_EQ(urlSignals, 2);
    EXPECT_EQ(flagSignals, 1);
    data.SetHasCustomBackground(true);
    data.SetBackgroundUrl(QUrl());
    EXPECT_FALSE(data.GetHasCustomBackground());
}

TEST(PokerDialogDataBodyTest, IconNumbersPickImagesOrHide)
{
    struct SCase
    {
        int number;
        const char* classic;
        const char* redesign;
    };
    const SCase cases[] = {
        {0, "qrc:/Images/Dialogs/message_icon_001", "qrc:/Redesign/Dialogs/message-icon-001"},
        {1, "qrc:/Images/Dialogs/message_icon_003", "qrc:/Redesign/Dialogs/message-icon-003"},
        {2, "qrc:/Images/Dialogs/message_icon_002", "qrc:/Redesign/Dialogs/message-icon-002"},
        {3, "qrc:/Images/Dialogs/message_icon_005", "qrc:/Redesign/Dialogs/message-icon-005"},
        {4, "qrc:/Images/Dialogs/message_icon_004", "qrc:/Redesign/Dialogs/message-icon-004"},
        {5, "qrc:/Images/Dialogs/message_icon_006", "qrc:/Redesign/Dialogs/message-icon-006"},
        {6, "qrc:/Images/Missions/mission_unlock_icon_big", "qrc:/Images/Missions/mission_unlock_icon_big"},
        {8, "qrc:/Images/Dialogs/message_icon_012", "qrc:/Redesign/Dialogs/message-icon-012"},
        {9, "qrc:/Images/rit_logo_table", "qrc:/Redesign/Dialogs/message-icon-014"},
        {10, "qrc:/Images/Dialogs/message_icon_013", "qrc:/Redesign/Dialogs/message-icon-013"},
        {11, "qrc:/Images/Dialogs/message_icon_021", "qrc:/Redesign/Dialogs/message-icon-021"},
        {12, "qrc:/Images/Dialogs/message_icon_023", "qrc:/Redesign/Dialogs/message-icon-023"},
        {13, "qrc:/Images/Dialogs/message_icon_024", "qrc:/Redesign/Dialogs/message-icon-024"},
        {7, "", ""},
        {-1, "", ""},
        {14, "", ""},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CPokerDialogDataBody::IconUrlFor(c.number, false).toString().toStdString(), c.classic) << c.number;
        EXPECT_EQ(CPokerDialogDataBody::IconUrlFor(c.number, true).toString().toStdString(), c.redesign) << c.number;
    }

    // Hiding keeps the address; the same address again does not show it.
    CPokerDialogDataBody body;
    body.SetIcon(0);
    EXPECT_TRUE(body.GetIconVisible());
    body.SetIcon(7);
    EXPECT_FALSE(body.GetIconVisible());
    EXPECT_EQ(body.GetIconUrl().toString(), "qrc:/Images/Dialogs/message_icon_001");
    body.SetIcon(0);
    EXPECT_FALSE(body.GetIconVisible());
}

namespace {

// Emissions of a notify signal when a setter is called twice with one value.
template <typename Object, typename Signal, typename Set>
int EmitsForTwoEqualWrites(Object& object, Signal signal, Set set)
{
    int count = 0;
    QObject context;
    QObject::connect(&object, signal, &context, [&count] { ++count; });
    set();
    set();
    return count;
}

} // namespace

TEST(PokerDialogDataTest, DefaultsAndWhichSettersAlwaysSignal)
{
    CPokerDialogData data;
    EXPECT_DOUBLE_EQ(data.GetOpacity(), 0.0);
    EXPECT_DOUBLE_EQ(data.GetFadeOpacity(), 0.5);
    EXPECT_TRUE(data.ShouldCutBackgroundImage() && data.GetEnableOpacityAnimation() && data.GetHasBorder() &&
                data.GetCloseFromTaskBarEnabled());
    EXPECT_FALSE(data.GetVisible() || data.GetParentVisible() || data.GetMobileModal() || data.GetIsOnTable() ||
                 data.GetPopIconActive() || data.GetHasCustomBackground() || data.GetHeaderIconVisible());
    EXPECT_EQ(data.GetBackgroundImageUrl().toString(), "qrc:/Images/dialogs-bg-image");
    EXPECT_EQ(data.GetParentWidth(), 0);
    EXPECT_EQ(data.GetParent(), nullptr);

    // Twice the same value: "always" setters signal twice, the others once.
    EXPECT_EQ(EmitsForTwoEqualWrites(data, &CPokerDialogData::signalVisibleChanged, [&] { data.SetVisible(true); }), 2);
    EXPECT_EQ(EmitsForTwoEqualWrites(data, &CPokerDialogData::signalParentVisibleChanged, [&] { data.SetParentVisible(true); }), 1);
    EXPECT_EQ(EmitsForTwoEqualWrites(data, &CPokerDialogData::signalOpacityChanged, [&] { data.SetOpacity(1); }), 2);
    EXPECT_EQ(EmitsForTwoEqualWrites(data, &CPokerDialogData::signalFadeOpacityChanged, [&] { data.SetFadeOpacity(0.5); }), 0);
    EXPECT_EQ(EmitsForTwoEqualWrites(data, &CPokerDialogData::signalParentWidthChanged, [&] { data.SetParentWidth(3); }), 2);
    EXPECT_EQ(EmitsForTwoEqualWrites(data, &CPokerDialogData::signalPopIconURLChanged, [&] { data.SetPopIconURL(QUrl("qrc:/p")); }), 1);

    // The parent item is held weakly: gone with its window.
    auto* item = new QQuickItem;
    data.SetParent(item);
    EXPECT_EQ(data.GetParent(), item);
    delete item;
    EXPECT_EQ(data.GetParent(), nullptr);
    EXPECT_EQ(data.metaObject()->property(data.metaObject()->indexOfProperty("dOpacity")).isWritable(), false);
}

TEST(PokerDialogDataHeaderTest, CountdownWalksTheTimerModel)
{
    CPokerDialogDataHeader header;
    EXPECT_EQ(header.GetTimeOutLeft(), -1);
    int indexSignals = 0, leftSignals = 0, progressSignals = 0, starts = 0;
    QObject::connect(&header, &CPokerDialogDataHeader::signalTimerModelIndexChanged, [&] { ++indexSignals; });
    QObject::connect(&header, &CPokerDialogDataHeader::signalTimeOutLeftChanged, [&] { ++leftSignals; });
    QObject::connect(&header, &CPokerDialogDataHeader::signalTimerProgressChanged, [&] { ++progressSignals; });
    QObject::connect(&header, &CPokerDialogDataHeader::signalStartTimerAnimation, [&] { ++starts; });
    header.SetTimeOutLeft(-1);
    EXPECT_EQ(leftSignals + progressSignals, 0);

    header.StartTimerAnimation(3);
    EXPECT_EQ(header.GetTimerModel(), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(header.GetTimeOutTotal(), 3);
    EXPECT_DOUBLE_EQ(header.GetTimerProgress(), 1.0);
    EXPECT_EQ(header.GetTimerModelIndex(), 0);
    EXPECT_EQ(starts, 1);
    progressSignals = 0;

    header.SetTimeOutLeft(3);
    EXPECT_EQ(leftSignals, 1);
    EXPECT_EQ(progressSignals, 1);
    EXPECT_EQ(indexSignals, 0);
    header.SetTimeOutLeft(3);
    EXPECT_EQ(progressSignals, 1); // unchanged: nothing at all
    header.SetTimeOutLeft(1);
    EXPECT_EQ(header.GetTimerModelIndex(), 2);
    EXPECT_DOUBLE_EQ(header.GetTimerProgress(), 1.0 / 3.0);
    header.SetTimeOutLeft(0);
    EXPECT_EQ(header.GetTimerModelIndex(), 3);
    EXPECT_DOUBLE_EQ(header.GetTimerProgress(), 0.0);

    header.StartTimerAnimation(0);
    EXPECT_TRUE(header.GetTimerModel().isEmpty());
    header.SetTimeOutLeft(5);
    EXPECT_DOUBLE_EQ(header.GetTimerProgress(), 1.0);

    int custom = 0;
    QObject::connect(&header, &CPokerDialogDataHeader::signalHasTitleCustomColorChanged, [&] { ++custom; });
    header.SetTitleColor(Qt::yellow);
    EXPECT_TRUE(header.GetHasTitleCustomColor());
    EXPECT_EQ(header.GetTitleColor(), QColor(Qt::yellow));
    EXPECT_EQ(custom, 1);
    const QMetaObject* meta = header.metaObject();
    EXPECT_TRUE(meta->property(meta->indexOfProperty("sHeaderText")).isWritable());
    EXPECT_FALSE(meta->property(meta->indexOfProperty("timerModel")).isWritable());
    EXPECT_FALSE(meta->property(meta->indexOfProperty("bPopIconActive")).isWritable());
}

TEST(PokerDialogDataFooterTest, DefaultsSignalsAndTheRegulationRelay)
{
    CPokerDialogDataFooter footer;
    EXPECT_EQ(footer.GetLeftButtonId(), -1);
    EXPECT_FALSE(footer.GetCheckBoxChecked() || footer.GetButtonsVisible() || footer.GetSingleLandscapeButton());
    EXPECT_EQ(EmitsForTwoEqualWrites(footer, &CPokerDialogDataFooter::signalButtonsVisibleChanged, [&] { footer.SetButtonsVisible(true); }), 2);
    EXPECT_EQ(EmitsForTwoEqualWrites(footer, &CPokerDialogDataFooter::signalLeftButtonIdChanged, [&] { footer.SetLeftButtonId(-1); }), 0);
    EXPECT_EQ(EmitsForTwoEqualWrites(footer, &CPokerDialogDataFooter::signalCheckBoxTextChanged, [&] { footer.SetCheckBoxText("x"); }), 1);

    QString clicked;
    QObject::connect(&footer, &CPokerDialogDataFooter::signalRegulationIconClicked, [&](const QString& url) { clicked = url; });
    emit footer.GetRegulationsData()->signalRegulationIconClicked("https://regulator.example/");
    EXPECT_EQ(clicked, "https://regulator.example/");

    const QMetaObject* meta = footer.metaObject();
    for (const char* name : {"pRegulationsData", "buttonsModel"})
        EXPECT_FALSE(meta->property(meta->indexOfProperty(name)).isWritable()) << name;
    for (const char* name : {"bSeparatorVisible", "iLeftButtonId", "sCheckBoxText", "bSingleLandscapeButton"})
        EXPECT_TRUE(meta->property(meta->indexOfProperty(name)).isWritable()) << name;
}

TEST(PokerDialogDataBodyTest, ParametersFlagsAndWebContent)
{
    CPokerDialogDataBody body;
    const QVariantList params{QVariantMap{{"@x", 1}}};
    body.SetBodyTextParams(params);
    EXPECT_EQ(EmitsForTwoEqualWrites(body, &CPokerDialogDataBody::signalBodyTextParamsChanged, [&] { body.SetBodyTextParams(params); }), 0);
    EXPECT_EQ(EmitsForTwoEqualWrites(body, &CPokerDialogDataBody::signalSpanishSessionActiveChanged, [&] { body.SetSpanishSessionActive(false); }), 2);
    EXPECT_EQ(EmitsForTwoEqualWrites(body, &CPokerDialogDataBody::signalHasFooterChanged, [&] { body.SetHasFooter(true); }), 1);

    CPokerDialogDataBodyWebContent web;
    std::vector<QString> html;
    QObject::connect(&web, &CPokerDialogDataBodyWebContent::signalLoadHtmlString, [&](const QString& h) { html.push_back(h); });
    web.SetHtmlBody("<b>x</b>");
    web.SetHtmlBody("<b>x</b>");
    EXPECT_EQ(html.size(), 2u);
    EXPECT_EQ(EmitsForTwoEqualWrites(web, &CPokerDialogDataBodyWebContent::signalClientTrackingIDChanged, [&] { web.SetClientTrackingID("id"); }), 2);
}
