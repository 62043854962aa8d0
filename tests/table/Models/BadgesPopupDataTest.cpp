// The badges pop-up: the grid kept in line with the badges list row by row,
// the selection, the information panel and the apply and share requests.
#include "table/Models/CBadgesPopupData.h"

#include <gtest/gtest.h>

#include "tests/table/SignalCount.h"

using table_test::SignalCount;

namespace {

SAvailableBadgeData Badge(const char* key, int status = 2, std::set<int> tableTypes = {})
{
    SAvailableBadgeData b;
    b.m_sBadgeKey = key;
    b.m_sName = std::string("Badge ") + key;
    b.m_sDescription = "Win <b>ten</b> pots";
    b.m_iStatus = status;
    b.m_setTableTypes = std::move(tableTypes);
    return b;
}

SAvailableBadgeData NoBadge()
{
    SAvailableBadgeData b;
    b.m_bNoBadge = true;
    return b;
}

std::vector<QString> Keys(const CBadgesPopupModel& model)
{
    std::vector<QString> keys;
    for (int i = 0; i < model.size(); ++i)
        keys.push_back(model.at(i).GetBadgeKey());
    return keys;
}

} // namespace

TEST(BadgesPopupModel, RowsFollowTheListWithoutReset)
{
    CBadgesPopupModel model;
    const std::vector<SAvailableBadgeData> list = {NoBadge(), Badge("a"), Badge("b"), Badge("c")};
    model.ProcessAvailableBadges(list, 4);
    ASSERT_EQ(model.size(), 4);

    SignalCount changed(&model, &QAbstractItemModel::dataChanged);
    SignalCount inserted(&model, &QAbstractItemModel::rowsInserted);
    SignalCount removed(&model, &QAbstractItemModel::rowsRemoved);
    SignalCount reset(&model, &QAbstractItemModel::modelReset);
    model.ProcessAvailableBadges(list, 4);
    EXPECT_EQ(changed.count() + inserted.count() + removed.count(), 0);

    // Removing "a" from the middle: "b" and "c" are inserted, the tail removed.
    model.ProcessAvailableBadges({NoBadge(), Badge("b"), Badge("c")}, 4);
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(removed.count(), 3); // [none b c a b c] cut back to three rows
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(Keys(model), (std::vector<QString>{"", "b", "c"}));

    SAvailableBadgeData updated = Badge("c", 1);
    updated.m_bUpdated = true;
    model.ProcessAvailableBadges({NoBadge(), Badge("b"), updated}, 4);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.at(2).GetRawBadgeData().m_iStatus, 1);

    // Roles and bounds.
    EXPECT_EQ(model.roleNames().value(257), QByteArray("sName"));
    EXPECT_EQ(model.roleNames().value(266), QByteArray("dProgressPercent"));
    EXPECT_FALSE(model.data(model.index(0), 267).isValid());
    EXPECT_FALSE(model.data(model.index(7), 257).isValid());
}

TEST(BadgesPopupModel, ImagesFollowRegistrationAndStatus)
{
    CBadgesPopupModel model;
    SAvailableBadgeData filler;
    filler.m_bEmpty = true;
    model.ProcessAvailableBadges({NoBadge(), Badge("gold", 2), Badge("silver", 1), filler}, 4);
    EXPECT_EQ(model.at(0).GetImageUrl(), QUrl("qrc:/Images/Badges/badge-button-none"));
    EXPECT_EQ(model.at(1).GetImageUrl(), QUrl("qrc:/Images/Badges/badge-button-none")); // not registered
    EXPECT_EQ(model.at(3).GetImageUrl(), QUrl("qrc:/Images/Badges/badge-button-empty"));
    EXPECT_FALSE(model.at(3).GetEnable());

    SignalCount changed(&model, &QAbstractItemModel::dataChanged);
    model.SetRegisteredBadges({"gold", "silver"});
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(model.at(1).GetImageUrl(), QUrl("qrc:/UVOImages/Badges/gold/table-menu-badge"));
    EXPECT_EQ(model.at(2).GetImageUrl(), QUrl("qrc:/UVOImages/Badges/silver/table-menu-badge-inactive"));
}

TEST(BadgesPopupData, InformationPanelOfTheSelection)
{
    CBadgesPopupData data;
    data.SetBadgeTableType(4);
    data.SetEnableBadgeSocialSharing(true);
    SAvailableBadgeData locked = Badge("silver", 1);
    locked.m_llCurrentValue = 1500;
    locked.m_llTriggerValue = 3000;
    locked.m_iProgress = 50;
    SAvailableBadgeData lockedZero = Badge("bronze", 1);
    lockedZero.m_llCurrentValue = 0;
    data.ProcessAvailableBadges({NoBadge(), Badge("gold", 2, {4}), locked, lockedZero});
    EXPECT_TRUE(data.GetEnablePopup());
    EXPECT_EQ(data.GetInfoPanelDescription(), QStringLiteral("poker_please_select_badge_txt"));

    emit data.signalBadgeClicked("gold", false);
    EXPECT_EQ(data.GetCurrentBadgeIndex(), 1);
    // The server's description is escaped before it joins the rich text.
    EXPECT_EQ(data.GetInfoPanelDescription(),
              QStringLiteral("Win &lt;b&gt;ten&lt;/b&gt; pots<br>{ref:poker_select_badge_txt}"));
    EXPECT_EQ(data.GetLeftButtonText(), QStringLiteral("table_cash_txt"));
    EXPECT_FALSE(data.GetEnableLeftButton()); // already shown at cash tables
    EXPECT_TRUE(data.GetEnableRightButton());
    EXPECT_TRUE(data.GetLoadInfoButtons());
    EXPECT_TRUE(data.GetSocialMediaShareActive());

    emit data.signalBadgeClicked("silver", false);
    EXPECT_TRUE(data.GetLoadProgress());
    EXPECT_TRUE(data.GetProgressText().contains(QStringLiteral(" / ")));
    EXPECT_TRUE(data.GetProgressText().endsWith(QStringLiteral(" (50%)")));
    EXPECT_DOUBLE_EQ(data.GetProgressPercent(), 0.5);
    EXPECT_FALSE(data.GetLoadInfoButtons());

    emit data.signalBadgeClicked("bronze", false);
    EXPECT_FALSE(data.GetLoadProgress());
    EXPECT_TRUE(data.GetProgressText().isEmpty());

    emit data.signalBadgeClicked(QString(), true);
    EXPECT_EQ(data.GetCurrentBadgeIndex(), 0);
    EXPECT_EQ(data.GetInfoPanelDescription(), QStringLiteral("{ref:poker_no_badge_txt}<br>{ref:poker_select_badge_txt}"));
    EXPECT_TRUE(data.GetEnableLeftButton());
    EXPECT_TRUE(data.GetEnableRightButton());

    // An empty list empties the grid and resets the panel.
    data.ProcessAvailableBadges({});
    EXPECT_FALSE(data.GetEnablePopup());
    EXPECT_EQ(data.GetBadgesPopupModel()->size(), 0);
    EXPECT_EQ(data.GetInfoPanelDescription(), QStringLiteral("poker_please_select_badge_txt"));
}

TEST(BadgesPopupData, ApplyAndShareRequests)
{
    CBadgesPopupData data;
    data.SetBadgeTableType(3);
    data.ProcessAvailableBadges({NoBadge(), Badge("gold", 2)});
    emit data.signalBadgeClicked("gold", false);
    std::vector<std::pair<QString, int>> apply;
    std::vector<QString> share;
    QObject::connect(&data, &CBadgesPopupData::signalApplyBadge,
                     [&](QString key, int type) { apply.emplace_back(key, type); });
    QObject::connect(&data, &CBadgesPopupData::signalSocialMediaBadgeShareClicked,
                     [&](QString json) { share.push_back(json); });
    emit data.signalLeftButtonClicked();
    emit data.signalRightButtonClicked();
    emit data.signalSocialMediaShareClicked();
    EXPECT_EQ(apply, (std::vector<std::pair<QString, int>>{{"gold", 3}, {"gold", 1}}));
    ASSERT_EQ(share.size(), 1u);
    EXPECT_EQ(share[0], QStringLiteral(R"({"badge_key":"gold","badge_name":"Badge gold"})"));

    // Table types 0 or 1 leave the left button without a text.
    CBadgesPopupData all;
    all.SetBadgeTableType(1);
    all.ProcessAvailableBadges({Badge("gold", 2)});
    emit all.signalBadgeClicked("gold", false);
    EXPECT_TRUE(all.GetLeftButtonText().isEmpty());
}
