#pragma once
// Image paths and animation data of avatar, badge, throwable and animated
// background packs, and of the built-in avatars, emoticons and award icons.
#include <map>
#include <string>

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include "PokerCommon/Records/ETournamentTypes.h"

struct SPromoAvatarTableAnimationData
{
    int m_iLoopFrame = 0;
    int m_iTimeout = 0;
    int m_iLastFrame = 0;
    bool operator==(const SPromoAvatarTableAnimationData&) const = default;
};

enum EPromoAvatarTableAnimationType : int { EPATAT_WIN = 1, EPATAT_LOSE = 2 };
enum EPromoAvatarStage : int { EPAS_BASIC = 1, EPAS_3D = 2 };

struct SPromoAvatarUrlData
{
    std::string m_sFolder;
    std::string m_sBase;
    std::string m_s3DAvatar;
    std::string m_sBasicAvatar;
    std::string m_sMissionBackground;
    std::string m_sMissionPrize;
    std::string m_sMissionPrizeMessage;
    std::string m_sThemeColor;
    std::string m_sAvatar2D;
    std::string m_sAvatar3D;
    std::string m_sAvatarTableAnimations;
    std::string m_sAvatarSpecial;
    std::string m_sRdMissionBackground;
    std::string m_sRd3DAvatar;
    std::string m_sRdAvatar2D;
    std::string m_sRdAvatar3D;
    std::string m_sRdAvatarTableAnimations;
    std::string m_sRdAvatarSpecial;
    std::string m_sEmoticons[8];
    std::string m_sEmoticonSprites[8];
    std::string m_sLoseSprite;
    std::string m_sWinSprite;
    std::string m_sPlayerEmojiAvatar;
    std::string m_sPlayerEmojiAvatarClick;
    std::string m_sEmojiVideo;
    std::string m_sEmojiVideoM4v;
    std::string m_sEmojiVideoPortrait;
    std::string m_sEmojiVideoLandscape;
    std::string m_sVideoTextColor;
    std::map<int, SPromoAvatarTableAnimationData> m_mapEmoticonAnimations;
    std::map<EPromoAvatarTableAnimationType, SPromoAvatarTableAnimationData> m_mapTableAnimations;
};

struct SBadgeUrlData
{
    std::string m_sFolder;
    std::string m_sBase;
    std::string m_sImagePem;
    std::string m_sTableNameplateBadge;
    std::string m_sTableMenuBadge;
    std::string m_sTableMenuBadgeInactive;
    std::string m_sMissionPrize;
    std::string m_sMissionPrizeMessage;
    std::string m_sMissionPrizeIcon;
    std::string m_sMissionBanner;
};

struct SAnimatedBackgroundsData
{
    std::string m_sFolder;
    std::string m_sBase;
    std::string m_sFramePrefix;
    std::string m_sPortraitFramePrefix;
    std::string m_sLandscapeFramePrefix;
    int m_iFramesCount = 0;
    int m_iFrameDuration = 0;
    int m_iPauseFramesCount = 0;
};

struct SThrowablesUrlData
{
    std::string m_sFolder;
    std::string m_sBase;
    std::string m_sImagePem;
    std::string m_sPopupIcon;
    std::string m_sPopupIconDisabled;
    std::string m_sStartFramePrefix;
    std::string m_sEndFramePrefix;
    std::string m_sFlyFramePrefix;
    std::string m_sMissionPrizeMessage;
    std::string m_sMissionPrizeIcon;
    std::string m_sMissionPrize;
    std::string m_sMissionBanner;
    bool m_bHasStart = false;
    bool m_bHasEnd = false;
    bool m_bHasFly = false;
    int m_iStartFramesCount = 0;
    int m_iStartFrameDuration = 0;
    int m_iStartDelayMs = 0;
    int m_iEndFramesCount = 0;
    int m_iEndFrameDuration = 0;
    int m_iEndDelayMs = 0;
    int m_iFlyFramesCount = 0;
    int m_iFlyFrameDuration = 0;
    int m_iFlyDelayMs = 0;
    bool m_bRotation = false;
    bool m_bBigParabola = false;
    int m_iFlyDuration = 0;
};

void GetPromoAvatarUrlData(const std::string& packId, SPromoAvatarUrlData& data);
void GetPromoAvatarUrlDataSprites(const std::string& packId, SPromoAvatarUrlData& data);
void GetPromoAvatarUrlDataMissions(const std::string& packId, SPromoAvatarUrlData& data);
void ParseEmoticonAnimationData(const QJsonObject& object, int emoticonId,
                                std::map<int, SPromoAvatarTableAnimationData>& animations);
void ParseTableAnimationData(const QJsonObject& object, EPromoAvatarTableAnimationType type, const QString& member,
                             std::map<EPromoAvatarTableAnimationType, SPromoAvatarTableAnimationData>& animations);
QUrl GetEmoticonImageURL(int emoticonId, const std::string& packId);
QUrl GetEmoticonSpriteImageURL(int emoticonId, const std::string& packId);
QString GetEmoticonPhrase(int emoticonId);
void GetBadgeUrlData(const std::string& badgeId, SBadgeUrlData& data);
void GetAnimatedBackgroundUrlData(const std::string& backgroundId, SAnimatedBackgroundsData& data);
void GetThrowablesUrlData(const std::string& throwableId, SThrowablesUrlData& data);
QUrl GetPlayerAvatarImageURL(const QString& avatarNumber);
std::string GetPlayerAvatarImage(int avatarNumber, bool hasAvatar, const std::string& packId, EPromoAvatarStage stage,
                                 bool packRegistered);
QUrl GetKMBAwardIconUrl(EPrizeType type, bool mysteryBounty);

// The resource folder that pack files are read from; tests point it elsewhere.
void SetPackResourceRootForTest(const QString& root);
