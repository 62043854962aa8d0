#pragma once
// The table-wide QML data of one table window, the part that belongs to no
// seat: the balance strip with its free-blinds update, the run-it-twice and
// all-in cash-out decision pop-up with its countdown, the info pop-up, the
// gambling-session panel, the splash-pots button and the animation flags.
// Base of the desktop and the landscape-and-portrait layout data. GUI
// thread only.
#include <QObject>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>

#include "PokerCommon/Records/SBalanceUpdateData.h"
#include "PokerCommon/Records/SGamblingSessionData.h"
#include "PokerCommon/Records/STablePreferencesData.h"
#include "lobby/SharedQml/CAutomationData.h"
#include "lobby/SharedQml/CGradientTimerData.h"

class QTimer;

// The gambling-session panel: the session's figures and the time left,
// counted down once a second while the session runs.
class CTableGamblingSessionData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bActive READ GetActive NOTIFY signalActiveChanged)
    Q_PROPERTY(QString sTotalWin READ GetTotalWin NOTIFY signalTotalWinChanged)
    Q_PROPERTY(QString sTotalBet READ GetTotalBet NOTIFY signalTotalBetChanged)
    Q_PROPERTY(QString sRemainingLossAmount READ GetRemainingLossAmount NOTIFY signalRemainingLossAmountChanged)
    Q_PROPERTY(QString sRemainingDuration READ GetRemainingDuration NOTIFY signalRemainingDurationChanged)
    Q_PROPERTY(bool bEndSessionButtonActive READ GetEndSessionButtonActive NOTIFY signalEndSessionButtonActiveChanged)

public:
    // Seconds since the epoch; tests put a clock of their own in.
    using Clock = std::function<int64_t()>;

    explicit CTableGamblingSessionData(QObject* parent = nullptr);
    ~CTableGamblingSessionData() override;

    void SetGamblingSessionData(const SGamblingSessionData& data);
    void SetGamblingSessionTime();
    void SetClock(Clock clock) { m_Clock = std::move(clock); }
    bool IsSessionTimerActive() const;

    bool GetActive() const { return m_bActive; }
    void SetActive(bool v);
    QString GetTotalWin() const { return m_sTotalWin; }
    void SetTotalWin(const QString& v);
    QString GetTotalBet() const { return m_sTotalBet; }
    void SetTotalBet(const QString& v);
    QString GetRemainingLossAmount() const { return m_sRemainingLossAmount; }
    void SetRemainingLossAmount(const QString& v);
    QString GetRemainingDuration() const { return m_sRemainingDuration; }
    void SetRemainingDuration(const QString& v);
    bool GetEndSessionButtonActive() const { return m_bEndSessionButtonActive; }
    void SetEndSessionButtonActive(bool v);

signals:
    void signalActiveChanged();
    void signalTotalWinChanged();
    void signalTotalBetChanged();
    void signalRemainingLossAmountChanged();
    void signalRemainingDurationChanged();
    void signalEndSessionButtonActiveChanged();
    // From QML.
    void signalEndSessionButtonClicked();

private slots:
    void slotTimerTriggered();

private:
    bool m_bActive = false;
    QString m_sTotalWin;
    QString m_sTotalBet;
    QString m_sRemainingLossAmount;
    QString m_sRemainingDuration;
    bool m_bEndSessionButtonActive = false;
    SGamblingSessionData m_Data;
    QTimer* m_pTimer;
    Clock m_Clock;
};

class CTableSplashPotsButtonData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sCounterText READ GetCounterText NOTIFY signalCounterTextChanged)
    Q_PROPERTY(bool bShowCounter READ GetShowCounter NOTIFY signalShowCounterChanged)
    Q_PROPERTY(bool bShowButton READ GetShowButton NOTIFY signalShowButtonChanged)

public:
    CTableSplashPotsButtonData() : QObject(nullptr) {}

    QString GetCounterText() const { return m_sCounterText; }
    void SetCounterText(const QString& v);
    bool GetShowCounter() const { return m_bShowCounter; }
    void SetShowCounter(bool v);
    bool GetShowButton() const { return m_bShowButton; }
    void SetShowButton(bool v);

signals:
    void signalCounterTextChanged();
    void signalShowCounterChanged();
    void signalShowButtonChanged();

private:
    QString m_sCounterText;
    bool m_bShowCounter = false;
    bool m_bShowButton = false;
};

class CBaseTableLayoutData : public CAutomationData
{
    Q_OBJECT
    Q_PROPERTY(bool bTableActive READ GetTableActive NOTIFY signalTableActiveChanged)
    Q_PROPERTY(QString sPlayerBalance READ GetPlayerBalance NOTIFY signalPlayerBalanceChanged)
    Q_PROPERTY(QString sNickname READ GetNickname NOTIFY signalNicknameChanged)
    Q_PROPERTY(QString sBigFreeBlind READ GetBigFreeBlind NOTIFY signalBigFreeBlindChanged)
    Q_PROPERTY(QString sSmallFreeBlind READ GetSmallFreeBlind NOTIFY signalSmallFreeBlindChanged)
    Q_PROPERTY(QUrl uAvatarUrl READ GetAvatarUrl NOTIFY signalAvatarUrlChanged)
    Q_PROPERTY(int iFreeBlindsBalanceAnimationOffset READ GetFreeBlindsBalanceAnimationOffset NOTIFY signalFreeBlindsBalanceAnimationOffsetChanged)
    Q_PROPERTY(bool bEnableTimeLimits READ GetEnableTimeLimits WRITE SetEnableTimeLimits NOTIFY signalEnableTimeLimitsChanged)
    Q_PROPERTY(QString sTimeLimitSpent READ GetTimeLimitSpent WRITE SetTimeLimitSpent NOTIFY signalTimeLimitSpentChanged)
    Q_PROPERTY(QString sRitTimerText READ GetRitTimerText NOTIFY signalRitTimerTextChanged)
    Q_PROPERTY(bool bShowRITPopup READ GetShowRITPopup NOTIFY signalShowRITPopupChanged)
    Q_PROPERTY(bool bShowAICTPopup READ GetShowAICTPopup NOTIFY signalShowAICTPopupChanged)
    Q_PROPERTY(QString sRiTStartedText READ GetRiTStartedText NOTIFY signalRiTStartedTextChanged)
    Q_PROPERTY(QUrl ritStartImageURL READ GetRitStartImageURL NOTIFY signalRitStartImageURLChanged)
    Q_PROPERTY(bool bRiTStartedPopupVisible READ GetRiTStartedPopupVisible NOTIFY signalRiTStartedPopupVisibleChanged)
    Q_PROPERTY(QString sTakeDecisionPopupText READ GetTakeDecisionPopupText NOTIFY signalTakeDecisionPopupTextChanged)
    Q_PROPERTY(QString sAnimatedBackground READ GetAnimatedBackground NOTIFY signalAnimatedBackgroundChanged)
    Q_PROPERTY(QString sAnimatedBackgroundLandscape READ GetAnimatedBackgroundLandscape NOTIFY signalAnimatedBackgroundLandscapeChanged)
    Q_PROPERTY(QString sAnimatedBackgroundPortrait READ GetAnimatedBackgroundPortrait NOTIFY signalAnimatedBackgroundPortraitChanged)
    Q_PROPERTY(int iAnimatedBackgroundFrameDuration READ GetAnimatedBackgroundFrameDuration NOTIFY signalAnimatedBackgroundFrameDurationChanged)
    Q_PROPERTY(int iAnimatedBackgroundFramesCount READ GetAnimatedBackgroundFramesCount NOTIFY signalAnimatedBackgroundFramesCountChanged)
    Q_PROPERTY(int iAnimatedBackgroundPauseFramesCount READ GetAnimatedBackgroundPauseFramesCount NOTIFY signalAnimatedBackgroundPauseFramesCountChanged)
    Q_PROPERTY(QString sCashoutValue READ GetCashoutValue NOTIFY signalCashoutValueChanged)
    Q_PROPERTY(QString sCashoutValueInBB READ GetCashoutValueInBB NOTIFY signalCashoutValueInBBChanged)
    Q_PROPERTY(bool bShowAmountInBB READ GetShowAmountInBB WRITE SetShowAmountInBB NOTIFY signalShowAmountInBBChanged)
    Q_PROPERTY(bool bSwitchBBDisplay READ GetSwitchBBDisplay WRITE SetSwitchBBDisplay NOTIFY signalSwitchBBDisplayChanged)
    Q_PROPERTY(int iMaxPlayers READ GetMaxPlayers NOTIFY signalMaxPlayersChanged)
    Q_PROPERTY(bool bKalviraTable READ GetKalviraTable WRITE SetKalviraTable NOTIFY signalKalviraTableChanged)
    Q_PROPERTY(bool bPlayerRealBalanceActive READ GetPlayerRealBalanceActive NOTIFY signalPlayerRealBalanceActiveChanged)
    Q_PROPERTY(QString sPlayerRealBalance READ GetPlayerRealBalance NOTIFY signalPlayerRealBalanceChanged)
    Q_PROPERTY(bool b5CardDrawTable READ Get5CardDrawTable NOTIFY signal5CardDrawTableChanged)
    Q_PROPERTY(bool bAnimationShown READ GetAnimationShown NOTIFY signalAnimationShownChanged)
    Q_PROPERTY(bool bHideBalance READ GetHideBalance NOTIFY signalHideBalanceChanged)
    Q_PROPERTY(CTableGamblingSessionData* tableGamblingSessionData READ GetTableGamblingSessionData NOTIFY signalTableGamblingSessionDataChanged)
    Q_PROPERTY(CTableSplashPotsButtonData* tableSplashPotsButtonData READ GetTableSplashPotsButtonData NOTIFY signalTableSplashPotsButtonDataChanged)
    Q_PROPERTY(CGradientTimerData* gradientTimerData READ GetGradientTimerData NOTIFY signalGradientTimerDataChanged)
    Q_PROPERTY(bool bAnimationsDuringSpecialMoments READ GetAnimationsDuringSpecialMoments NOTIFY signalAnimationsDuringSpecialMomentsChanged)
    Q_PROPERTY(bool bSettingsAnimatedBackgrounds READ GetSettingsAnimatedBackgrounds NOTIFY signalSettingsAnimatedBackgroundsChanged)
    Q_PROPERTY(bool bThemeAnimatedBackgrounds READ GetThemeAnimatedBackgrounds NOTIFY signalThemeAnimatedBackgroundsChanged)
    Q_PROPERTY(bool bBubbleAnimationActive READ GetBubbleAnimationActive NOTIFY signalBubbleAnimationActiveChanged)
    Q_PROPERTY(bool bBubbleBurstAnimationActive READ GetBubbleBurstAnimationActive NOTIFY signalBubbleBurstAnimationActiveChanged)
    Q_PROPERTY(bool bInTheMoneyAnimationActive READ GetInTheMoneyAnimationActive NOTIFY signalInTheMoneyAnimationActiveChanged)

public:
    static constexpr int kInfoPopupMs = 3000;

    explicit CBaseTableLayoutData(QObject* parent = nullptr);
    ~CBaseTableLayoutData() override;

    CTableGamblingSessionData* GetTableGamblingSessionData() { return &m_GamblingSessionData; }
    CTableSplashPotsButtonData* GetTableSplashPotsButtonData() { return &m_SplashPotsButtonData; }
    CGradientTimerData* GetGradientTimerData() { return &m_GradientTimerData; }

    void SetFreeBlindsBalanceUpdate(const SBalanceUpdateData& data, const QString& sBigFreeBlind,
                                    const QString& sSmallFreeBlind);
    void SetBalanceUpdate(const SBalanceUpdateData& data);
    void ShowRITTakeDecisionPopup(const STablePreferencesData& request);
    void StartRiTEvent(const QString& sText, const QUrl& uImage, bool bShowPopup);
    void HideRiTDecisionPopup();
    void HideRiTInfoPopup();
    void SetGamblingSessionData(const SGamblingSessionData& data) { m_GamblingSessionData.SetGamblingSessionData(data); }
    void SetTableSplashPotsButtonData(bool bShowButton, bool bShowCounter, const QString& sCounterText);
    bool IsDecisionCountdownActive() const;
    bool IsInfoPopupTimerActive() const;
    int GetDecisionSecondsLeft() const { return m_iSecondsLeft; }

    bool GetTableActive() const { return m_bTableActive; }
    void SetTableActive(bool v);
    QString GetPlayerBalance() const { return m_sPlayerBalance; }
    void SetPlayerBalance(const QString& v);
    QString GetNickname() const { return m_sNickname; }
    void SetNickname(const QString& v);
    QString GetBigFreeBlind() const { return m_sBigFreeBlind; }
    void SetBigFreeBlind(const QString& v);
    QString GetSmallFreeBlind() const { return m_sSmallFreeBlind; }
    void SetSmallFreeBlind(const QString& v);
    QUrl GetAvatarUrl() const { return m_uAvatarUrl; }
    void SetAvatarUrl(const QUrl& v);
    int GetFreeBlindsBalanceAnimationOffset() const { return m_iFreeBlindsBalanceAnimationOffset; }
    void SetFreeBlindsBalanceAnimationOffset(int v);
    bool GetEnableTimeLimits() const { return m_bEnableTimeLimits; }
    void SetEnableTimeLimits(bool v);
    QString GetTimeLimitSpent() const { return m_sTimeLimitSpent; }
    void SetTimeLimitSpent(const QString& v);
    QString GetRitTimerText() const { return m_sRitTimerText; }
    void SetRitTimerText(const QString& v);
    bool GetShowRITPopup() const { return m_bShowRITPopup; }
    void SetShowRITPopup(bool v);
    bool GetShowAICTPopup() const { return m_bShowAICTPopup; }
    void SetShowAICTPopup(bool v);
    QString GetRiTStartedText() const { return m_sRiTStartedText; }
    void SetRiTStartedText(const QString& v);
    QUrl GetRitStartImageURL() const { return m_ritStartImageURL; }
    void SetRitStartImageURL(const QUrl& v);
    bool GetRiTStartedPopupVisible() const { return m_bRiTStartedPopupVisible; }
    void SetRiTStartedPopupVisible(bool v);
    QString GetTakeDecisionPopupText() const { return m_sTakeDecisionPopupText; }
    void SetTakeDecisionPopupText(const QString& v);
    QString GetAnimatedBackground() const { return m_sAnimatedBackground; }
    void SetAnimatedBackground(const QString& v);
    QString GetAnimatedBackgroundLandscape() const { return m_sAnimatedBackgroundLandscape; }
    void SetAnimatedBackgroundLandscape(const QString& v);
    QString GetAnimatedBackgroundPortrait() const { return m_sAnimatedBackgroundPortrait; }
    void SetAnimatedBackgroundPortrait(const QString& v);
    int GetAnimatedBackgroundFrameDuration() const { return m_iAnimatedBackgroundFrameDuration; }
    void SetAnimatedBackgroundFrameDuration(int v);
    int GetAnimatedBackgroundFramesCount() const { return m_iAnimatedBackgroundFramesCount; }
    void SetAnimatedBackgroundFramesCount(int v);
    int GetAnimatedBackgroundPauseFramesCount() const { return m_iAnimatedBackgroundPauseFramesCount; }
    void SetAnimatedBackgroundPauseFramesCount(int v);
    QString GetCashoutValue() const { return m_sCashoutValue; }
    void SetCashoutValue(const QString& v);
    QString GetCashoutValueInBB() const { return m_sCashoutValueInBB; }
    void SetCashoutValueInBB(const QString& v);
    bool GetShowAmountInBB() const { return m_bShowAmountInBB; }
    void SetShowAmountInBB(bool v);
    bool GetSwitchBBDisplay() const { return m_bSwitchBBDisplay; }
    void SetSwitchBBDisplay(bool v);
    int GetMaxPlayers() const { return m_iMaxPlayers; }
    void SetMaxPlayers(int v);
    bool GetKalviraTable() const { return m_bKalviraTable; }
    void SetKalviraTable(bool v);
    bool GetPlayerRealBalanceActive() const { return m_bPlayerRealBalanceActive; }
    void SetPlayerRealBalanceActive(bool v);
    QString GetPlayerRealBalance() const { return m_sPlayerRealBalance; }
    // The real-money balance shows only where the configuration asks for it.
    void SetPlayerRealBalance(const QString& v);
    bool Get5CardDrawTable() const { return m_b5CardDrawTable; }
    void Set5CardDrawTable(bool v);
    bool GetAnimationShown() const { return m_bAnimationShown; }
    void SetAnimationShown(bool v);
    bool GetHideBalance() const { return m_bHideBalance; }
    void SetHideBalance(bool v);
    bool GetAnimationsDuringSpecialMoments() const { return m_bAnimationsDuringSpecialMoments; }
    void SetAnimationsDuringSpecialMoments(bool v);
    bool GetSettingsAnimatedBackgrounds() const { return m_bSettingsAnimatedBackgrounds; }
    void SetSettingsAnimatedBackgrounds(bool v);
    bool GetThemeAnimatedBackgrounds() const { return m_bThemeAnimatedBackgrounds; }
    void SetThemeAnimatedBackgrounds(bool v);
    bool GetBubbleAnimationActive() const { return m_bBubbleAnimationActive; }
    void SetBubbleAnimationActive(bool v);
    bool GetBubbleBurstAnimationActive() const { return m_bBubbleBurstAnimationActive; }
    void SetBubbleBurstAnimationActive(bool v);
    bool GetInTheMoneyAnimationActive() const { return m_bInTheMoneyAnimationActive; }
    void SetInTheMoneyAnimationActive(bool v);

signals:
    void signalTableActiveChanged();
    void signalPlayerBalanceChanged();
    void signalNicknameChanged();
    void signalBigFreeBlindChanged();
    void signalSmallFreeBlindChanged();
    void signalAvatarUrlChanged();
    void signalFreeBlindsBalanceAnimationOffsetChanged();
    void signalEnableTimeLimitsChanged();
    void signalTimeLimitSpentChanged();
    void signalRitTimerTextChanged();
    void signalShowRITPopupChanged();
    void signalShowAICTPopupChanged();
    void signalRiTStartedTextChanged();
    void signalRitStartImageURLChanged();
    void signalRiTStartedPopupVisibleChanged();
    void signalTakeDecisionPopupTextChanged();
    void signalAnimatedBackgroundChanged();
    void signalAnimatedBackgroundLandscapeChanged();
    void signalAnimatedBackgroundPortraitChanged();
    void signalAnimatedBackgroundFrameDurationChanged();
    void signalAnimatedBackgroundFramesCountChanged();
    void signalAnimatedBackgroundPauseFramesCountChanged();
    void signalCashoutValueChanged();
    void signalCashoutValueInBBChanged();
    void signalShowAmountInBBChanged();
    void signalSwitchBBDisplayChanged();
    void signalMaxPlayersChanged();
    void signalKalviraTableChanged();
    void signalPlayerRealBalanceActiveChanged();
    void signalPlayerRealBalanceChanged();
    void signal5CardDrawTableChanged();
    void signalAnimationShownChanged();
    void signalHideBalanceChanged();
    void signalAnimationsDuringSpecialMomentsChanged();
    void signalSettingsAnimatedBackgroundsChanged();
    void signalThemeAnimatedBackgroundsChanged();
    void signalBubbleAnimationActiveChanged();
    void signalBubbleBurstAnimationActiveChanged();
    void signalInTheMoneyAnimationActiveChanged();
    void signalTableGamblingSessionDataChanged();
    void signalTableSplashPotsButtonDataChanged();
    void signalGradientTimerDataChanged();
    void signalShowFreeBlindsUpdateBalance();
    // From QML.
    void signalTimeLimitsTimerClicked();
    void signalTablePreferenceResult(bool bAcceptRIT, bool bAcceptAICT, bool bShowRIT, bool bShowAICT);
    void signalAnimationShown(bool bShown);
    void signalOpenActiveSplashPots();
    void signalEndSessionButtonClicked();
    void signalBubbleBurstAnimationFinished();

public slots:
    void slotRITTimeout();
    void slotRITStartedTimeout();
    void slotBubbleBurstAnimationFinished();

private:
    void StopTimer(QTimer* timer);

    bool m_bTableActive = true;
    QString m_sPlayerBalance;
    QString m_sNickname;
    QString m_sBigFreeBlind;
    QString m_sSmallFreeBlind;
    QUrl m_uAvatarUrl;
    int m_iFreeBlindsBalanceAnimationOffset = -1;
    bool m_bEnableTimeLimits = false;
    QString m_sTimeLimitSpent = QStringLiteral("00:00");
    QString m_sRitTimerText;
    bool m_bShowRITPopup = false;
    bool m_bShowAICTPopup = false;
    QString m_sRiTStartedText;
    QUrl m_ritStartImageURL;
    bool m_bRiTStartedPopupVisible = false;
    QString m_sTakeDecisionPopupText;
    QString m_sAnimatedBackground;
    QString m_sAnimatedBackgroundLandscape;
    QString m_sAnimatedBackgroundPortrait;
    int m_iAnimatedBackgroundFrameDuration = 0;
    int m_iAnimatedBackgroundFramesCount = 0;
    int m_iAnimatedBackgroundPauseFramesCount = 0;
    QString m_sCashoutValue;
    QString m_sCashoutValueInBB;
    bool m_bShowAmountInBB = false;
    bool m_bSwitchBBDisplay = false;
    int m_iMaxPlayers = 0;
    bool m_bKalviraTable = false;
    bool m_bPlayerRealBalanceActive = false;
    QString m_sPlayerRealBalance;
    bool m_b5CardDrawTable = false;
    bool m_bAnimationShown = false;
    bool m_bHideBalance = false;
    bool m_bAnimationsDuringSpecialMoments = false;
    bool m_bSettingsAnimatedBackgrounds = false;
    bool m_bThemeAnimatedBackgrounds = false;
    bool m_bBubbleAnimationActive = false;
    bool m_bBubbleBurstAnimationActive = false;
    bool m_bInTheMoneyAnimationActive = false;

    QTimer* m_pRITTimer = nullptr;
    int m_iSecondsLeft = 0;
    QTimer* m_pRITStartedTimer = nullptr;
    CTableGamblingSessionData m_GamblingSessionData;
    CTableSplashPotsButtonData m_SplashPotsButtonData;
    CGradientTimerData m_GradientTimerData;
};
