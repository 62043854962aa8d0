#include "table/Models/CPlayerMessagesData.h"

#include "lobby/SharedQml/StoreChanged.h"

void CPlayerMessagesData::SetPlayerMessage1Active(bool v)
{
    StoreChanged(this, m_bPlayerMessage1Active, v, &CPlayerMessagesData::signalPlayerMessage1ActiveChanged);
}
void CPlayerMessagesData::SetPlayerMessage1TextID(const QString& v)
{
    StoreChanged(this, m_sPlayerMessage1TextID, v, &CPlayerMessagesData::signalPlayerMessage1TextIDChanged);
}
void CPlayerMessagesData::SetPlayerMessage1TextParams(const QVariantList& v)
{
    StoreAlways(this, m_playerMessage1TextParams, v, &CPlayerMessagesData::signalPlayerMessage1TextParamsChanged);
}
void CPlayerMessagesData::SetMessageIcon(const QUrl& v)
{
    StoreChanged(this, m_urlMessageIcon, v, &CPlayerMessagesData::signalMessageIconChanged);
}
void CPlayerMessagesData::SetPlayerMessage2Active(bool v)
{
    StoreChanged(this, m_bPlayerMessage2Active, v, &CPlayerMessagesData::signalPlayerMessage2ActiveChanged);
}
void CPlayerMessagesData::SetPlayerMessage2TextID(const QString& v)
{
    StoreChanged(this, m_sPlayerMessage2TextID, v, &CPlayerMessagesData::signalPlayerMessage2TextIDChanged);
}
void CPlayerMessagesData::SetPlayerMessage2TextParams(const QVariantList& v)
{
    StoreAlways(this, m_playerMessage2TextParams, v, &CPlayerMessagesData::signalPlayerMessage2TextParamsChanged);
}
void CPlayerMessagesData::SetNewTranslate(bool v)
{
    StoreChanged(this, m_bNewTranslate, v, &CPlayerMessagesData::signalNewTranslateChanged);
}
void CPlayerMessagesData::SetMessageIconActive(bool v)
{
    StoreChanged(this, m_bMessageIconActive, v, &CPlayerMessagesData::signalMessageIconActiveChanged);
}
void CPlayerMessagesData::SetBreakMessageActive(bool v)
{
    StoreChanged(this, m_bBreakMessageActive, v, &CPlayerMessagesData::signalBreakMessageActiveChanged);
}
void CPlayerMessagesData::SetBreakTimeActive(bool v)
{
    StoreChanged(this, m_bBreakTimeActive, v, &CPlayerMessagesData::signalBreakTimeActiveChanged);
}
void CPlayerMessagesData::SetBreakCounter1Text(const QString& v)
{
    StoreChanged(this, m_sBreakCounter1Text, v, &CPlayerMessagesData::signalBreakCounter1TextChanged);
}
void CPlayerMessagesData::SetBreakCounter2Text(const QString& v)
{
    StoreChanged(this, m_sBreakCounter2Text, v, &CPlayerMessagesData::signalBreakCounter2TextChanged);
}
void CPlayerMessagesData::SetBreakText1(const QString& v)
{
    StoreChanged(this, m_sBreakText1, v, &CPlayerMessagesData::signalBreakText1Changed);
}
void CPlayerMessagesData::SetBreakText2(const QString& v)
{
    StoreChanged(this, m_sBreakText2, v, &CPlayerMessagesData::signalBreakText2Changed);
}
void CPlayerMessagesData::SetPopupMessageActive(bool v)
{
    StoreChanged(this, m_bPlayerPopupMessageActive, v, &CPlayerMessagesData::signalPopupMessageActiveChanged);
}
void CPlayerMessagesData::SetPopupMessageText(const QString& v)
{
    StoreChanged(this, m_sPlayerPopupMessageTextID, v, &CPlayerMessagesData::signalPopupMessageTextChanged);
}
void CPlayerMessagesData::SetGameRoundPhaseActive(bool v)
{
    StoreChanged(this, m_bGameRoundPhaseActive, v, &CPlayerMessagesData::signalGameRoundPhaseActiveChanged);
}
void CPlayerMessagesData::SetGameRoundPhaseText(const QString& v)
{
    StoreChanged(this, m_sGameRoundPhaseText, v, &CPlayerMessagesData::signalGameRoundPhaseTextChanged);
}
void CPlayerMessagesData::SetGameRoundPhaseTextParams(const QVariantList& v)
{
    StoreChanged(this, m_gameRoundPhaseTextParams, v, &CPlayerMessagesData::signalGameRoundPhaseTextParamsChanged);
}
