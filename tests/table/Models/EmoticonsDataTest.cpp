// The avatar's emoticon picker: default and stored choices per nickname,
// the secondary menu of one group, choices reported from other tables and
// promotional emoji sets.
#include "table/Models/CEmoticonsData.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "tests/table/SignalCount.h"

using table_test::SignalCount;

namespace {

// Each case keeps its choices under a nickname of its own, in the test
// settings folder.
class EmoticonsDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        m_nickname = QStringLiteral("Zora%1_%2")
                         .arg(QCoreApplication::applicationPid())
                         .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        Store().remove(Key());
    }
    void TearDown() override { Store().remove(Key()); }

    static QSettings Store()
    {
        return QSettings(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                             QStringLiteral("/default_config.ini"),
                         QString());
    }
    QString Key() const { return m_nickname + QStringLiteral("_emoticons"); }
    QJsonArray Stored() const
    {
        return QJsonDocument::fromJson(Store().value(Key()).toString().toUtf8()).array();
    }
    std::vector<int> Shown(CEmoticonsData& data) const
    {
        std::vector<int> ids;
        for (CEmoticonItemData* item : Items(data))
            ids.push_back(item->GetVisible() ? item->GetEmoticonID() : -1);
        return ids;
    }
    static std::vector<CEmoticonItemData*> Items(CEmoticonsData& data)
    {
        return {data.GetEmoticonItem1(), data.GetEmoticonItem2(), data.GetEmoticonItem3(),
                data.GetEmoticonItem4(), data.GetEmoticonItem5(), data.GetEmoticonItem6(),
                data.GetEmoticonItem7(), data.GetEmoticonItem8()};
    }

    QString m_nickname;
};

} // namespace

TEST_F(EmoticonsDataTest, FirstUseStoresTheDefaults)
{
    CEmoticonsData data;
    emit data.signalInitiateEmoticonMenu(m_nickname);
    EXPECT_EQ(Shown(data), (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 800}));
    EXPECT_EQ(data.GetEmoticonItem3()->GetPhrase(), QStringLiteral("emoji_phrase_300_txt"));
    EXPECT_EQ(data.GetEmoticonItem3()->GetImageURL(), QUrl("qrc:/Images/Emoticons/tbl_emoticon_3"));
    const QJsonArray stored = Stored();
    ASSERT_EQ(stored.size(), 8);
    EXPECT_EQ(stored[0].toObject().value("iPosition").toInt(), 1);
    EXPECT_EQ(stored[7].toObject().value("iEmoticonID").toInt(), 800);

    CEmoticonsData empty;
    emit empty.signalInitiateEmoticonMenu(QString());
    EXPECT_EQ(empty.GetSettingsKey(), QStringLiteral("_emoticons"));
}

TEST_F(EmoticonsDataTest, SecondaryMenuChoiceIsStoredAndSharedWithOtherTables)
{
    CEmoticonsData data;
    emit data.signalInitiateEmoticonMenu(m_nickname);

    // A click in the primary menu only reports.
    SignalCount reports(&data, &CEmoticonsData::signalUpdateEmoticonMenu);
    emit data.signalEmoticonClicked(2, 200, false);
    EXPECT_EQ(reports.take(), 1);
    EXPECT_EQ(Stored()[1].toObject().value("iEmoticonID").toInt(), 200);

    // Group 8 wraps onto slots 8, 1, 2, 3 and marks what slot 8 showed.
    emit data.signalOpenSecondaryMenu(8);
    EXPECT_TRUE(data.GetSecondaryMenuActive());
    EXPECT_EQ(Shown(data), (std::vector<int>{801, 802, 803, -1, -1, -1, -1, 800}));
    EXPECT_TRUE(data.GetEmoticonItem8()->GetSelected());
    EXPECT_FALSE(data.GetEmoticonItem1()->GetSelected());
    EXPECT_TRUE(data.GetEmoticonItem3()->GetPhrase().isEmpty()); // variant 3 has no phrase
    EXPECT_FALSE(data.GetEmoticonItem3()->GetHasPhrase());
    EXPECT_EQ(data.GetEmoticonItem3()->GetImageURL(), data.GetEmoticonItem8()->GetImageURL());

    emit data.signalEmoticonClicked(8, 802, true);
    EXPECT_EQ(reports.take(), 1);
    EXPECT_EQ(Stored()[7].toObject().value("iEmoticonID").toInt(), 802);

    // Another table's report while the secondary menu is open moves only the marks.
    CEmoticonsData other;
    emit other.signalInitiateEmoticonMenu(m_nickname);
    emit other.signalOpenSecondaryMenu(8);
    other.UpdateEmoticonMenu(8, 802);
    EXPECT_TRUE(other.GetEmoticonItem2()->GetSelected()); // slot 2 shows 802 in the group menu
    EXPECT_FALSE(other.GetEmoticonItem8()->GetSelected());
    emit other.signalBackButtonClicked();
    EXPECT_FALSE(other.GetSecondaryMenuActive());
    EXPECT_EQ(Shown(other), (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 802}));

    // In the primary menu a report updates the slot at once.
    CEmoticonsData third;
    emit third.signalInitiateEmoticonMenu(m_nickname);
    third.UpdateEmoticonMenu(4, 403);
    EXPECT_EQ(third.GetEmoticonItem4()->GetEmoticonID(), 403);
}

TEST_F(EmoticonsDataTest, UnusableStoredTextFallsBackToTheDefaults)
{
    for (const char* text : {"not json", "[]", "{\"iPosition\":1}"}) {
        Store().setValue(Key(), QString::fromLatin1(text));
        CEmoticonsData data;
        emit data.signalInitiateEmoticonMenu(m_nickname);
        EXPECT_EQ(Shown(data), (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 800})) << text;
        EXPECT_EQ(Stored().size(), 8) << text;
    }
    // Entries for missing slots or without positive values are ignored.
    Store().setValue(Key(), QStringLiteral(R"([{"iPosition":9,"iEmoticonID":901},{"iPosition":2,"iEmoticonID":0},)"
                                           R"({"iPosition":3,"iEmoticonID":301}])"));
    CEmoticonsData data;
    emit data.signalInitiateEmoticonMenu(m_nickname);
    EXPECT_EQ(data.GetEmoticonItem3()->GetEmoticonID(), 301);
    EXPECT_EQ(data.GetEmoticonItem2()->GetEmoticonID(), 0);
}

TEST_F(EmoticonsDataTest, PromotionalSetImagesAndButtons)
{
    CEmoticonsData data;
    emit data.signalInitiateEmoticonMenu(m_nickname);
    data.SetPromoAvatarEmoticons("summer");
    EXPECT_EQ(data.GetEmoticonItem1()->GetImageURL(), QUrl("qrc:/UVOImages/ExternalAvatars/summer/tbl_emoticon_1"));
    EXPECT_EQ(data.GetEmojiAvatarImageUrl(), QUrl("qrc:/UVOImages/ExternalAvatars/summer/tbl_player_emoji_avatar"));
    data.SetPromoAvatarEmoticons(QString());
    EXPECT_EQ(data.GetEmoticonItem1()->GetImageURL(), QUrl("qrc:/Images/Emoticons/tbl_emoticon_1"));
    EXPECT_EQ(data.GetEmojiAvatarImageUrl(), QUrl("qrc:/Images/TableUI/tbl_player_emoji_avatar"));
    EXPECT_EQ(data.GetEmojiAvatarImageClickUrl(), QUrl("qrc:/Images/TableUI/tbl_player_emoji_avatar_click"));
}
