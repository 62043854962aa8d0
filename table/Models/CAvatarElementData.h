#pragma once
// One player's avatar and name plate at a seat: nickname, stack as money and
// in big blinds, avatar picture and the table settings it reads, with the
// knock-out bounty overlay and the all-in outs cards it owns. GUI thread only.
#include <QObject>
#include <QString>
#include <QUrl>

#include <cstdint>

#include "PokerCommon/Helpers/PackImages.h"
#include "table/Models/CAllInOddsData.h"
#include "table/Models/CCardsDataModel.h"
#include "table/Models/CDeviceCategoryData.h"
#include "table/Models/SAvatarSettings.h"

// Promotional avatar stages: -1 none, 1 basic avatar, 2 3D avatar, 3 table
// animation, 4 emojis.
inline constexpr EPromoAvatarStage kNoPromoAvatarStage = EPromoAvatarStage(-1);

class CAvatarElementData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CDeviceCategoryData* pDeviceCategoryData READ GetDeviceCategoryData NOTIFY signalDeviceCategoryDataChanged)
    Q_PROPERTY(CProgressivePKOData* pProgressiveKOData READ GetProgressiveKOData NOTIFY signalProgressiveKODataChanged)
    Q_PROPERTY(CCardsDataModel* allInOutsCardsModel READ GetAllInOutsCardsModel NOTIFY signalAllInOutsCardsModelChanged)
    Q_PROPERTY(QString sPlayerNickname READ GetPlayerNickname WRITE SetPlayerNickname NOTIFY signalPlayerNicknameChanged)
    Q_PROPERTY(QString sPlayerMoney READ GetPlayerMoney WRITE SetPlayerMoney NOTIFY signalPlayerMoneyChanged)
    Q_PROPERTY(QString sPlayerMoneyInBB READ GetPlayerMoneyInBB WRITE SetPlayerMoneyInBB NOTIFY signalPlayerMoneyInBBChanged)
    Q_PROPERTY(QUrl avatarImageURL READ GetAvatarImageURL WRITE SetAvatarImageURL NOTIFY signalAvatarImageURLChanged)
    Q_PROPERTY(bool bIsSitOut READ GetIsSitOut WRITE SetIsSitOut NOTIFY signalIsSitOutChanged)
    Q_PROPERTY(bool bShowAvatar READ GetShowAvatar WRITE SetShowAvatar NOTIFY signalShowAvatarChanged)
    Q_PROPERTY(QUrl avatarCurrentImageURL READ GetAvatarCurrentImageURL WRITE SetAvatarCurrentImageURL NOTIFY signalAvatarCurrentImageURLChanged)
    Q_PROPERTY(bool bAnonymousAvatar READ GetAnonymousAvatar WRITE SetAnonymousAvatar NOTIFY signalAnonymousAvatarChanged)
    Q_PROPERTY(bool bCustomTableAvatar READ GetIsCustomTableAvatar WRITE SetIsCustomTableAvatar NOTIFY signalCustomTableAvatarChanged)
    Q_PROPERTY(bool bAnonymousPlayer READ GetAnonymousPlayer WRITE SetAnonymousPlayer NOTIFY signalAnonymousPlayerChanged)
    Q_PROPERTY(bool bShowMoneyInBB READ GetShowMoneyInBB WRITE SetShowMoneyInBB NOTIFY signalShowMoneyInBBChanged)
    Q_PROPERTY(bool bSwitchBBDisplay READ GetSwitchBBDisplay WRITE SetSwitchBBDisplay NOTIFY signalSwitchBBDisplayChanged)
    Q_PROPERTY(bool bShowEmojis READ GetShowEmojis WRITE SetShowEmojis NOTIFY signalShowEmojisChanged)
    Q_PROPERTY(bool bShowThrowables READ GetShowThrowables NOTIFY signalShowThrowablesChanged)
    Q_PROPERTY(bool bShowOtherAnimations READ GetShowOtherAnimations NOTIFY signalShowOtherAnimationsChanged)

public:
    explicit CAvatarElementData(QObject* parent = nullptr) : QObject(parent) {}

    CDeviceCategoryData* GetDeviceCategoryData() { return &m_DeviceCategoryData; }
    CProgressivePKOData* GetProgressiveKOData() { return &m_ProgressiveKOData; }
    CCardsDataModel* GetAllInOutsCardsModel() { return &m_AllInOutsCardsModel; }

    // Both stack texts follow a new big blind; an equal one changes nothing.
    void SetBigBlind(int64_t llBigBlind);
    int64_t GetBigBlind() const { return m_llBigBlind; }
    // Used from the next amount on.
    void SetCurrencySign(const QString& sCurrency) { m_sCurrency = sCurrency; }
    void SetPlayerChips(int64_t llChips);
    int64_t GetPlayerChips() const { return m_llChips; }

    // Chooses the picture: the promotional avatar once its package is
    // registered, else the numbered avatar, else the anonymous one.
    void SetAvatarImageInfo(const QString& avatarId, const QString& promoKey, EPromoAvatarStage stage);
    // A promotional package was registered.
    void UpdateAvatarImageInfo(const QString& key);
    void SetPromoAvatarRegistered(bool v) { m_bPromoAvatarRegistered = v; }
    bool GetPromoAvatarRegistered() const { return m_bPromoAvatarRegistered; }
    EPromoAvatarStage GetPromoAvatarStage() const { return m_ePromoStage; }
    QString GetPromoAvatarKey() const { return m_sPromoKey; }
    bool GetPromoEmoticonsActive() const { return m_bPromoEmoticonsActive; }
    bool GetTableAnimations() const { return m_bTableAnimations; }

    void UpdateSettings(const SAvatarSettings& settings);
    void ResetAvatarElement();
    void StartEvent();

    QString GetPlayerNickname() const { return m_sPlayerNickname; }
    void SetPlayerNickname(const QString& v);
    QString GetPlayerMoney() const { return m_sPlayerMoney; }
    void SetPlayerMoney(const QString& v);
    QString GetPlayerMoneyInBB() const { return m_sPlayerMoneyInBB; }
    void SetPlayerMoneyInBB(const QString& v);
    QUrl GetAvatarImageURL() const { return m_avatarImageURL; }
    void SetAvatarImageURL(const QUrl& v);
    bool GetIsSitOut() const { return m_bIsSitOut; }
    void SetIsSitOut(bool v);
    bool GetShowAvatar() const { return m_bShowAvatar; }
    void SetShowAvatar(bool v);
    QUrl GetAvatarCurrentImageURL() const { return m_avatarCurrentImageURL; }
    void SetAvatarCurrentImageURL(const QUrl& v);
    bool GetAnonymousAvatar() const { return m_bAnonymousAvatar; }
    void SetAnonymousAvatar(bool v);
    bool GetIsCustomTableAvatar() const { return m_bCustomTableAvatar; }
    void SetIsCustomTableAvatar(bool v);
    bool GetAnonymousPlayer() const { return m_bAnonymousPlayer; }
    void SetAnonymousPlayer(bool v);
    bool GetShowMoneyInBB() const { return m_bShowMoneyInBB; }
    void SetShowMoneyInBB(bool v);
    bool GetSwitchBBDisplay() const { return m_bSwitchBBDisplay; }
    void SetSwitchBBDisplay(bool v);
    bool GetShowEmojis() const { return m_bShowEmojis; }
    void SetShowEmojis(bool v);
    bool GetShowThrowables() const { return m_bShowThrowables; }
    void SetShowThrowables(bool v);
    bool GetShowOtherAnimations() const { return m_bShowOtherAnimations; }
    void SetShowOtherAnimations(bool v);

signals:
    void signalDeviceCategoryDataChanged();
    void signalProgressiveKODataChanged();
    void signalAllInOutsCardsModelChanged();
    void signalPlayerNicknameChanged();
    void signalPlayerMoneyChanged();
    void signalPlayerMoneyInBBChanged();
    void signalAvatarImageURLChanged();
    void signalIsSitOutChanged();
    void signalShowAvatarChanged();
    void signalAvatarCurrentImageURLChanged();
    void signalAnonymousAvatarChanged();
    void signalCustomTableAvatarChanged();
    void signalAnonymousPlayerChanged();
    void signalShowMoneyInBBChanged();
    void signalSwitchBBDisplayChanged();
    void signalShowEmojisChanged();
    void signalShowThrowablesChanged();
    void signalShowOtherAnimationsChanged();

private:
    CDeviceCategoryData m_DeviceCategoryData;
    CProgressivePKOData m_ProgressiveKOData;
    CCardsDataModel m_AllInOutsCardsModel;

    QString m_sPlayerNickname;
    QString m_sPlayerMoney;
    QString m_sPlayerMoneyInBB;
    QUrl m_avatarImageURL;
    bool m_bIsSitOut = false;
    bool m_bShowAvatar = false;
    QUrl m_avatarCurrentImageURL;
    bool m_bAnonymousAvatar = false;
    bool m_bCustomTableAvatar = false;
    bool m_bAnonymousPlayer = false;
    bool m_bShowMoneyInBB = false;
    bool m_bSwitchBBDisplay = false;
    bool m_bShowEmojis = false;
    bool m_bShowThrowables = false;
    bool m_bShowOtherAnimations = false;

    int64_t m_llChips = 0;
    int64_t m_llBigBlind = 0;
    QString m_sCurrency;
    QString m_sAvatarId;
    QString m_sPromoKey;
    EPromoAvatarStage m_ePromoStage = kNoPromoAvatarStage;
    bool m_bPromoAvatarRegistered = false;
    bool m_bPromoEmoticonsActive = false;
    bool m_bTableAnimations = false;
    bool m_bAlertSound = false;
    bool m_bAlertShow = false;
    QString m_sAllInOutsDeckPrefix;
};
