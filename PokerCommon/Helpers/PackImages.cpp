#include "PokerCommon/Helpers/PackImages.h"

#include <mutex>

#include <QFile>
#include <QJsonDocument>

#include "PokerCommon/Helpers/JsonHelpers.h"

namespace {

std::mutex s_rootMutex;
QString s_testRoot;

// Pack paths begin with ":/"; a test may map that prefix to a folder.
bool ReadPackFile(const std::string& path, QJsonObject& object)
{
    QString file = QString::fromStdString(path);
    {
        std::lock_guard lock(s_rootMutex);
        if (!s_testRoot.isEmpty() && file.startsWith(QLatin1String(":/")))
            file = s_testRoot + file.mid(1);
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    object = QJsonDocument::fromJson(f.readAll()).object();
    return true;
}

int IntOrMinusOne(const QJsonObject& object, const char* name)
{
    const QString key = QString::fromLatin1(name);
    return object.contains(key) ? object.value(key).toInt(0) : -1;
}

int EmoticonGroup(int id)
{
    const int group = id / 100;
    const int variant = id % 100;
    return id > 0 && group >= 1 && group <= 8 && variant <= 3 ? group : 0;
}

} // namespace

void SetPackResourceRootForTest(const QString& root)
{
    std::lock_guard lock(s_rootMutex);
    s_testRoot = root;
}

void GetPromoAvatarUrlData(const std::string& packId, SPromoAvatarUrlData& data)
{
    data.m_sFolder = ":/UVOImages/ExternalAvatars/" + packId + "/";
    data.m_sBase = "qrc" + data.m_sFolder;
    data.m_s3DAvatar = data.m_sBase + "3d_avatar";
    data.m_sBasicAvatar = data.m_sBase + "basic_avatar";
    for (int i = 0; i < 8; ++i)
        data.m_sEmoticons[i] = data.m_sBase + "tbl_emoticon_" + std::to_string(i + 1);
    data.m_sPlayerEmojiAvatar = data.m_sBase + "tbl_player_emoji_avatar";
    data.m_sPlayerEmojiAvatarClick = data.m_sBase + "tbl_player_emoji_avatar_click";
}

void GetPromoAvatarUrlDataSprites(const std::string& packId, SPromoAvatarUrlData& data)
{
    GetPromoAvatarUrlData(packId, data);
    const std::string sprites = data.m_sBase + "sprites/";
    for (int i = 0; i < 8; ++i)
        data.m_sEmoticonSprites[i] = sprites + "tbl_emoticon_" + std::to_string(i + 1) + "_sprite";
    data.m_sLoseSprite = sprites + "tbl_emoticon_lose_sprite";
    data.m_sWinSprite = sprites + "tbl_emoticon_win_sprite";

    QJsonObject object;
    if (!ReadPackFile(data.m_sFolder + "sprites/animation_loop_frames", object))
        return;
    const QJsonObject emoticons = object.value(QStringLiteral("animationsLoopFrame")).toObject();
    for (int id = 100; id <= 800; id += 100)
        ParseEmoticonAnimationData(emoticons, id, data.m_mapEmoticonAnimations);
    const QJsonObject table = object.value(QStringLiteral("tableAnimationLoopFrame")).toObject();
    ParseTableAnimationData(table, EPATAT_WIN, QStringLiteral("win"), data.m_mapTableAnimations);
    ParseTableAnimationData(table, EPATAT_LOSE, QStringLiteral("lose"), data.m_mapTableAnimations);
}

void GetPromoAvatarUrlDataMissions(const std::string& packId, SPromoAvatarUrlData& data)
{
    GetPromoAvatarUrlData(packId, data);
    const std::string& b = data.m_sBase;
    data.m_sRdMissionBackground = b + "rd_mission_bkg";
    data.m_sRd3DAvatar = b + "rd_3d_avatar";
    data.m_sRdAvatar2D = b + "rd_avatar_2d";
    data.m_sRdAvatar3D = b + "rd_avatar_3d";
    data.m_sRdAvatarSpecial = b + "rd_avatar_special";
    data.m_sRdAvatarTableAnimations = b + "rd_avatar_tbl_animations";
    data.m_sMissionBackground = b + "mission_bkg";
    data.m_sMissionPrize = b + "mission_prize";
    data.m_sMissionPrizeMessage = b + "mission_prize_message";
    data.m_sAvatar2D = b + "avatar_2d";
    data.m_sAvatar3D = b + "avatar_3d";
    data.m_sAvatarTableAnimations = b + "avatar_tbl_animations";
    data.m_sAvatarSpecial = b + "avatar_special";
    data.m_sEmojiVideo = b + "emoji-video.avi";
    data.m_sEmojiVideoM4v = b + "emoji-video.m4v";
    data.m_sEmojiVideoPortrait = b + "emoji-video-portrait.m4v";
    data.m_sEmojiVideoLandscape = b + "emoji-video-landscape.m4v";

    QJsonObject object;
    if (!ReadPackFile(data.m_sFolder + "mission_theme", object))
        return;
    data.m_sThemeColor = GetValueAsString(object, QStringLiteral("theme_color")).toStdString();
    data.m_sVideoTextColor = GetValueAsString(object, QStringLiteral("video_text_color")).toStdString();
}

void ParseEmoticonAnimationData(const QJsonObject& object, int emoticonId,
                                std::map<int, SPromoAvatarTableAnimationData>& animations)
{
    const QJsonObject entry = object.value(QString::number(emoticonId)).toObject();
    animations[emoticonId] = {entry.value(QStringLiteral("loopFrame")).toInt(0),
                              entry.value(QStringLiteral("timeout")).toInt(0),
                              entry.value(QStringLiteral("lastFrame")).toInt(0)};
}

void ParseTableAnimationData(const QJsonObject& object, EPromoAvatarTableAnimationType type, const QString& member,
                             std::map<EPromoAvatarTableAnimationType, SPromoAvatarTableAnimationData>& animations)
{
    const QJsonObject entry = object.value(member).toObject();
    animations[type] = {entry.value(QStringLiteral("loopFrame")).toInt(0),
                        entry.value(QStringLiteral("timeout")).toInt(0), -1};
}

namespace {
// The built-in image of an emoticon's group, or the pack's address for it.
template <typename TPackReader, typename TMember>
QUrl EmoticonUrl(int emoticonId, const std::string& packId, const char* builtInFormat, TPackReader readPack,
                 TMember member)
{
    const int group = EmoticonGroup(emoticonId);
    if (group == 0)
        return {};
    if (packId.empty())
        return QUrl(QString::fromLatin1(builtInFormat).arg(group), QUrl::TolerantMode);
    SPromoAvatarUrlData data;
    readPack(packId, data);
    return QUrl(QString::fromStdString((data.*member)[group - 1]), QUrl::TolerantMode);
}
} // namespace

QUrl GetEmoticonImageURL(int emoticonId, const std::string& packId)
{
    return EmoticonUrl(emoticonId, packId, "qrc:/Images/Emoticons/tbl_emoticon_%1", &GetPromoAvatarUrlData,
                       &SPromoAvatarUrlData::m_sEmoticons);
}

QUrl GetEmoticonSpriteImageURL(int emoticonId, const std::string& packId)
{
    return EmoticonUrl(emoticonId, packId, "qrc:/Images/Emoticons/tbl_emoticon_%1_sprite",
                       &GetPromoAvatarUrlDataSprites, &SPromoAvatarUrlData::m_sEmoticonSprites);
}

QString GetEmoticonPhrase(int emoticonId)
{
    if (EmoticonGroup(emoticonId) == 0 || emoticonId % 100 > 2)
        return {};
    return QStringLiteral("emoji_phrase_%1_txt").arg(emoticonId);
}

void GetBadgeUrlData(const std::string& badgeId, SBadgeUrlData& data)
{
    data.m_sFolder = ":/UVOImages/Badges/" + badgeId + "/";
    data.m_sBase = "qrc" + data.m_sFolder;
    data.m_sImagePem = data.m_sBase + "image-pem";
    data.m_sTableNameplateBadge = data.m_sBase + "table-nameplate-badge";
    data.m_sTableMenuBadge = data.m_sBase + "table-menu-badge";
    data.m_sTableMenuBadgeInactive = data.m_sBase + "table-menu-badge-inactive";
    data.m_sMissionPrize = data.m_sBase + "mission_prize";
    data.m_sMissionPrizeMessage = data.m_sBase + "mission_prize_message";
    data.m_sMissionPrizeIcon = data.m_sBase + "mission_prize_icon";
    data.m_sMissionBanner = data.m_sBase + "mission_banner";
}

void GetAnimatedBackgroundUrlData(const std::string& backgroundId, SAnimatedBackgroundsData& data)
{
    data.m_sFolder = ":/UVOImages/AnimatedBackgrounds/" + backgroundId + "/";
    data.m_sBase = "qrc" + data.m_sFolder;
    data.m_sFramePrefix = data.m_sBase + "animbg-";
    data.m_sPortraitFramePrefix = data.m_sBase + "portrait/animbg-";
    data.m_sLandscapeFramePrefix = data.m_sBase + "landscape/animbg-";
    QJsonObject object;
    if (!ReadPackFile(data.m_sFolder + "config", object))
        return;
    data.m_iFramesCount = IntOrMinusOne(object, "frames.count");
    data.m_iFrameDuration = IntOrMinusOne(object, "frame.duration");
    data.m_iPauseFramesCount = IntOrMinusOne(object, "pause.frames.count");
}

void GetThrowablesUrlData(const std::string& throwableId, SThrowablesUrlData& data)
{
    data.m_sFolder = ":/UVOImages/Throwables/" + throwableId + "/";
    data.m_sBase = "qrc" + data.m_sFolder;
    const std::string& b = data.m_sBase;
    data.m_sImagePem = b + "image-pem";
    data.m_sPopupIcon = b + "throwables_popup_icon";
    data.m_sPopupIconDisabled = b + "throwables_popup_icon_disabled";
    data.m_sStartFramePrefix = b + "throwables-start";
    data.m_sEndFramePrefix = b + "end/end-";
    data.m_sFlyFramePrefix = b + "throwables-fly";
    data.m_sMissionPrizeMessage = b + "mission_prize_message";
    data.m_sMissionPrizeIcon = b + "mission_prize_icon";
    data.m_sMissionPrize = b + "mission_prize";
    data.m_sMissionBanner = b + "mission_banner";

    QJsonObject object;
    if (!ReadPackFile(data.m_sFolder + "config", object))
        return;
    data.m_bHasStart = object.contains(QStringLiteral("start"));
    data.m_bHasEnd = object.contains(QStringLiteral("end"));
    data.m_bHasFly = object.contains(QStringLiteral("fly"));
    auto phase = [&object](const char* name, int& frames, int& duration, int& delay) {
        const QJsonObject p = object.value(QString::fromLatin1(name)).toObject();
        frames = IntOrMinusOne(p, "frames.count");
        duration = IntOrMinusOne(p, "frame.duration");
        delay = IntOrMinusOne(p, "delay.ms.count");
    };
    if (data.m_bHasStart)
        phase("start", data.m_iStartFramesCount, data.m_iStartFrameDuration, data.m_iStartDelayMs);
    if (data.m_bHasEnd)
        phase("end", data.m_iEndFramesCount, data.m_iEndFrameDuration, data.m_iEndDelayMs);
    if (data.m_bHasFly) {
        phase("fly", data.m_iFlyFramesCount, data.m_iFlyFrameDuration, data.m_iFlyDelayMs);
        const QJsonObject fly = object.value(QStringLiteral("fly")).toObject();
        data.m_bRotation = fly.value(QStringLiteral("rotation")).toBool(false);
        data.m_bBigParabola = fly.value(QStringLiteral("big.parabola")).toBool(false);
        data.m_iFlyDuration = IntOrMinusOne(fly, "fly.duration");
    }
}

QUrl GetPlayerAvatarImageURL(const QString& avatarNumber)
{
    bool ok = false;
    const int number = avatarNumber.toInt(&ok, 10);
    if (!ok || number <= 0)
        return QUrl(QStringLiteral("qrc:/Images/Avatars/avatar-00"), QUrl::TolerantMode);
    return QUrl(QStringLiteral("qrc:/Images/Avatars/avatar-") + (number < 10 ? QStringLiteral("0") : QString()) +
                    avatarNumber,
                QUrl::TolerantMode);
}

std::string GetPlayerAvatarImage(int avatarNumber, bool hasAvatar, const std::string& packId, EPromoAvatarStage stage,
                                 bool packRegistered)
{
    if (!hasAvatar)
        return "qrc:/Images/Avatars/avatar-00";
    if (!packId.empty() && packRegistered) {
        SPromoAvatarUrlData data;
        GetPromoAvatarUrlData(packId, data);
        return stage == EPAS_BASIC ? data.m_sBasicAvatar : data.m_s3DAvatar;
    }
    return GetPlayerAvatarImageURL(QString::number(avatarNumber)).toString().toStdString();
}

QUrl GetKMBAwardIconUrl(EPrizeType type, bool mysteryBounty)
{
    const char* icon = "mystery-bounty-kalvira";
    if (!mysteryBounty) {
        switch (static_cast<int>(type)) {
        case 0: icon = "none"; break;
        case 1: case 3: case 6: case 7: icon = "cash"; break;
        case 2: case 8: icon = "physical-prize"; break;
        case 5: case 10: icon = "fb-ticket"; break;
        case 9: icon = "awards-points"; break;
        case 11: icon = "tournament-money"; break;
        default: break;
        }
    }
    return QUrl(QStringLiteral("qrc:/Redesign/Awards/") + QLatin1String(icon), QUrl::TolerantMode);
}
