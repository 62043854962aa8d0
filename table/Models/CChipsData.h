#pragma once
// The chips of the play zone: settings shared by every bet area, one seat's
// bet area with its resting and flying chips, and the dealer button.
// QML creates them; the chips and dealer-chip area controllers drive them.
// GUI thread only.
#include <QObject>
#include <QPoint>
#include <QString>
#include <QVariantList>

#include <cstdint>

#include "lobby/SharedQml/CAutomationData.h"

class CChipsCommonData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bAnimationsEnabled READ GetAnimationsEnabled WRITE SetAnimationsEnabled NOTIFY signalAnimationsEnabledChanged)
    Q_PROPERTY(bool bAICTFundActive READ GetAICTFundActive WRITE SetAICTFundActive NOTIFY signalAICTFundActiveChanged)
    Q_PROPERTY(QString sChipsThemePrefix READ GetChipsThemePrefix NOTIFY signalChipsThemePrefixChanged)

public:
    explicit CChipsCommonData(QObject* parent = nullptr) : QObject(parent) {}

    // "qrc:/Images/Chips/0_" or "..1_" for themes 0 and 1, empty otherwise.
    static QString ChipsThemePrefix(int iChipsTheme);

    bool GetAnimationsEnabled() const { return m_bAnimationsEnabled; }
    void SetAnimationsEnabled(bool v);
    bool GetAICTFundActive() const { return m_bAICTFundActive; }
    void SetAICTFundActive(bool v);
    QString GetChipsThemePrefix() const { return m_sChipsThemePrefix; }
    void SetChipsThemePrefix(const QString& v);

signals:
    void signalAnimationsEnabledChanged();
    void signalAICTFundActiveChanged();
    void signalChipsThemePrefixChanged();

private:
    bool m_bAnimationsEnabled = false;
    bool m_bAICTFundActive = false;
    QString m_sChipsThemePrefix = ChipsThemePrefix(0);
};

class CChipsData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bActive READ GetActive WRITE SetActive NOTIFY signalActiveChanged)
    Q_PROPERTY(QPoint posCoordinates READ GetPosCoordinates WRITE SetPosCoordinates NOTIFY signalPosCoordinatesChanged)
    Q_PROPERTY(QPoint landscapePosCoordinates READ GetLandscapePosCoordinates WRITE SetLandscapePosCoordinates NOTIFY signalLandscapePosCoordinatesChanged)
    Q_PROPERTY(bool bLeftOrientation READ GetLeftOrientation WRITE SetLeftOrientation NOTIFY signalLeftOrientationChanged)
    Q_PROPERTY(QVariantList chipsList READ GetChipsList WRITE SetChipsList NOTIFY signalChipsListChanged)
    Q_PROPERTY(QString sChipsAmount READ GetChipsAmount WRITE SetChipsAmount NOTIFY signalChipsAmountChanged)
    Q_PROPERTY(QPoint mainPotPosCoordinates READ GetMainPotPosCoordinates WRITE SetMainPotPosCoordinates NOTIFY signalMainPotPosCoordinatesChanged)
    Q_PROPERTY(QVariantList animationChipsList READ GetAnimationChipsList WRITE SetAnimationChipsList NOTIFY signalAnimationChipsListChanged)
    Q_PROPERTY(QString sAnimationChipsAmount READ GetAnimationChipsAmount WRITE SetAnimationChipsAmount NOTIFY signalAnimationChipsAmountChanged)
    Q_PROPERTY(bool bAnimationElementActive READ GetAnimationElementActive WRITE SetAnimationElementActive NOTIFY signalAnimationElementActiveChanged)
    Q_PROPERTY(QPoint animationPosCoordinates READ GetAnimationPosCoordinates WRITE SetAnimationPosCoordinates NOTIFY signalAnimationPosCoordinatesChanged)
    Q_PROPERTY(int iWinPotNumber READ GetWinPotNumber WRITE SetWinPotNumber NOTIFY signalWinPotNumberChanged)
    Q_PROPERTY(bool bHeroAvatar READ GetHeroAvatar WRITE SetHeroAvatar NOTIFY signalHeroAvatarChanged)
    Q_PROPERTY(QString sAmountInBB READ GetAmountInBB WRITE SetAmountInBB NOTIFY signalAmountInBBChanged)
    Q_PROPERTY(QString sAnimationAmountInBB READ GetAnimationAmountInBB WRITE SetAnimationAmountInBB NOTIFY signalAnimationAmountInBBChanged)
    Q_PROPERTY(bool bShowAmountInBB READ GetShowAmountInBB WRITE SetShowAmountInBB NOTIFY signalShowAmountInBBChanged)
    Q_PROPERTY(bool bSwitchBBDisplay READ GetSwitchBBDisplay WRITE SetSwitchBBDisplay NOTIFY signalSwtichBBDisplayChanged)
    Q_PROPERTY(QPoint avatarPosCoordinates READ GetAvatarPosCoordinates NOTIFY signalAvatarPosCoordinatesChanged)
    Q_PROPERTY(QPoint avatarLandscapePosCoordinates READ GetAvatarLandscapePosCoordinates NOTIFY signalAvatarLandscapePosCoordinatesChanged)
    Q_PROPERTY(double dAvatarScale READ GetAvatarScale NOTIFY signalAvatarScaleChanged)
    Q_PROPERTY(double dAvatarLandscapeScale READ GetAvatarLandscapeScale NOTIFY signalAvatarLandscapeScaleChanged)

public:
    explicit CChipsData(QObject* parent = nullptr);

    // Resting values: stops QML's animations, hides and empties the chips;
    // the big-blind text and the integer amounts stay.
    void ResetChips();
    // Flying values: hidden and emptied; the flying big-blind text stays.
    void ResetAnimationChips();

    void StartToPotAnimation() { emit signalStartToPotAnimation(); }
    void StartToPlayerAnimation() { emit signalStartToPlayerAnimation(); }
    void StartFundToPlayerAnimation() { emit signalStartFundToPlayerAnimation(); }
    void StartToFundAnimation() { emit signalStartToFundAnimation(); }
    void StartSidePotToPlayerAnimation() { emit signalStartSidePotToPlayerAnimation(); }

    // Positions, scales and lists always signal; the rest only on a change.
    bool GetActive() const { return m_bActive; }
    void SetActive(bool v);
    QPoint GetPosCoordinates() const { return m_posCoordinates; }
    void SetPosCoordinates(const QPoint& v);
    QPoint GetLandscapePosCoordinates() const { return m_landscapePosCoordinates; }
    void SetLandscapePosCoordinates(const QPoint& v);
    bool GetLeftOrientation() const { return m_bLeftOrientation; }
    void SetLeftOrientation(bool v);
    QVariantList GetChipsList() const { return m_chipsList; }
    void SetChipsList(const QVariantList& v);
    QString GetChipsAmount() const { return m_sChipsAmount; }
    void SetChipsAmount(const QString& v);
    QPoint GetMainPotPosCoordinates() const { return m_mainPotPosCoordinates; }
    void SetMainPotPosCoordinates(const QPoint& v);
    QVariantList GetAnimationChipsList() const { return m_animationChipsList; }
    void SetAnimationChipsList(const QVariantList& v);
    QString GetAnimationChipsAmount() const { return m_sAnimationChipsAmount; }
    void SetAnimationChipsAmount(const QString& v);
    bool GetAnimationElementActive() const { return m_bAnimationElementActive; }
    void SetAnimationElementActive(bool v);
    QPoint GetAnimationPosCoordinates() const { return m_animationPosCoordinates; }
    void SetAnimationPosCoordinates(const QPoint& v);
    int GetWinPotNumber() const { return m_iWinPotNumber; }
    void SetWinPotNumber(int v);
    bool GetHeroAvatar() const { return m_bHeroAvatar; }
    void SetHeroAvatar(bool v);
    QString GetAmountInBB() const { return m_sAmountInBB; }
    void SetAmountInBB(const QString& v);
    QString GetAnimationAmountInBB() const { return m_sAnimationAmountInBB; }
    void SetAnimationAmountInBB(const QString& v);
    bool GetShowAmountInBB() const { return m_bShowAmountInBB; }
    void SetShowAmountInBB(bool v);
    bool GetSwitchBBDisplay() const { return m_bSwitchBBDisplay; }
    void SetSwitchBBDisplay(bool v);
    QPoint GetAvatarPosCoordinates() const { return m_avatarPosCoordinates; }
    void SetAvatarPosCoordinates(const QPoint& v);
    QPoint GetAvatarLandscapePosCoordinates() const { return m_avatarLandscapePosCoordinates; }
    void SetAvatarLandscapePosCoordinates(const QPoint& v);
    double GetAvatarScale() const { return m_dAvatarScale; }
    void SetAvatarScale(double v);
    double GetAvatarLandscapeScale() const { return m_dAvatarLandscapeScale; }
    void SetAvatarLandscapeScale(double v);

    // What the bet area shows once a win animation has ended; no signals.
    void SetPlayerOverallChips(const QString& v) { m_sOverallChips = v; }
    void SetPlayerOverallChipsList(const QVariantList& v) { m_overallChipsList = v; }
    void SetPlayerOverallChipsInBB(const QString& v) { m_sOverallChipsInBB = v; }
    int64_t GetChipsIntAmount() const { return m_llChipsIntAmount; }
    void SetChipsIntAmount(int64_t v) { m_llChipsIntAmount = v; }
    int64_t GetAnimationChipsIntAmount() const { return m_llAnimationChipsIntAmount; }
    void SetAnimationChipsIntAmount(int64_t v) { m_llAnimationChipsIntAmount = v; }
    int GetSeatIndex() const { return m_iSeatIndex; }
    void SetSeatIndex(int v) { m_iSeatIndex = v; }
    int64_t GetPlayerChips() const { return m_llPlayerChips; }
    void SetPlayerChips(int64_t v) { m_llPlayerChips = v; }
    int64_t GetCashoutAmount() const { return m_llCashoutAmount; }
    void SetCashoutAmount(int64_t v) { m_llCashoutAmount = v; }

signals:
    void signalActiveChanged();
    void signalPosCoordinatesChanged();
    void signalLandscapePosCoordinatesChanged();
    void signalLeftOrientationChanged();
    void signalChipsListChanged();
    void signalChipsAmountChanged();
    void signalMainPotPosCoordinatesChanged();
    void signalAnimationChipsListChanged();
    void signalAnimationChipsAmountChanged();
    void signalAnimationElementActiveChanged();
    void signalAnimationPosCoordinatesChanged();
    void signalWinPotNumberChanged();
    void signalHeroAvatarChanged();
    void signalAmountInBBChanged();
    void signalAnimationAmountInBBChanged();
    void signalShowAmountInBBChanged();
    void signalSwtichBBDisplayChanged();
    void signalAvatarPosCoordinatesChanged();
    void signalAvatarLandscapePosCoordinatesChanged();
    void signalAvatarScaleChanged();
    void signalAvatarLandscapeScaleChanged();

    // From QML, when an animation has ended.
    void signalToPotAnimationFinished();
    void signalToPlayerAnimationFinished();
    void signalFundToPlayerAnimationFinished();
    void signalToFundAnimationFinished();
    void signalSidePotToPlayerAnimationFinished();
    // Seat index, player chips, cash-out amount.
    void signalUpdateCashoutAmount(int iSeatIndex, int64_t llPlayerChips, int64_t llCashoutAmount);
    // To QML.
    void signalStartToPotAnimation();
    void signalStartToPlayerAnimation();
    void signalStartFundToPlayerAnimation();
    void signalStartToFundAnimation();
    void signalStartSidePotToPlayerAnimation();
    void signalStopAllAnimations();

private slots:
    void slotToPotAnimationFinished();
    void slotToPlayerAnimationFinished();
    void slotFundToPlayerAnimationFinished();
    void slotToFundAnimationFinished();
    void slotSidePotToPlayerAnimationFinished();

private:
    void TakeOverallChips();

    bool m_bActive = false;
    QPoint m_posCoordinates;
    QPoint m_landscapePosCoordinates;
    bool m_bLeftOrientation = false;
    QVariantList m_chipsList;
    QString m_sChipsAmount;
    QPoint m_mainPotPosCoordinates;
    QVariantList m_animationChipsList;
    QString m_sAnimationChipsAmount;
    bool m_bAnimationElementActive = false;
    QPoint m_animationPosCoordinates;
    int m_iWinPotNumber = 0;
    bool m_bHeroAvatar = false;
    QString m_sAmountInBB;
    QString m_sAnimationAmountInBB;
    bool m_bShowAmountInBB = false;
    bool m_bSwitchBBDisplay = false;
    QPoint m_avatarPosCoordinates;
    QPoint m_avatarLandscapePosCoordinates;
    double m_dAvatarScale = 1.0;
    double m_dAvatarLandscapeScale = 1.0;

    QString m_sOverallChips;
    QVariantList m_overallChipsList;
    QString m_sOverallChipsInBB;
    int64_t m_llChipsIntAmount = 0;
    int64_t m_llAnimationChipsIntAmount = 0;
    int m_iSeatIndex = 0;
    int64_t m_llPlayerChips = 0;
    int64_t m_llCashoutAmount = 0;
};

class CDealerChipData : public CAutomationData
{
    Q_OBJECT
    Q_PROPERTY(bool bActive READ GetActive WRITE SetActive NOTIFY signalActiveChanged)
    Q_PROPERTY(QPoint posCoordinates READ GetPosCoordinates WRITE SetPosCoordinates NOTIFY signalPosCoordinatesChanged)
    Q_PROPERTY(QPoint landscapePosCoordinates READ GetLandscapePosCoordinates WRITE SetLandscapePosCoordinates NOTIFY signalLandscapePosCoordinatesChanged)
    Q_PROPERTY(int iSeatIndex READ GetSeatIndex WRITE SetSeatIndex NOTIFY signalSeatIndexChanged)
    Q_PROPERTY(bool bHeroAvatar READ GetHeroAvatar WRITE SetHeroAvatar NOTIFY signalHeroAvatarChanged)

public:
    explicit CDealerChipData(QObject* parent = nullptr) : CAutomationData(parent) {}

    bool GetActive() const { return m_bActive; }
    void SetActive(bool v);
    // Positions always signal.
    QPoint GetPosCoordinates() const { return m_posCoordinates; }
    void SetPosCoordinates(const QPoint& v);
    QPoint GetLandscapePosCoordinates() const { return m_landscapePosCoordinates; }
    void SetLandscapePosCoordinates(const QPoint& v);
    int GetSeatIndex() const { return m_iSeatIndex; }
    void SetSeatIndex(int v);
    bool GetHeroAvatar() const { return m_bHeroAvatar; }
    void SetHeroAvatar(bool v);

signals:
    void signalActiveChanged();
    void signalPosCoordinatesChanged();
    void signalLandscapePosCoordinatesChanged();
    void signalSeatIndexChanged();
    void signalHeroAvatarChanged();

private:
    bool m_bActive = false;
    QPoint m_posCoordinates;
    QPoint m_landscapePosCoordinates;
    int m_iSeatIndex = 0;
    bool m_bHeroAvatar = false;
};
