#pragma once
// The player's table settings that the avatars area hands to every seat,
// which passes the same record on to its avatar, hand of cards and hints.
#include <QString>

struct SAvatarSettings
{
    bool m_bShowFoldedCards = false;
    bool m_bShowAvatar = false;
    bool m_bSoundTimeOut = false;
    bool m_bColorTimeOut = false;
    bool m_bTableAnimations = false;
    bool m_bOtherAnimations = false;
    bool m_bShowMoneyInBB = false;
    bool m_bOtherPlayersDeviceVisible = false;
    bool m_bMyDeviceVisible = false;
    bool m_bShowEmojis = false;
    bool m_bShowMuckFirstDealtHandNewFeature = false;
    bool m_bShowMuckSelectCardNewFeature = false;
    bool m_bShowMuckFirstFoldedHandNewFeature = false;
    bool m_bShowEmoticonsNewFeature = false;
    bool m_bShowAggressorNewFeature = false;
    bool m_bShowHudNewFeature = false;
    bool m_bHighlightAggressor = false;
    bool m_bPostFreeBlindsSlowAnimation = false;
    bool m_bEnableBadges = false;
    bool m_bShowBadgesNewFeature = false;
    bool m_bShowWinningHandStrength = false;
    bool m_bHighlightHandCombination = false;
    QString m_sCardBackPrefix;
    QString m_sCardFrontPrefix;
    QString m_sAllInOutsDeckPrefix;
    int m_eHudTheme = 0;
    bool m_bLiteMode = false;
    bool m_bAnimationsDuringSpecialMoments = false;
    bool m_bShowThrowables = false;
};
