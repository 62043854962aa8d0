#include "lobby/SharedQml/CGradientTimerData.h"

void CGradientTimerData::StartTimerAnimation(int total)
{
    SetTimerModel(SCountdownState::NumbersDownFrom(total));
    m_State.total = total;
    SetTimerProgress(1.0);
    SetTimerModelIndex(0);
    emit signalStartTimerAnimation();
}

void CGradientTimerData::SetTimeOutLeft(int left)
{
    m_State.left = left;
    int index = 0;
    if (m_State.IndexFor(left, index))
        SetTimerModelIndex(index);
    SetTimerProgress(m_State.ProgressFor(left));
}

void CGradientTimerData::SetTimerModel(const QStringList& model)
{
    if (m_State.model == model)
        return;
    m_State.model = model;
    emit signalTimerModelChanged();
}

void CGradientTimerData::SetTimerModelIndex(int index)
{
    if (m_State.index == index)
        return;
    m_State.index = index;
    emit signalTimerModelIndexChanged();
}

void CGradientTimerData::SetTimerProgress(double progress)
{
    m_State.progress = progress;
    emit signalTimerProgressChanged();
}
