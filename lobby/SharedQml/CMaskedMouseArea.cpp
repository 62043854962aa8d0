#include "lobby/SharedQml/CMaskedMouseArea.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlFile>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

CMaskedMouseArea::CMaskedMouseArea(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

int CMaskedMouseArea::RoundHalfAway(double value)
{
    return int(value + (value < 0 ? -0.5 : 0.5));
}

void CMaskedMouseArea::SetPressed(bool pressed)
{
    if (m_bPressed == pressed)
        return;
    m_bPressed = pressed;
    emit signalPressedChanged();
}

void CMaskedMouseArea::SetContainsMouse(bool contains)
{
    if (m_bContainsMouse == contains)
        return;
    m_bContainsMouse = contains;
    emit signalContainsMouseChanged();
}

void CMaskedMouseArea::SetMaskSource(const QUrl& source)
{
    if (m_MaskSource == source)
        return;
    m_MaskSource = source;
    m_MaskImage = QImage(QQmlFile::urlToLocalFileOrQrc(source));
    emit signalMaskSourceChanged();
}

void CMaskedMouseArea::SetAlphaThreshold(double threshold)
{
    // A NaN never equals the stored value, so it always counts as a change.
    if (m_dAlphaThreshold == threshold)
        return;
    m_dAlphaThreshold = threshold;
    emit signalAlphaThresholdChanged();
}

bool CMaskedMouseArea::contains(const QPointF& point) const
{
    if (!QRectF(0, 0, width(), height()).contains(point) || m_MaskImage.isNull())
        return false;
    const int x = RoundHalfAway(point.x());
    const int y = RoundHalfAway(point.y());
    if (x < 0 || y < 0 || x >= m_MaskImage.width() || y >= m_MaskImage.height())
        return false;
    const double scaled = m_dAlphaThreshold * 255.0;
    const int limit = std::isnan(scaled) ? 0 : int(std::clamp(std::trunc(scaled), 0.0, 255.0));
    return qAlpha(m_MaskImage.pixel(x, y)) > limit;
}

void CMaskedMouseArea::mousePressEvent(QMouseEvent* event)
{
    SetPressed(true);
    const QPointF pos = event->position();
    m_PressPoint = QPointF(RoundHalfAway(pos.x()), RoundHalfAway(pos.y()));
    emit signalPressed();
    event->accept();
}

void CMaskedMouseArea::mouseReleaseEvent(QMouseEvent* event)
{
    SetPressed(false);
    emit signalReleased();
    const int distance = QGuiApplication::styleHints()->startDragDistance();
    const QPointF pos = event->position();
    const int x = RoundHalfAway(pos.x());
    const int y = RoundHalfAway(pos.y());
    if (std::abs(x - m_PressPoint.x()) <= distance && std::abs(y - m_PressPoint.y()) <= distance)
        emit signalClicked(x, y);
}

void CMaskedMouseArea::mouseUngrabEvent()
{
    SetPressed(false);
    emit signalCanceled();
}

void CMaskedMouseArea::hoverEnterEvent(QHoverEvent*)
{
    SetContainsMouse(true);
}

void CMaskedMouseArea::hoverLeaveEvent(QHoverEvent*)
{
    SetContainsMouse(false);
}
