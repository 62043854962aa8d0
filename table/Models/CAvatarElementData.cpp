#include "table/Models/CAvatarElementData.h"

#include "PokerCommon/Helpers/MoneyFormat.h"
#include "lobby/SharedQml/StoreChanged.h"
#include "lobby/Styles/SafeResourceName.h"

#include <climits>

namespace {

// An avatar id counts only as a whole number from 1 to the largest int.
bool NumberedAvatar(const QString& id)
{
    bool ok = false;
    const qlonglong n = id.toLongLong(&ok, 10);
    return ok && n >= 1 && n <= INT_MAX;
}

} // namespace

void CAvatarElementData::SetBigBlind(int64_t llBigBlind)
{
    if (llBigBlind == m_llBigBlind)
        return;
    m_llBigBlind = llBigBlind;
    SetPlayerChips(m_llChips);
}

void CAvatarElementData::SetPlayerChips(int64_t llChips)
{
    m_llChips = llChips;
    const SMoneyFormatSettings& settings = MoneyFormatSettings();
    const EMoneyFormat format = m_sCurrency.isEmpty() ? EMoneyFormat(1) : settings.mainFormat;
    SetPlayerMoney(QString::fromStdString(MoneyFormat(llChips, format, m_sCurrency.toStdString(),
                                                      settings.useThousandsSeparator, true, false, false)));
    SetPlayerMoneyInBB(ConvertAmountInBB(m_llBigBlind, llChips, true, false, false));
}

void CAvatarElementData::SetAvatarImageInfo(const QString& avatarId, const QString& promoKey, EPromoAvatarStage stage)
{
    m_sAvatarId = avatarId;
    m_sPromoKey = promoKey;
    m_ePromoStage = stage;
    // The key names a folder of the resource packages: only a plain name may.
    if (!m_sPromoKey.isEmpty() && m_bPromoAvatarRegistered && IsSafeResourceName(m_sPromoKey)) {
        SetAnonymousAvatar(false);
        SPromoAvatarUrlData urls;
        GetPromoAvatarUrlData(m_sPromoKey.toStdString(), urls);
        SetAvatarImageURL(QUrl(QString::fromStdString(stage == 1 ? urls.m_sBasicAvatar : urls.m_s3DAvatar)));
        m_bPromoEmoticonsActive = stage == 4 && m_bShowAvatar;
    } else {
        m_bPromoEmoticonsActive = false;
        SetAnonymousAvatar(!NumberedAvatar(avatarId));
        SetAvatarImageURL(GetPlayerAvatarImageURL(avatarId));
    }
}

void CAvatarElementData::UpdateAvatarImageInfo(const QString& key)
{
    if (key != m_sPromoKey)
        return;
    m_bPromoAvatarRegistered = true;
    SetAvatarImageInfo(m_sAvatarId, m_sPromoKey, m_ePromoStage);
}

void CAvatarElementData::UpdateSettings(const SAvatarSettings& settings)
{
    m_bAlertSound = settings.m_bSoundTimeOut;
    m_bAlertShow = settings.m_bColorTimeOut;
    m_bTableAnimations = settings.m_bTableAnimations;
    const bool showAvatarBefore = m_bShowAvatar;
    SetShowOtherAnimations(settings.m_bOtherAnimations);
    SetShowAvatar(settings.m_bShowAvatar);
    // The player's own toggle survives an unchanged setting.
    if (m_bShowMoneyInBB != settings.m_bShowMoneyInBB) {
        SetShowMoneyInBB(settings.m_bShowMoneyInBB);
        SetSwitchBBDisplay(settings.m_bShowMoneyInBB);
    }
    SetShowEmojis(settings.m_bShowEmojis);
    SetShowThrowables(settings.m_bShowThrowables);
    m_DeviceCategoryData.UpdateSettings(settings.m_bOtherPlayersDeviceVisible, settings.m_bMyDeviceVisible);
    if (m_bShowAvatar != showAvatarBefore)
        m_bPromoEmoticonsActive = m_ePromoStage == 4 && m_bShowAvatar && m_bPromoAvatarRegistered;
    if (settings.m_sAllInOutsDeckPrefix != m_sAllInOutsDeckPrefix) {
        m_sAllInOutsDeckPrefix = settings.m_sAllInOutsDeckPrefix;
        if (m_AllInOutsCardsModel.size() > 0)
            m_AllInOutsCardsModel.UpdateAllInOutsCardsDeck(m_sAllInOutsDeckPrefix);
    }
}

void CAvatarElementData::ResetAvatarElement()
{
    SetPlayerNickname(QString());
    SetPlayerChips(0);
    SetPlayerMoney(QString());
    SetPlayerMoneyInBB(QString());
    SetAvatarImageInfo(QString(), QString(), kNoPromoAvatarStage);
    SetIsSitOut(false);
    m_ProgressiveKOData.ResetProgressivePKO();
}

void CAvatarElementData::StartEvent()
{
    SetPlayerChips(m_llChips);
}

void CAvatarElementData::SetPlayerNickname(const QString& v)
{
    StoreChanged(this, m_sPlayerNickname, v, &CAvatarElementData::signalPlayerNicknameChanged);
}
void CAvatarElementData::SetPlayerMoney(const QString& v)
{
    StoreChanged(this, m_sPlayerMoney, v, &CAvatarElementData::signalPlayerMoneyChanged);
}
void CAvatarElementData::SetPlayerMoneyInBB(const QString& v)
{
    StoreChanged(this, m_sPlayerMoneyInBB, v, &CAvatarElementData::signalPlayerMoneyInBBChanged);
}
void CAvatarElementData::SetAvatarImageURL(const QUrl& v)
{
    StoreChanged(this, m_avatarImageURL, v, &CAvatarElementData::signalAvatarImageURLChanged);
}
void CAvatarElementData::SetIsSitOut(bool v) { StoreChanged(this, m_bIsSitOut, v, &CAvatarElementData::signalIsSitOutChanged); }
void CAvatarElementData::SetShowAvatar(bool v)
{
    StoreChanged(this, m_bShowAvatar, v, &CAvatarElementData::signalShowAvatarChanged);
}
void CAvatarElementData::SetAvatarCurrentImageURL(const QUrl& v)
{
    StoreChanged(this, m_avatarCurrentImageURL, v, &CAvatarElementData::signalAvatarCurrentImageURLChanged);
}
void CAvatarElementData::SetAnonymousAvatar(bool v)
{
    StoreChanged(this, m_bAnonymousAvatar, v, &CAvatarElementData::signalAnonymousAvatarChanged);
}
void CAvatarElementData::SetIsCustomTableAvatar(bool v)
{
    StoreChanged(this, m_bCustomTableAvatar, v, &CAvatarElementData::signalCustomTableAvatarChanged);
}
void CAvatarElementData::SetAnonymousPlayer(bool v)
{
    StoreChanged(this, m_bAnonymousPlayer, v, &CAvatarElementData::signalAnonymousPlayerChanged);
}
void CAvatarElementData::SetShowMoneyInBB(bool v)
{
    StoreChanged(this, m_bShowMoneyInBB, v, &CAvatarElementData::signalShowMoneyInBBChanged);
}
void CAvatarElementData::SetSwitchBBDisplay(bool v)
{
    StoreChanged(this, m_bSwitchBBDisplay, v, &CAvatarElementData::signalSwitchBBDisplayChanged);
}
void CAvatarElementData::SetShowEmojis(bool v)
{
    StoreChanged(this, m_bShowEmojis, v, &CAvatarElementData::signalShowEmojisChanged);
}
void CAvatarElementData::SetShowThrowables(bool v)
{
    StoreChanged(this, m_bShowThrowables, v, &CAvatarElementData::signalShowThrowablesChanged);
}
void CAvatarElementData::SetShowOtherAnimations(bool v)
{
    StoreChanged(this, m_bShowOtherAnimations, v, &CAvatarElementData::signalShowOtherAnimationsChanged);
}
