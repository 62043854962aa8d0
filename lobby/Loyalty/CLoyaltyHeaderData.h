#pragma once
// The loyalty progress circle around the header avatar.
#include <QColor>
#include <QObject>
#include <QUrl>

class CLoyaltyHeaderData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double dProgress READ GetProgress NOTIFY signalProgressChanged)
    Q_PROPERTY(QUrl uImage READ GetImage NOTIFY signalImageChanged)
    Q_PROPERTY(QColor cEmptyColor READ GetEmptyColor NOTIFY signalEmptyColorChanged)
    Q_PROPERTY(QColor cFullColor READ GetFullColor NOTIFY signalFullColorChanged)

public:
    explicit CLoyaltyHeaderData(QObject* parent = nullptr) : QObject(parent) {}

    double GetProgress() const { return m_dProgress; }
    const QUrl& GetImage() const { return m_Image; }
    const QColor& GetEmptyColor() const { return m_EmptyColor; }
    const QColor& GetFullColor() const { return m_FullColor; }
    int GetCurrentLevelIndex() const { return m_iCurrentLevelIndex; }

    // Each stores and emits on every call: the circle repaints on each.
    void SetEmptyColor(const QColor& color);
    void SetFullColor(const QColor& color);
    void SetProgress(double progress);
    void SetImage(const QUrl& image);
    void SetCurrentLevelIndex(int index);
    // Without a per-level style table the look stays; QML still repaints.
    void SetLoyaltyStyleConfiguration();

signals:
    void signalProgressChanged();
    void signalImageChanged();
    void signalEmptyColorChanged();
    void signalFullColorChanged();
    void signalRequestRepaint();

private:
    double m_dProgress = 0.0;
    QUrl m_Image;
    QColor m_EmptyColor;
    QColor m_FullColor;
    int m_iCurrentLevelIndex = 0;
};
