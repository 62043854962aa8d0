#pragma once
// The disconnection window's data: product name, the looping progress, the
// lobby window's size, the restart offer or countdown and the message id.
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include "lobby/SharedQml/QmlProperty.h"

class CDisconnectionData : public QObject
{
    Q_OBJECT
    POKER_RW_PROPERTY(QString, sBrandName, GetBrandName, SetBrandName, signalBrandNameChanged, StoreAlways, {})
    POKER_RW_PROPERTY(double, dProgress, GetProgress, SetProgress, signalProgressChanged, StoreAlways, 0.0)
    Q_PROPERTY(QQuickItem* pParent READ GetParent NOTIFY signalParentChanged)
    POKER_RO_PROPERTY(int, iParentWidth, GetParentWidth, SetParentWidth, signalParentWidthChanged, StoreAlways, 0)
    POKER_RO_PROPERTY(int, iParentHeight, GetParentHeight, SetParentHeight, signalParentHeightChanged, StoreAlways, 0)
    POKER_RO_PROPERTY(bool, bNoInternet, GetNoInternet, SetNoInternet, signalNoInternetChanged, StoreAlways, false)
    POKER_RO_PROPERTY(bool, bAddRestart, GetAddRestart, SetAddRestart, signalAddRestartChanged, StoreChanged, false)
    Q_PROPERTY(bool bAutoRestart READ GetAutoRestart NOTIFY signalAutoRestartChanged)
    POKER_RO_PROPERTY(QString, sDisconnectionText, GetDisconnectionText, SetDisconnectionText,
                      signalDisconnectionTextChanged, StoreChanged, {})
    POKER_RO_PROPERTY(int, iAutoRestartTimeoutLeft, GetAutoRestartTimeoutLeft, SetAutoRestartTimeoutLeft,
                      signalAutoRestartTimeoutLeftChanged, StoreChanged, kAutoRestartTimeout)

public:
    // Countdown steps before an automatic restart.
    static constexpr int kAutoRestartTimeout = 5;

    explicit CDisconnectionData(QObject* parent = nullptr);

    QQuickItem* GetParent() const { return m_pParent; }
    void SetParent(QQuickItem* parent);
    bool GetAutoRestart() const { return m_bAutoRestart; }
    // Turning the automatic restart on starts its countdown from the full
    // length, so a second disconnection never restarts at once.
    void SetAutoRestart(bool autoRestart);

signals:
    void signalParentChanged();
    void signalAutoRestartChanged();
    void signalRequestRestart();

private:
    QPointer<QQuickItem> m_pParent;
    bool m_bAutoRestart = false;
};
