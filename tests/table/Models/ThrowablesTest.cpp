// The throwables menu: rows kept in line with the trophies, progress texts,
// cool-downs on an injected clock, the sprites and timing of a throw read
// from its package, and the panel's pick, target and mission pop-up flow.
#include "table/Models/CThrowablesAnimationData.h"
#include "table/Models/CThrowablesData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "PokerCommon/Helpers/PackImages.h"
#include "tests/table/SignalCount.h"

using table_test::SignalCount;

namespace {

SPlayerTrophy Trophy(const char* key, int status = 4, int64_t current = 0, int64_t trigger = 100)
{
    SPlayerTrophy t;
    t.m_eTrophyType = 1;
    t.m_sTrophyKey = key;
    t.m_eStatus = status;
    t.m_llCurrentValue = current;
    t.m_llTriggerValue = trigger;
    return t;
}

std::vector<QString> Keys(const CThrowablesModel& model)
{
    std::vector<QString> keys;
    for (int i = 0; i < model.size(); ++i)
        keys.push_back(model.item(i)->GetResourceKey());
    return keys;
}

} // namespace

TEST(ThrowablesModel, ProgressTextsAlignmentAndFlags)
{
    struct Row
    {
        int64_t current, trigger;
        const char* text;
    };
    for (const Row r : {Row{1, 4, "25%"}, Row{1, 3, "33%"}, Row{2, 3, "67%"}, Row{1, 8, "13%"}}) {
        CThrowablesItem item;
        CThrowablesModel::ParseThrowablesData(item, Trophy("egg", 1, r.current, r.trigger), 0);
        EXPECT_EQ(item.GetProgressText(), QString::fromLatin1(r.text)) << r.current << "/" << r.trigger;
    }
    for (unsigned index = 0; index < 12; ++index) {
        CThrowablesItem item;
        CThrowablesModel::ParseThrowablesData(item, Trophy("egg"), index);
        EXPECT_EQ(item.GetPopupAlignLeft(), index % 6 < 3) << index;
    }
    SPlayerTrophy locked = Trophy("egg", 1);
    CThrowablesItem item;
    CThrowablesModel::ParseThrowablesData(item, locked, 0);
    EXPECT_FALSE(item.GetShowProgress()); // the server did not ask
    locked.m_bShowProgress = true;
    CThrowablesModel::ParseThrowablesData(item, locked, 0);
    EXPECT_TRUE(item.GetShowProgress());
    CThrowablesModel::ParseThrowablesData(item, Trophy("egg", 3), 0);
    EXPECT_TRUE(item.GetShowNotification());
    EXPECT_FALSE(item.GetShowProgress());
    EXPECT_EQ(item.GetImageUrl(), QUrl("qrc:/UVOImages/Throwables/egg/throwables_popup_icon"));
}

TEST(ThrowablesModel, RowsFollowTheTrophies)
{
    CThrowablesModel model;
    model.ProcessThrowablesData({Trophy("egg"), Trophy("tomato")});
    SignalCount inserted(&model, &QAbstractItemModel::rowsInserted);
    SignalCount changed(&model, &QAbstractItemModel::dataChanged);
    SignalCount removed(&model, &QAbstractItemModel::rowsRemoved);
    model.ProcessThrowablesData({Trophy("egg"), Trophy("tomato")});
    EXPECT_EQ(inserted.count() + changed.count() + removed.count(), 0);

    SPlayerTrophy tomato = Trophy("tomato");
    tomato.m_bUpdated = true;
    model.ProcessThrowablesData({Trophy("cake"), Trophy("egg"), tomato});
    EXPECT_EQ(Keys(model), (std::vector<QString>{"cake", "egg", "tomato"}));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(changed.count(), 1);

    model.ProcessThrowablesData({});
    EXPECT_EQ(model.size(), 0);
    EXPECT_EQ(removed.count(), 3);
    EXPECT_FALSE(model.data(model.index(0), 257).isValid());
    EXPECT_EQ(model.GetMissionIdentifierByIndex(4), SMissionPromoDataId());
}

TEST(ThrowablesModel, CooldownOnAnInjectedClock)
{
    int64_t now = 1'700'000'000;
    CThrowablesModel model;
    model.SetClockForTest([&now] { return now; });
    model.ProcessThrowablesData({Trophy("egg"), Trophy("tomato")});
    model.UpdateItemCooldownPeriod("cake", 30); // no such row
    model.UpdateItemCooldownPeriod("egg", 30);
    EXPECT_TRUE(model.item(0)->GetCooldownActive());
    EXPECT_EQ(model.item(0)->GetCooldownDuration(), 30000);

    now += 12;
    model.UpdateCooldownOnOpen();
    EXPECT_TRUE(model.item(0)->GetCooldownActive());
    EXPECT_EQ(model.item(0)->GetCooldownDuration(), 18000);
    EXPECT_DOUBLE_EQ(model.item(0)->GetCooldownPercent(), 0.6);
    EXPECT_FALSE(model.item(1)->GetCooldownActive());

    now += 18;
    SignalCount changed(&model, &QAbstractItemModel::dataChanged);
    model.UpdateCooldownOnOpen();
    EXPECT_FALSE(model.item(0)->GetCooldownActive());
    EXPECT_EQ(model.item(0)->GetCooldownDuration(), 0);
    EXPECT_EQ(model.item(0)->GetCooldownTime(), 0);
    EXPECT_DOUBLE_EQ(model.item(0)->GetCooldownPercent(), 1.0);
    EXPECT_EQ(changed.count(), 1);
}

class ThrowablesPackTest : public ::testing::Test
{
protected:
    void SetUp() override { SetPackResourceRootForTest(m_dir.path()); }
    void TearDown() override { SetPackResourceRootForTest(QString()); }
    void WriteConfig(const char* key, const QByteArray& json)
    {
        const QString path = m_dir.path() + "/UVOImages/Throwables/" + key + "/config";
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }
    QTemporaryDir m_dir;
};

TEST_F(ThrowablesPackTest, AnimationDataFromThePackage)
{
    WriteConfig("snowball", R"({"fly":{"frames.count":8,"frame.duration":40,"delay.ms.count":100,"rotation":true}})");
    CThrowablesAnimationData data;
    data.SetResourceKey("snowball");
    EXPECT_TRUE(data.GetHasFlySprite());
    EXPECT_FALSE(data.GetHasStartSprite());
    EXPECT_FALSE(data.GetHasEndSprite());
    EXPECT_EQ(data.GetFlySpriteFrameDuration(), 40);
    EXPECT_EQ(data.GetFlySpriteDelay(), 100);
    EXPECT_TRUE(data.GetFlyRotate());
    EXPECT_EQ(data.GetFlyAnimationDuration(), -1); // missing in a present section
    EXPECT_EQ(data.GetStartSpriteFrameDuration(), 0);
    EXPECT_EQ(data.GetFlySpriteUrl(), QUrl("qrc:/UVOImages/Throwables/snowball/throwables-fly"));
    EXPECT_EQ(data.GetEndSpriteUrl(), QUrl("qrc:/UVOImages/Throwables/snowball/end/end-"));

    CThrowablesAnimationData missing;
    missing.SetResourceKey("nothing");
    EXPECT_EQ(missing.GetStartSpriteUrl(), QUrl("qrc:/UVOImages/Throwables/nothing/throwables-start"));
    EXPECT_FALSE(missing.GetHasFlySprite());
    EXPECT_EQ(missing.GetFlySpriteFrameDuration(), 0);
}

TEST(ThrowablesData, PickTargetCancelAndClose)
{
    CThrowablesData data;
    data.UpdateThrowablesModel({Trophy("egg"), Trophy("tomato")});
    EXPECT_TRUE(data.GetHasThrowables());
    data.UpdateThrowablesNotifications(0);
    EXPECT_EQ(data.GetNotificationCountText(), QStringLiteral("0"));
    EXPECT_FALSE(data.GetShowNotification());

    emit data.signalOpenPopup(true);
    EXPECT_TRUE(data.GetPopupActive());
    SignalCount targets(&data, &CThrowablesData::signalShowTarget);
    SignalCount seen(&data, &CThrowablesData::signalThrowableSeen);
    SignalCount key(&data, &CThrowablesData::signalSelectedResourceKeyChanged);
    emit data.signalSelectItem("egg", false, 0, QVariant());
    emit data.signalSelectItem("egg", false, 0, QVariant());
    EXPECT_EQ(targets.count(), 2);
    EXPECT_EQ(seen.count(), 2);
    EXPECT_EQ(key.count(), 1);
    EXPECT_EQ(data.GetSelectedIconUrl(), QUrl("qrc:/UVOImages/Throwables/egg/throwables_popup_icon"));
    EXPECT_TRUE(data.GetShowSelectedIcon());
    EXPECT_FALSE(data.GetPopupActive());

    SignalCount cancel(&data, &CThrowablesData::signalCancelHit);
    data.ProcessCancelHit();
    EXPECT_FALSE(data.GetShowSelectedIcon());
    EXPECT_EQ(cancel.count(), 1);

    SignalCount expanded(&data, &CThrowablesData::signalExpandedMenuChanged);
    emit data.signalExpandButtonClicked();
    emit data.signalExpandButtonClicked();
    EXPECT_EQ(expanded.count(), 2);
    emit data.signalExpandButtonClicked();
    SignalCount closed(&data, &CThrowablesData::signalForceClose);
    data.ForceClose();
    EXPECT_FALSE(data.GetExpandedMenu());
    EXPECT_EQ(closed.count(), 1);

    // No placeholders or engine: a throw plays nothing.
    data.PlayAnimation(1, 2, "egg", true);
    EXPECT_EQ(data.LiveAnimationCount(), 0);
}

TEST(ThrowablesData, MissionPopupOfALockedThrowable)
{
    SPlayerTrophy locked = Trophy("cake", 1, 50, 100);
    locked.m_bShowProgress = true;
    locked.m_sTrophyText = "Play 20 hands";
    locked.m_MissionId.m_eType = 1;
    locked.m_MissionId.m_llMissionCode = 77;
    CThrowablesData data;
    data.UpdateThrowablesModel({locked});
    QQuickItem parent;

    SignalCount targets(&data, &CThrowablesData::signalShowTarget);
    emit data.signalSelectItem("cake", true, 0, QVariant::fromValue(&parent));
    EXPECT_EQ(targets.count(), 0);
    EXPECT_TRUE(data.GetMissionPopupActive());
    EXPECT_EQ(data.GetMissionDescription(), QStringLiteral("Play 20 hands"));
    EXPECT_TRUE(data.GetShowGoToMissionButton());
    EXPECT_EQ(data.GetMissionPopupParent(), &parent);

    std::vector<qint64> codes;
    QObject::connect(&data, &CThrowablesData::signalNavigateMission,
                     [&](int, QString, int, QVariant code, QVariant) { codes.push_back(code.toLongLong()); });
    emit data.signalGoToMissionClicked();
    EXPECT_EQ(codes, std::vector<qint64>{77});

    // Without a parent item (or asked not to open) the pop-up closes and forgets the mission.
    emit data.signalSelectItem("cake", true, 0, QVariant());
    EXPECT_FALSE(data.GetMissionPopupActive());
    EXPECT_EQ(data.GetMissionIdentifier(), SMissionPromoDataId());
    emit data.signalGoToMissionClicked();
    EXPECT_EQ(codes, (std::vector<qint64>{77, -1}));
}
