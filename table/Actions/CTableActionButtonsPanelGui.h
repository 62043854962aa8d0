#pragma once

// The action panel's controller. Command() runs on the table's thread: it
// keeps the panel's copy of the table state and posts events to itself;
// customEvent() runs on the GUI thread and alone touches the QML data.

#include "PokerCommon/Core/RIraviCommandObject.h"
#include "notifications/TableMessages/TableCommandNotifications.h"
#include "table/Actions/ActionButtonData.h"
#include "table/Actions/ActionPanelRules.h"
#include "table/Actions/CCommandTarget.h"

#include <QEvent>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSemaphore>
#include <QVariant>

#include <array>
#include <set>
#include <string>
#include <vector>

// The table facts the header data carries (bet structure, currencies).
struct SActionPanelTableInfo
{
    long long tableCode = -1;
    long long tournamentCode = 0;
    long long smallBlind = 0;
    long long bigBlind = 0;
    int gameType = 0;
    int betType = -1; // 0 limit, 1 pot limit
    bool speedMode = false;
    std::string currencySymbol;
};

class CTableActionButtonsPanelGui : public QObject, public CPokerCommandObject
{
    Q_OBJECT

public:
    enum EEvent : int
    {
        kCreate = 23000,
        kHide = 23001,
        kShowMuck = 23002,
        kSitOut = 23003,
        kSetButton = 23004,
        kStopTimeBank = 23005,
        kStartTimeBank = 23006,
        kSetTimeBank = 23007,
        kSetBettingButton = 23008,
        kBettingButtonsVisible = 23009,
        kSliderRange = 23011,
        kActiveButtons = 23015,
        kFinish = 23020,
        kVisible = 23023,
        kDisable = 23024,
        kDiscardActive = 23027,
    };

    explicit CTableActionButtonsPanelGui(RIraviCommandObject* receiver);
    ~CTableActionButtonsPanelGui() override;

    // RIraviCommandObject: a table notification for the panel.
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;
    void Delete() override;

    // The header data's facts (table's thread).
    void SetTableInfo(const SActionPanelTableInfo& info);
    // The presets of the table settings: maps with "action", "type", "value".
    void SetBettingButtons(const QList<QVariant>& presets);
    void SetAutoMuck(bool on);

    // Finds the loaded panel's data objects under the data root.
    void AttachDataRoot(QObject* dataRoot);
    CActionButtonDesktopData* GetActionButtonData(EActionButtonsType type) const;
    CActionButtonSliderAreaData* SliderArea() const;
    CActionButtonTimeBankData* TimeBank() const;
    CActionButtonsData* PanelData() const { return m_pActionButtonsData; }

    // A press (button, Enter or key); the source names what triggered it.
    void ProcessActionButton(int sequence, int actionCode, long long amount, const std::string& source);
    bool HandleActionSequence(int sequence, int actionCode) const;

public Q_SLOTS:
    void slotActionButtonPressed(int sequence, int actionId, QVariant amount);
    void slotActivateTimeBank();
    void slotSliderValueChanged(double value);
    void slotTextFieldChanged(QString text, bool inBB);
    void slotTextFieldEnterPressed(bool inBB);
    void slotKeyPressed(int key);

    void slotActionButtonsLoaderLoaded();

Q_SIGNALS:
    void signalLayoutMouseWheelEvent(int direction);
    void signalSetAvatarAreaLoaderActive(bool active);
    void signalForceActiveFocus();

protected:
    void customEvent(QEvent* event) override;

private:
    struct SPanelEvent;

    void Post(SPanelEvent* event);
    void PostVisible(EActionButtonsType type, bool visible);
    void SendUp(RIraviShareCommunication* request);
    void SendDebugLine(const std::string& line);

    // Table's thread; the caller holds m_lock.
    void HandleCommand(int id, const CPokerSharedPointer<RIraviShareCommunication>& p);
    void HandleInputEvent(const CInputEventNotification& input);
    void SetActiveButtons(const QList<QVariant>& actions, int sequence);
    void ResetButtons();
    void SetSitout(bool sitOut);
    void AdjustBettingButtons();
    void ShowClickableTimeBank(int seconds, bool clickable);
    void StartTimeBank(long long seconds, int type);

    // GUI thread.
    void ApplyButton(const ActionPanelRules::SButtonSetting& setting, int sequence, bool enabled = true);
    void ProcessCEFinishEvent();
    void ProcessCESliderRangeEvent();
    void ProcessBettingButton(long long amount);
    void ApplyAmountToBetButton(long long amount);
    void ShowAmountInField(long long amount);
    long long ProcessTextFieldValue(const QString& text, bool inBB);
    bool BetButtonHoldsBet() const;
    ActionPanelRules::SSlider Slider() const;
    QString FormatAmount(long long amount) const;
    QString AmountInBB(long long amount, bool suffix) const;

    mutable QMutex m_lock; // the table state below, written on the table's thread
    CCommandTarget m_target;
    int m_iLastActionSequence = -1;
    long long m_llTableCode = -1;
    long long m_llHandId = -1;
    long long m_llTournamentCode = 0;
    bool m_bSitOut = false;
    bool m_bPotLimit = false;
    bool m_bFixedLimit = false;
    bool m_bTournament = false;
    bool m_bSokoGame = false;
    bool m_bAutoMuck = false;
    bool m_bFirstBettingRound = true;
    bool m_bSpeedMode = false;
    bool m_bIsLastAction = false;
    int m_iBetType = -1;
    int m_iGameType = 0;
    long long m_llSliderMin = 0;
    long long m_llSliderMax = 0;
    long long m_llSmallBlind = 0;
    long long m_llBigBlind = 0;
    long long m_llDisplayBigBlind = 0;
    long long m_llPotAmount = 0;
    long long m_llCalculatedTempPot = 0;
    QString m_sCurrencySymbol;
    QList<QVariant> m_listBettingButtons;
    std::set<std::string> m_setShowCards;
    std::set<std::string> m_setDiscardCards;
    std::vector<std::string> m_vecPendingLines; // debug lines sent once the lock is released

    // GUI thread only.
    void Create();
    QPointer<QObject> m_pGuiRoot;
    QPointer<QObject> m_pDataRoot;
    QPointer<QObject> m_pAreaLoader;
    QSemaphore m_HideDone;
    QPointer<QObject> m_pActionButtons;
    QPointer<CActionButtonsData> m_pActionButtonsData;
    std::array<QPointer<CActionButtonDesktopData>, EABT_COUNT> m_Controls{};
};
