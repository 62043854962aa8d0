#include "lobby/DialogData/CPokerDialogDataHeader.h"

#include "lobby/SharedQml/StoreChanged.h"

using H = CPokerDialogDataHeader;

// The key of the client's primary colour read as a colour text: no valid
// colour. Only matters where QML raises bHasTitleCustomColor by itself.
CPokerDialogDataHeader::CPokerDialogDataHeader(QObject* parent)
    : QObject(parent), m_TitleColor(QColor::fromString(QStringLiteral("dl.ui.color.client.primary")))
{
}

void H::SetHeaderText(QString text) { StoreChanged(this, m_sHeaderText, text, &H::signalHeaderTextChanged); }
void H::SetHeaderTextParams(const QVariantList& params) { StoreChanged(this, m_HeaderTextParams, params, &H::signalHeaderTextParamsChanged); }
void H::SetTimerText(QString text) { StoreChanged(this, m_sTimerText, text, &H::signalTimerTextChanged); }
void H::SetTimerVisible(bool visible) { StoreChanged(this, m_bTimerVisible, visible, &H::signalTimerVisibleChanged); }
void H::SetTimeOutTotal(int total) { StoreChanged(this, m_Countdown.total, total, &H::signalTimeOutTotalChanged); }
void H::SetTimerModelIndex(int index) { StoreChanged(this, m_Countdown.index, index, &H::signalTimerModelIndexChanged); }
void H::SetTimerProgress(double progress) { StoreAlways(this, m_Countdown.progress, progress, &H::signalTimerProgressChanged); }
void H::SetSeparatorVisible(bool visible) { StoreChanged(this, m_bSeparatorVisible, visible, &H::signalSeparatorVisibleChanged); }
void H::SetCloseButtonVisible(bool visible) { StoreChanged(this, m_bCloseButtonVisible, visible, &H::signalCloseButtonVisibleChanged); }
void H::SetHeaderIcon(const QUrl& url) { StoreChanged(this, m_urlHeaderIcon, url, &H::signalHeaderIconChanged); }
void H::SetHeaderIconVisible(bool visible) { StoreChanged(this, m_bHeaderIconVisible, visible, &H::signalHeaderIconVisibleChanged); }
void H::SetHeaderTitleVisible(bool visible) { StoreChanged(this, m_bHeaderTitleVisible, visible, &H::signalHeaderTitleVisibleChanged); }
void H::SetSpecificFontFamily(bool value) { StoreChanged(this, m_bSpecificFontFamily, value, &H::signalSpecificFontFamilyChanged); }
void H::SetTextStyledRaise(bool value) { StoreChanged(this, m_bTextStyledRaise, value, &H::signalTextStyledRaiseChanged); }
void H::SetTimerModel(const QStringList& model) { StoreChanged(this, m_Countdown.model, model, &H::signalTimerModelChanged); }
void H::SetHasTitleCustomColor(bool value) { StoreChanged(this, m_bHasTitleCustomColor, value, &H::signalHasTitleCustomColorChanged); }
void H::SetPopIconActive(bool active) { StoreChanged(this, m_bPopIconActive, active, &H::signalPopIconActiveChanged); }

void H::SetTitleColor(const QColor& color)
{
    SetHasTitleCustomColor(true);
    StoreChanged(this, m_TitleColor, color, &H::signalTitleColorChanged);
}

void H::StartTimerAnimation(int total)
{
    SetTimerModel(SCountdownState::NumbersDownFrom(total));
    SetTimeOutTotal(total);
    SetTimerProgress(1.0);
    SetTimerModelIndex(0);
    emit signalStartTimerAnimation();
}

void H::SetTimeOutLeft(int left)
{
    if (!StoreChanged(this, m_iTimeOutLeft, left, &H::signalTimeOutLeftChanged))
        return;
    int index = 0;
    if (m_Countdown.IndexFor(left, index))
        SetTimerModelIndex(index);
    SetTimerProgress(m_Countdown.ProgressFor(left));
}
