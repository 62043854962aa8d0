#pragma once
// A mouse area whose clickable shape is the opaque part of a mask picture
// (one picture pixel per item unit, anchored top-left, not scaled). Without
// a mask it takes no input at all.
#include <QImage>
#include <QPointF>
#include <QQuickItem>
#include <QUrl>

class CMaskedMouseArea : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool bPressed READ GetPressed NOTIFY signalPressedChanged)
    Q_PROPERTY(bool bContainsMouse READ GetContainsMouse NOTIFY signalContainsMouseChanged)
    Q_PROPERTY(Qt::MouseButtons iAcceptedMouseButtons READ acceptedMouseButtons WRITE setAcceptedMouseButtons)
    Q_PROPERTY(QUrl uMaskSource READ GetMaskSource WRITE SetMaskSource NOTIFY signalMaskSourceChanged)
    Q_PROPERTY(double rAlphaThreshold READ GetAlphaThreshold WRITE SetAlphaThreshold NOTIFY signalAlphaThresholdChanged)

public:
    explicit CMaskedMouseArea(QQuickItem* parent = nullptr);

    bool GetPressed() const { return m_bPressed; }
    bool GetContainsMouse() const { return m_bContainsMouse; }
    const QUrl& GetMaskSource() const { return m_MaskSource; }
    double GetAlphaThreshold() const { return m_dAlphaThreshold; }

    void SetPressed(bool pressed);
    void SetContainsMouse(bool contains);
    // A new address loads the picture from its file or resource path.
    void SetMaskSource(const QUrl& source);
    void SetAlphaThreshold(double threshold);

    bool contains(const QPointF& point) const override;

signals:
    void signalPressed();
    void signalReleased();
    void signalClicked(int x, int y);
    void signalCanceled();
    void signalPressedChanged();
    void signalAcceptedMouseButtonsChanged();
    void signalMaskSourceChanged();
    void signalContainsMouseChanged();
    void signalAlphaThresholdChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    static int RoundHalfAway(double value);

    bool m_bPressed = false;
    QUrl m_MaskSource;
    QImage m_MaskImage;
    QPointF m_PressPoint;
    double m_dAlphaThreshold = 0.0;
    bool m_bContainsMouse = false;
};
