#pragma once

// The entries of the strip of open tables: one table, the running casino
// game, or the join-plus-one entry. QML draws a row from an entry's
// properties and emits its click signals; the strip model sets them.

#include "PokerCommon/Core/EPokerModules.h"

#include <QObject>
#include <QSize>
#include <QUrl>
#include <QVariant>
#include <QVariantList>

class QTimer;

// Stores a value and emits the change signal only when it differs.
#define POKER_MT_PROPERTY(Type, Name, Setter, Getter, Signal, Init)  \
public:                                                              \
    Type Getter() const { return m_##Name; }                         \
    void Setter(const Type& value)                                   \
    {                                                                \
        if (m_##Name == value)                                       \
            return;                                                  \
        m_##Name = value;                                            \
        emit Signal();                                               \
    }                                                                \
                                                                     \
private:                                                             \
    Type m_##Name = Init;

class CBaseMultiTableItemData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bActive READ GetActive WRITE SetActive NOTIFY signalActiveChanged)
    Q_PROPERTY(QUrl itemURL READ GetItemURL WRITE SetItemURL NOTIFY signalItemURLChanged)
    Q_PROPERTY(QVariant llItemCode READ GetItemCode WRITE SetItemCode NOTIFY signalItemCodeChanged)
    Q_PROPERTY(QVariant llItemTournamentCode READ GetItemTournamentCode WRITE SetItemTournamentCode NOTIFY signalItemTournamentCodeChanged)
    Q_PROPERTY(bool bSelected READ GetSelected WRITE SetSelected NOTIFY signalSelectedChanged)
    Q_PROPERTY(int iModuleID READ GetModuleID NOTIFY signalModuleIDChanged)

    POKER_MT_PROPERTY(bool, Active, SetActive, GetActive, signalActiveChanged, false)
    POKER_MT_PROPERTY(QUrl, ItemURL, SetItemURL, GetItemURL, signalItemURLChanged, {})
    POKER_MT_PROPERTY(QVariant, ItemCode, SetItemCode, GetItemCode, signalItemCodeChanged, QVariant(-1))
    POKER_MT_PROPERTY(QVariant, ItemTournamentCode, SetItemTournamentCode, GetItemTournamentCode,
                      signalItemTournamentCodeChanged, QVariant(0))
    POKER_MT_PROPERTY(bool, Selected, SetSelected, GetSelected, signalSelectedChanged, false)

public:
    explicit CBaseMultiTableItemData(QObject* parent = nullptr) : QObject(parent) {}

    int GetModuleID() const { return m_iModuleID; }
    void SetModuleID(EPokerModules type);
    // The code read as a 64-bit number.
    long long Code() const { return m_ItemCode.toLongLong(); }
    QString GetVideoTutorialType() const { return m_sVideoTutorialType; }
    void SetVideoTutorialType(const QString& type) { m_sVideoTutorialType = type; }

signals:
    void signalActiveChanged();
    void signalItemURLChanged();
    void signalItemCodeChanged();
    void signalItemTournamentCodeChanged();
    void signalSelectedChanged();
    void signalModuleIDChanged();

private:
    int m_iModuleID = 0;
    QString m_sVideoTutorialType;
};

class CCasinoMTItemData : public CBaseMultiTableItemData
{
    Q_OBJECT
public:
    using CBaseMultiTableItemData::CBaseMultiTableItemData;
signals:
    void signalCasinoItemClicked(QVariant llTableCode);
};

class CJoinPlusOneMTItemData : public CBaseMultiTableItemData
{
    Q_OBJECT
public:
    using CBaseMultiTableItemData::CBaseMultiTableItemData;
signals:
    void signalJoinPlusOneClicked(QVariant llTableCode, QVariant llTournamentCode);
};

class CTableMultiTableItemData : public CBaseMultiTableItemData
{
    Q_OBJECT
    Q_PROPERTY(bool bIsWaitingTable READ GetIsWaitingTable WRITE SetIsWaitingTable NOTIFY signalIsWaitingTableChanged)
    Q_PROPERTY(QUrl gameTypeImageURL READ GetGameTypeImageURL WRITE SetGameTypeImageURL NOTIFY signalGameTypeImageURLChanged)
    Q_PROPERTY(QSize gameTypeImageSize READ GetGameTypeImageSize WRITE SetGameTypeImageSize NOTIFY signalGameTypeImageSizeChanged)
    Q_PROPERTY(bool bActionTextActive READ GetActionTextActive WRITE SetActionTextActive NOTIFY signalActionTextActiveChanged)
    Q_PROPERTY(QString sMTActionText READ GetMTActionText WRITE SetMTActionText NOTIFY signalMTActionTextChanged)
    Q_PROPERTY(QVariantList vCards READ GetCards NOTIFY signalCardsChanged)
    Q_PROPERTY(bool bCardsActive READ GetCardsActive WRITE SetCardsActive NOTIFY signalCardsActiveChanged)
    Q_PROPERTY(bool bIsPlayerTimerActive READ GetIsPlayerTimerActive WRITE SetIsPlayerTimerActive NOTIFY signalIsPlayerTimerActiveChanged)
    Q_PROPERTY(int iTimerAnimationTimeout READ GetTimerAnimationTimeout WRITE SetTimerAnimationTimeout NOTIFY signalTimerAnimationTimeoutChanged)
    Q_PROPERTY(int iTimerSectionAnimationTimeout READ GetTimerSectionAnimationTimeout WRITE SetTimerSectionAnimationTimeout NOTIFY signalTimerSectionAnimationTimeoutChanged)
    Q_PROPERTY(bool bIsPlayerTimerVisible READ GetIsPlayerTimerVisible WRITE SetIsPlayerTimerVisible NOTIFY signalIsPlayerTimerVisibleChanged)
    Q_PROPERTY(int iDepositButtonType READ GetDepositButtonType WRITE SetDepositButtonType NOTIFY signalDepositButtonTypeChanged)
    Q_PROPERTY(bool bDepositButtonActive READ GetDepositButtonActive WRITE SetDepositButtonActive NOTIFY signalDepositButtonActiveChanged)
    Q_PROPERTY(bool bIsTournament READ GetIsTournament WRITE SetIsTournament NOTIFY signalIsTournamentChanged)
    Q_PROPERTY(bool bIsKalvira READ GetIsKalvira WRITE SetIsKalvira NOTIFY signalIsKalviraChanged)
    Q_PROPERTY(QVariant llTournamentCode READ GetTournamentCode WRITE SetTournamentCode NOTIFY signalTournamentCodeChanged)
    Q_PROPERTY(QString sItalianRegulationInfoText READ GetItalianRegulationInfoText WRITE SetItalianRegulationInfoText NOTIFY signalItalianRegulationInfoTextChanged)
    Q_PROPERTY(QUrl backgroundImageURL READ GetBackgroundImageURL WRITE SetBackgroundImageURL NOTIFY signalBackgroundImageURLChanged)
    Q_PROPERTY(QUrl backgroundImageActiveURL READ GetBackgroundImageActiveURL WRITE SetBackgroundImageActiveURL NOTIFY signalBackgroundImageActiveURLChanged)
    Q_PROPERTY(QUrl backgroundImageBlinkURL READ GetBackgroundImageBlinkURL WRITE SetBackgroundImageBlinkURL NOTIFY signalBackgroundImageBlinkURLChanged)
    Q_PROPERTY(bool bShowKalviraTheme READ GetShowKalviraTheme WRITE SetShowKalviraTheme NOTIFY signalShowKalviraThemeChanged)
    Q_PROPERTY(bool bCustomKalviraTheme READ GetCustomKalviraTheme WRITE SetCustomKalviraTheme NOTIFY signalCustomKalviraThemeChanged)
    Q_PROPERTY(QUrl kalviraThemeUrl READ GetKalviraThemeUrl WRITE SetKalviraThemeUrl NOTIFY signalKalviraThemeUrlChanged)
    Q_PROPERTY(bool bHHReplayerItem READ GetHHReplayerItem NOTIFY signalHHReplayerItemChanged)
    Q_PROPERTY(bool bHasHandSplashRewards READ GetHasHandSplashRewards NOTIFY signalHasHandSplashRewardsChanged)

    POKER_MT_PROPERTY(bool, IsWaitingTable, SetIsWaitingTable, GetIsWaitingTable, signalIsWaitingTableChanged, false)
    POKER_MT_PROPERTY(QUrl, GameTypeImageURL, SetGameTypeImageURL, GetGameTypeImageURL, signalGameTypeImageURLChanged, {})
    POKER_MT_PROPERTY(QSize, GameTypeImageSize, SetGameTypeImageSize, GetGameTypeImageSize, signalGameTypeImageSizeChanged, QSize(0, 0))
    POKER_MT_PROPERTY(bool, ActionTextActive, SetActionTextActive, GetActionTextActive, signalActionTextActiveChanged, false)
    POKER_MT_PROPERTY(QString, MTActionText, SetMTActionText, GetMTActionText, signalMTActionTextChanged, {})
    POKER_MT_PROPERTY(bool, CardsActive, SetCardsActive, GetCardsActive, signalCardsActiveChanged, false)
    POKER_MT_PROPERTY(bool, IsPlayerTimerActive, SetIsPlayerTimerActive, GetIsPlayerTimerActive, signalIsPlayerTimerActiveChanged, false)
    POKER_MT_PROPERTY(int, TimerSectionAnimationTimeout, SetTimerSectionAnimationTimeout, GetTimerSectionAnimationTimeout,
                      signalTimerSectionAnimationTimeoutChanged, 0)
    POKER_MT_PROPERTY(bool, IsPlayerTimerVisible, SetIsPlayerTimerVisible, GetIsPlayerTimerVisible, signalIsPlayerTimerVisibleChanged, false)
    POKER_MT_PROPERTY(int, DepositButtonType, SetDepositButtonType, GetDepositButtonType, signalDepositButtonTypeChanged, 0)
    POKER_MT_PROPERTY(bool, DepositButtonActive, SetDepositButtonActive, GetDepositButtonActive, signalDepositButtonActiveChanged, false)
    POKER_MT_PROPERTY(bool, IsTournament, SetIsTournament, GetIsTournament, signalIsTournamentChanged, false)
    POKER_MT_PROPERTY(bool, IsKalvira, SetIsKalvira, GetIsKalvira, signalIsKalviraChanged, false)
    POKER_MT_PROPERTY(QVariant, TournamentCode, SetTournamentCode, GetTournamentCode, signalTournamentCodeChanged, QVariant(0))
    POKER_MT_PROPERTY(QString, ItalianRegulationInfoText, SetItalianRegulationInfoText, GetItalianRegulationInfoText,
                      signalItalianRegulationInfoTextChanged, {})
    POKER_MT_PROPERTY(QUrl, BackgroundImageURL, SetBackgroundImageURL, GetBackgroundImageURL, signalBackgroundImageURLChanged, {})
    POKER_MT_PROPERTY(QUrl, BackgroundImageActiveURL, SetBackgroundImageActiveURL, GetBackgroundImageActiveURL,
                      signalBackgroundImageActiveURLChanged, {})
    POKER_MT_PROPERTY(QUrl, BackgroundImageBlinkURL, SetBackgroundImageBlinkURL, GetBackgroundImageBlinkURL,
                      signalBackgroundImageBlinkURLChanged, {})
    POKER_MT_PROPERTY(bool, ShowKalviraTheme, SetShowKalviraTheme, GetShowKalviraTheme, signalShowKalviraThemeChanged, false)
    POKER_MT_PROPERTY(bool, CustomKalviraTheme, SetCustomKalviraTheme, GetCustomKalviraTheme, signalCustomKalviraThemeChanged, false)
    POKER_MT_PROPERTY(QUrl, KalviraThemeUrl, SetKalviraThemeUrl, GetKalviraThemeUrl, signalKalviraThemeUrlChanged, {})
    POKER_MT_PROPERTY(bool, HHReplayerItem, SetHHReplayerItem, GetHHReplayerItem, signalHHReplayerItemChanged, false)
    POKER_MT_PROPERTY(bool, HasHandSplashRewards, SetHasHandSplashRewards, GetHasHandSplashRewards,
                      signalHasHandSplashRewardsChanged, false)

public:
    explicit CTableMultiTableItemData(QObject* parent = nullptr);
    ~CTableMultiTableItemData() override;

    // The player's action countdown: N seconds, blinking for its first 3.5.
    void SetActionTimeout(int seconds);
    void SetCards(const QList<QVariant>& cards, int tableGameType);
    QVariantList GetCards() const { return m_vCards; }
    int GetTimerAnimationTimeout() const { return m_iTimerAnimationTimeout; }
    void SetTimerAnimationTimeout(int ms);

    int GetTableGameType() const { return m_iTableGameType; }
    void SetTableGameType(int type) { m_iTableGameType = type; }
    int GetGameType() const { return m_iGameType; }
    void SetGameType(int type) { m_iGameType = type; }
    bool GetIsKalviraRegistering() const { return m_bIsKalviraRegistering; }
    void SetIsKalviraRegistering(bool value) { m_bIsKalviraRegistering = value; }
    int RemainingSeconds() const { return m_iRemainingSeconds; }

signals:
    void signalIsWaitingTableChanged();
    void signalGameTypeImageURLChanged();
    void signalGameTypeImageSizeChanged();
    void signalActionTextActiveChanged();
    void signalMTActionTextChanged();
    void signalCardsChanged();
    void signalCardsActiveChanged();
    void signalIsPlayerTimerActiveChanged();
    void signalTimerAnimationTimeoutChanged();
    void signalTimerSectionAnimationTimeoutChanged();
    void signalIsPlayerTimerVisibleChanged();
    void signalHHReplayerItemChanged();
    void signalDepositButtonTypeChanged();
    void signalDepositButtonActiveChanged();
    void signalIsTournamentChanged();
    void signalIsKalviraChanged();
    void signalTournamentCodeChanged();
    void signalItalianRegulationInfoTextChanged();
    void signalBackgroundImageURLChanged();
    void signalBackgroundImageActiveURLChanged();
    void signalBackgroundImageBlinkURLChanged();
    void signalKalviraThemeUrlChanged();
    void signalShowKalviraThemeChanged();
    void signalCustomKalviraThemeChanged();
    void signalHasHandSplashRewardsChanged();
    void signalStartStopColoredTimerAnimation(bool bStart);
    void signalSelectTable(QVariant llTableCode, int iTableType);

private slots:
    void slotTimeoutTimerTriggered();
    void slotBlinkingTimerTriggered();

private:
    QVariantList m_vCards;
    QList<QVariant> m_accumulatedCards;
    int m_iTimerAnimationTimeout = 0;
    int m_iTableGameType = 0;
    int m_iGameType = 0;
    bool m_bIsKalviraRegistering = false;
    int m_iRemainingSeconds = 0;
    int m_iBlinkCountdown = 6;
    QTimer* m_pTimeoutTimer;
    QTimer* m_pBlinkingTimer;
};
