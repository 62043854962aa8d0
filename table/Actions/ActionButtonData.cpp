#include "table/Actions/ActionButtonData.h"

#include <QTimer>

#include <algorithm>

void CActionButtonDesktopData::SetActionAmount(const QVariant& amount)
{
    SetHasAmount(amount.toLongLong() > 0);
    if (amount == m_iActionAmount)
        return;
    m_iActionAmount = amount;
    emit signalActionAmountChanged();
    // Two-line buttons need the tighter line height.
    SetLineHeight(m_iActionAmount.toLongLong() > 0 ? 0.8 : 1.0);
}

void CActionButtonDesktopData::SetVisible(bool visible)
{
    if (m_bVisible == visible)
        return;
    m_bVisible = visible;
    emit signalActionButtonVisibleChanged();
}

void CActionButtonDesktopData::SetEnabled(bool enabled)
{
    if (m_bEnabled == enabled)
        return;
    m_bEnabled = enabled;
    emit signalActionButtonEnabledChanged();
}

void CActionButtonSliderAreaData::SetFocusInputField(bool focus)
{
    m_bFocusInputField = focus;
    emit signalFocusInputFieldChanged();
}

void CActionButtonSliderAreaData::SetTexFieldValue(const QString& text)
{
    SetTexFieldValueVisible(text);
    if (m_sTexFieldValue == text)
        return;
    m_sTexFieldValue = text;
    emit signalTexFieldValueChanged();
}

void CActionButtonSliderAreaData::SetTextFieldInBBValue(const QString& text)
{
    SetTextFieldInBBValueVisible(text);
    if (m_sTextFieldInBBValue == text)
        return;
    m_sTextFieldInBBValue = text;
    emit signalTextFieldInBBValueChanged();
}

void CActionButtonSliderAreaData::SetSliderValue(const QVariant& value)
{
    m_iSliderValue = value;
    emit signalSliderValueChanged();
}

CActionButtonTimeBankData::CActionButtonTimeBankData(QObject* parent)
    : CActionButtonDesktopData(parent), m_pTimer(new QTimer(this))
{
    m_pTimer->setInterval(1000);
    connect(m_pTimer, &QTimer::timeout, this, &CActionButtonTimeBankData::slotTimerTriggered);
}

CActionButtonTimeBankData::~CActionButtonTimeBankData()
{
    m_pTimer->stop();
}

void CActionButtonTimeBankData::SetTickInterval(int milliseconds)
{
    m_pTimer->setInterval(milliseconds);
}

bool CActionButtonTimeBankData::IsTimerActive() const
{
    return m_pTimer->isActive();
}

void CActionButtonTimeBankData::StartTimer()
{
    SetTimeBankRunning(true);
    m_pTimer->start();
}

void CActionButtonTimeBankData::StopTimer()
{
    m_pTimer->stop();
    SetVisible(false);
    SetTimeBankRunning(false);
}

void CActionButtonTimeBankData::slotTimerTriggered()
{
    m_iTimerTimeout = std::max(m_iTimerTimeout - 1, 0);
    SetActionAmountTxt(QString::number(m_iTimerTimeout));
    if (m_iTimerTimeout <= 0) {
        SetTimeBankRunning(false);
        m_pTimer->stop();
    }
}

void CActionButtonTimeBankData::slotAppDidEnterForeground(QVariant timeInBackground)
{
    const long long away = timeInBackground.toLongLong();
    if (!m_pTimer->isActive() || m_iTimerTimeout <= 0 || away <= 0)
        return;
    m_iTimerTimeout = static_cast<int>(std::max<long long>(m_iTimerTimeout - away, 0));
}
