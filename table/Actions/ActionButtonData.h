#pragma once

// The objects the action panel's QML and its controller share. Each QML
// button instantiates one; the controller finds it by object name and writes
// it on the GUI thread only.

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

class QTimer;

// A property whose setter stores and notifies only on change.
#define ACTION_DATA_PROPERTY(Type, Name, Stem, Default)                                          \
    Q_PROPERTY(Type Name READ Get##Stem WRITE Set##Stem NOTIFY signal##Stem##Changed)           \
public:                                                                                          \
    Type Get##Stem() const { return m_##Name; }                                                   \
    void Set##Stem(const Type& value)                                                            \
    {                                                                                            \
        if (m_##Name == value)                                                                   \
            return;                                                                              \
        m_##Name = value;                                                                        \
        emit signal##Stem##Changed();                                                            \
    }                                                                                            \
Q_SIGNALS:                                                                                       \
    void signal##Stem##Changed();                                                                \
                                                                                                 \
private:                                                                                         \
    Type m_##Name = Default;

class CActionButtonDesktopData : public QObject
{
    Q_OBJECT
    ACTION_DATA_PROPERTY(int, iSequenceNumber, SequenceNumber, -1)
    ACTION_DATA_PROPERTY(int, iActionId, ActionId, -1)
    ACTION_DATA_PROPERTY(QString, sTextId, TextId, {})
    ACTION_DATA_PROPERTY(QString, sActionAmountTxt, ActionAmountTxt, {})
    ACTION_DATA_PROPERTY(QString, sAmountInBB, AmountInBB, {})
    ACTION_DATA_PROPERTY(QString, sCurrency, Currency, {})
    ACTION_DATA_PROPERTY(double, dLineHeight, LineHeight, 1.0)
    ACTION_DATA_PROPERTY(bool, bShowConvertedAmount, ShowConvertedAmount, false)
    ACTION_DATA_PROPERTY(bool, bShowAmountInBB, ShowAmountInBB, false)
    ACTION_DATA_PROPERTY(bool, bSwitchBBDisplay, SwitchBBDisplay, false)
    ACTION_DATA_PROPERTY(bool, bHasAmount, HasAmount, false)
    ACTION_DATA_PROPERTY(QUrl, uBackgroundImage, BackgroundImage, QUrl(QStringLiteral("tbl_button_pos2")))
    Q_PROPERTY(QVariant iActionAmount READ GetActionAmount WRITE SetActionAmount NOTIFY signalActionAmountChanged)
    Q_PROPERTY(bool bVisible READ GetVisible WRITE SetVisible NOTIFY signalActionButtonVisibleChanged)
    Q_PROPERTY(bool bEnabled READ GetEnabled WRITE SetEnabled NOTIFY signalActionButtonEnabledChanged)

public:
    explicit CActionButtonDesktopData(QObject* parent = nullptr) : QObject(parent) {}

    QVariant GetActionAmount() const { return m_iActionAmount; }
    long long GetActionAmountValue() const { return m_iActionAmount.toLongLong(); }
    void SetActionAmount(const QVariant& amount);
    bool GetVisible() const { return m_bVisible; }
    void SetVisible(bool visible);
    bool GetEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled);

Q_SIGNALS:
    void signalActionAmountChanged();
    void signalActionButtonVisibleChanged();
    void signalActionButtonEnabledChanged();
    // Emitted by the QML when the button is pressed.
    void signalActionButtonPressed(int iActionSequence, int iAction, QVariant iAmount);

private:
    QVariant m_iActionAmount = QVariant::fromValue<long long>(0);
    bool m_bVisible = false;
    bool m_bEnabled = true;
};

// The slider, the amount field and the keypad of the bet/raise button.
class CActionButtonSliderAreaData : public CActionButtonDesktopData
{
    Q_OBJECT
    ACTION_DATA_PROPERTY(bool, bDoubeValidator, DoubeValidator, false)
    ACTION_DATA_PROPERTY(double, dMinTextField, MinTextField, 0.0)
    ACTION_DATA_PROPERTY(double, dMaxTextField, MaxTextField, 0.0)
    ACTION_DATA_PROPERTY(QString, sTexFieldValueVisible, TexFieldValueVisible, {})
    ACTION_DATA_PROPERTY(QVariant, iSliderMin, SliderMin, QVariant::fromValue<long long>(0))
    ACTION_DATA_PROPERTY(QVariant, iSliderMax, SliderMax, QVariant::fromValue<long long>(0))
    ACTION_DATA_PROPERTY(QVariant, iSliderStepSize, SliderStepSize, QVariant::fromValue<long long>(0))
    ACTION_DATA_PROPERTY(double, dMinTextFieldInBB, MinTextFieldInBB, 0.0)
    ACTION_DATA_PROPERTY(double, dMaxTextFieldInBB, MaxTextFieldInBB, 0.0)
    ACTION_DATA_PROPERTY(QString, sTextFieldInBBValueVisible, TextFieldInBBValueVisible, {})
    ACTION_DATA_PROPERTY(bool, bAllowMultipleCentSeparator, AllowMultipleCentSeparator, false)
    Q_PROPERTY(bool bFocusInputField READ GetFocusInputField WRITE SetFocusInputField NOTIFY signalFocusInputFieldChanged)
    Q_PROPERTY(QString sTexFieldValue READ GetTexFieldValue WRITE SetTexFieldValue NOTIFY signalTexFieldValueChanged)
    Q_PROPERTY(QString sTextFieldInBBValue READ GetTextFieldInBBValue WRITE SetTextFieldInBBValue NOTIFY
                   signalTextFieldInBBValueChanged)
    Q_PROPERTY(QVariant iSliderValue READ GetSliderValue WRITE SetSliderValue NOTIFY signalSliderValueChanged)

public:
    explicit CActionButtonSliderAreaData(QObject* parent = nullptr) : CActionButtonDesktopData(parent) {}

    bool GetFocusInputField() const { return m_bFocusInputField; }
    // Always notifies: the view re-takes the focus on every request.
    void SetFocusInputField(bool focus);
    QString GetTexFieldValue() const { return m_sTexFieldValue; }
    void SetTexFieldValue(const QString& text);
    QString GetTextFieldInBBValue() const { return m_sTextFieldInBBValue; }
    void SetTextFieldInBBValue(const QString& text);
    QVariant GetSliderValue() const { return m_iSliderValue; }
    // Always notifies, so the view snaps back even to an unchanged position.
    void SetSliderValue(const QVariant& value);
    long long GetSliderAmount() const { return m_llSliderAmount; }
    void SetSliderAmount(long long amount) { m_llSliderAmount = amount; }

Q_SIGNALS:
    void signalFocusInputFieldChanged();
    void signalTexFieldValueChanged();
    void signalTextFieldInBBValueChanged();
    void signalSliderValueChanged();
    // Emitted by the QML; the controller receives them.
    void signalTextFieldChanged(QString text, bool inBB);
    void signalSliderValueChanged(double value);
    void signalTextFieldActiveFocus(bool bActiveFocus);
    void signalTextFieldEnterPressed(bool inBB);
    void signalValidateSliderValueChanged(bool bIncrease, QVariant iCurentValue);
    // Emitted for the QML to move the slider.
    void signalIncreaseSliderValue();
    void signalDecreaseSliderValue();
    void signalAdjustCuurentSliderValue();

private:
    bool m_bFocusInputField = false;
    QString m_sTexFieldValue;
    QString m_sTextFieldInBBValue;
    QVariant m_iSliderValue = QVariant::fromValue<long long>(0);
    long long m_llSliderAmount = 0;
};

// The time bank button and its one-second countdown.
class CActionButtonTimeBankData : public CActionButtonDesktopData
{
    Q_OBJECT
    ACTION_DATA_PROPERTY(bool, bReconnectTimeBank, ReconnectTimeBank, false)
    ACTION_DATA_PROPERTY(bool, bCheckableVisible, CheckableVisible, false)
    ACTION_DATA_PROPERTY(bool, bTimeBankRunning, TimeBankRunning, false)

public:
    explicit CActionButtonTimeBankData(QObject* parent = nullptr);
    ~CActionButtonTimeBankData() override;

    void StartTimer();
    void StopTimer();
    void SetTimerTimeout(int seconds) { m_iTimerTimeout = seconds; }
    int GetTimerTimeout() const { return m_iTimerTimeout; }
    bool IsTimerActive() const;
    // The tick period; one second unless a test shortens it.
    void SetTickInterval(int milliseconds);

public Q_SLOTS:
    void slotTimerTriggered();
    void slotAppDidEnterForeground(QVariant timeInBackground);

Q_SIGNALS:
    // Emitted by the QML when the player presses the button.
    void signalActivateTimeBank();

private:
    QTimer* m_pTimer = nullptr;
    int m_iTimerTimeout = -1;
};

// The panel as a whole.
class CActionButtonsData : public QObject
{
    Q_OBJECT
    ACTION_DATA_PROPERTY(bool, bHave4Buttons, Have4Buttons, false)
    ACTION_DATA_PROPERTY(bool, bActionButtons, ActionButtons, false)
    ACTION_DATA_PROPERTY(QUrl, sActionButtonsPrefix, ActionButtonsPrefix,
                         QUrl(QStringLiteral("qrc:/Images/TableActionsArea/classic/")))
    ACTION_DATA_PROPERTY(bool, bDiscardCardsButtonActive, DiscardCardsButtonActive, false)
    ACTION_DATA_PROPERTY(bool, bAlwaysShowTimeBank, AlwaysShowTimeBank, false)
    ACTION_DATA_PROPERTY(bool, bActionButtonsColored, ActionButtonsColored, false)
    ACTION_DATA_PROPERTY(bool, bApplyAllInOrFold, ApplyAllInOrFold, false)

public:
    explicit CActionButtonsData(QObject* parent = nullptr) : QObject(parent) {}
};
