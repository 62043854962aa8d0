#include "PokerCommon/Helpers/PackImages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
void WriteFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

class PackImagesTest : public ::testing::Test
{
protected:
    void SetUp() override { SetPackResourceRootForTest(m_dir.path()); }
    void TearDown() override { SetPackResourceRootForTest(QString()); }
    QString Path(const char* relative) { return m_dir.path() + "/UVOImages/" + relative; }
    QTemporaryDir m_dir;
};
} // namespace

TEST_F(PackImagesTest, AvatarPackPaths)
{
    SPromoAvatarUrlData data;
    data.m_sMissionPrize = "keep";
    GetPromoAvatarUrlData("p1", data);
    EXPECT_EQ(data.m_sFolder, ":/UVOImages/ExternalAvatars/p1/");
    EXPECT_EQ(data.m_sBase, "qrc:/UVOImages/ExternalAvatars/p1/");
    EXPECT_EQ(data.m_sBasicAvatar, "qrc:/UVOImages/ExternalAvatars/p1/basic_avatar");
    EXPECT_EQ(data.m_sEmoticons[7], "qrc:/UVOImages/ExternalAvatars/p1/tbl_emoticon_8");
    EXPECT_EQ(data.m_sPlayerEmojiAvatarClick, "qrc:/UVOImages/ExternalAvatars/p1/tbl_player_emoji_avatar_click");
    EXPECT_EQ(data.m_sMissionPrize, "keep");
}

TEST_F(PackImagesTest, SpritesReadAnimationFile)
{
    WriteFile(Path("ExternalAvatars/p2/sprites/animation_loop_frames"),
              R"({"animationsLoopFrame":{"100":{"loopFrame":3,"timeout":40,"lastFrame":9}},
                 "tableAnimationLoopFrame":{"win":{"loopFrame":5,"timeout":7}}})");
    SPromoAvatarUrlData data;
    GetPromoAvatarUrlDataSprites("p2", data);
    EXPECT_EQ(data.m_sEmoticonSprites[0], "qrc:/UVOImages/ExternalAvatars/p2/sprites/tbl_emoticon_1_sprite");
    EXPECT_EQ(data.m_sWinSprite, "qrc:/UVOImages/ExternalAvatars/p2/sprites/tbl_emoticon_win_sprite");
    ASSERT_EQ(data.m_mapEmoticonAnimations.size(), 8u);
    EXPECT_EQ(data.m_mapEmoticonAnimations[100], (SPromoAvatarTableAnimationData{3, 40, 9}));
    EXPECT_EQ(data.m_mapEmoticonAnimations[500], (SPromoAvatarTableAnimationData{0, 0, 0}));
    EXPECT_EQ(data.m_mapTableAnimations[EPATAT_WIN], (SPromoAvatarTableAnimationData{5, 7, -1}));
    EXPECT_EQ(data.m_mapTableAnimations[EPATAT_LOSE], (SPromoAvatarTableAnimationData{0, 0, -1}));

    SPromoAvatarUrlData missing;
    GetPromoAvatarUrlDataSprites("nope", missing);
    EXPECT_TRUE(missing.m_mapEmoticonAnimations.empty());
}

TEST_F(PackImagesTest, MissionsReadTheme)
{
    WriteFile(Path("ExternalAvatars/p3/mission_theme"), R"({"theme_color":"#fff","video_text_color":"#000"})");
    SPromoAvatarUrlData data;
    GetPromoAvatarUrlDataMissions("p3", data);
    EXPECT_EQ(data.m_sThemeColor, "#fff");
    EXPECT_EQ(data.m_sVideoTextColor, "#000");
    EXPECT_EQ(data.m_sEmojiVideoLandscape, "qrc:/UVOImages/ExternalAvatars/p3/emoji-video-landscape.m4v");
    EXPECT_EQ(data.m_sRdAvatarTableAnimations, "qrc:/UVOImages/ExternalAvatars/p3/rd_avatar_tbl_animations");
    SPromoAvatarUrlData other;
    other.m_sThemeColor = "keep";
    GetPromoAvatarUrlDataMissions("none", other);
    EXPECT_EQ(other.m_sThemeColor, "keep");
}

TEST_F(PackImagesTest, Emoticons)
{
    EXPECT_TRUE(GetEmoticonImageURL(205, "").isEmpty());
    EXPECT_EQ(GetEmoticonImageURL(203, "").toString(), "qrc:/Images/Emoticons/tbl_emoticon_2");
    EXPECT_EQ(GetEmoticonImageURL(803, "pk").toString(), "qrc:/UVOImages/ExternalAvatars/pk/tbl_emoticon_8");
    EXPECT_EQ(GetEmoticonSpriteImageURL(100, "").toString(), "qrc:/Images/Emoticons/tbl_emoticon_1_sprite");
    EXPECT_EQ(GetEmoticonSpriteImageURL(301, "pk").toString(),
              "qrc:/UVOImages/ExternalAvatars/pk/sprites/tbl_emoticon_3_sprite");
    EXPECT_EQ(GetEmoticonPhrase(301), "emoji_phrase_301_txt");
    EXPECT_EQ(GetEmoticonPhrase(103), "");
    EXPECT_EQ(GetEmoticonPhrase(900), "");
}

TEST_F(PackImagesTest, BadgesBackgroundsThrowables)
{
    SBadgeUrlData badge;
    GetBadgeUrlData("b1", badge);
    EXPECT_EQ(badge.m_sTableMenuBadgeInactive, "qrc:/UVOImages/Badges/b1/table-menu-badge-inactive");

    WriteFile(Path("AnimatedBackgrounds/bg/config"), R"({"frames.count":24,"frame.duration":"x"})");
    SAnimatedBackgroundsData bg;
    GetAnimatedBackgroundUrlData("bg", bg);
    EXPECT_EQ(bg.m_sLandscapeFramePrefix, "qrc:/UVOImages/AnimatedBackgrounds/bg/landscape/animbg-");
    EXPECT_EQ(bg.m_iFramesCount, 24);
    EXPECT_EQ(bg.m_iFrameDuration, 0);
    EXPECT_EQ(bg.m_iPauseFramesCount, -1);

    WriteFile(Path("Throwables/t1/config"), R"({"start":{"frames.count":5,"frame.duration":30},"fly":{}})");
    SThrowablesUrlData t;
    t.m_iEndFramesCount = 77;
    GetThrowablesUrlData("t1", t);
    EXPECT_EQ(t.m_sEndFramePrefix, "qrc:/UVOImages/Throwables/t1/end/end-");
    EXPECT_TRUE(t.m_bHasStart);
    EXPECT_FALSE(t.m_bHasEnd);
    EXPECT_EQ(t.m_iEndFramesCount, 77);
    EXPECT_EQ(t.m_iStartFramesCount, 5);
    EXPECT_EQ(t.m_iStartDelayMs, -1);
    EXPECT_TRUE(t.m_bHasFly);
    EXPECT_EQ(t.m_iFlyFramesCount, -1);
    EXPECT_EQ(t.m_iFlyDuration, -1);
    EXPECT_FALSE(t.m_bRotation);
    EXPECT_FALSE(t.m_bBigParabola);
}

TEST_F(PackImagesTest, AvatarsAndAwardIcons)
{
    EXPECT_EQ(GetPlayerAvatarImageURL("12").toString(), "qrc:/Images/Avatars/avatar-12");
    EXPECT_EQ(GetPlayerAvatarImageURL("7").toString(), "qrc:/Images/Avatars/avatar-07");
    EXPECT_EQ(GetPlayerAvatarImageURL("07").toString(), "qrc:/Images/Avatars/avatar-007");
    for (const char* bad : {"0", "-3", "abc"})
        EXPECT_EQ(GetPlayerAvatarImageURL(bad).toString(), "qrc:/Images/Avatars/avatar-00") << bad;

    EXPECT_EQ(GetPlayerAvatarImage(5, false, "pk", EPAS_BASIC, true), "qrc:/Images/Avatars/avatar-00");
    EXPECT_EQ(GetPlayerAvatarImage(5, true, "pk", EPAS_BASIC, true), "qrc:/UVOImages/ExternalAvatars/pk/basic_avatar");
    EXPECT_EQ(GetPlayerAvatarImage(5, true, "pk", EPAS_3D, true), "qrc:/UVOImages/ExternalAvatars/pk/3d_avatar");
    EXPECT_EQ(GetPlayerAvatarImage(5, true, "pk", EPAS_BASIC, false), "qrc:/Images/Avatars/avatar-05");

    struct { int type; bool mb; const char* icon; } cases[] = {
        {0, false, "none"}, {3, false, "cash"}, {8, false, "physical-prize"}, {4, false, "mystery-bounty-kalvira"},
        {12, false, "mystery-bounty-kalvira"}, {10, false, "fb-ticket"}, {9, false, "awards-points"},
        {11, false, "tournament-money"}, {1, true, "mystery-bounty-kalvira"}};
    for (const auto& c : cases)
        EXPECT_EQ(GetKMBAwardIconUrl(static_cast<EPrizeType>(c.type), c.mb).toString(),
                  QString("qrc:/Redesign/Awards/") + c.icon) << c.type;
}
