#pragma once
// Visible, enabled and checked state of a generic button or check box, and
// the table's deposit button built on it. Every setter emits, changed or not.
#include <QObject>

class CCommonButtonData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bVisible READ GetVisible WRITE SetVisible NOTIFY signalVisibleChanged)
    Q_PROPERTY(bool bEnabled READ GetEnabled WRITE SetEnabled NOTIFY signalEnabledChanged)
    Q_PROPERTY(bool bChecked READ GetChecked WRITE SetChecked NOTIFY signalCheckedChanged)

public:
    explicit CCommonButtonData(QObject* parent = nullptr) : QObject(parent) {}

    bool GetVisible() const { return m_bVisible; }
    void SetVisible(bool visible)
    {
        m_bVisible = visible;
        emit signalVisibleChanged();
    }
    bool GetEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled)
    {
        m_bEnabled = enabled;
        emit signalEnabledChanged();
    }
    bool GetChecked() const { return m_bChecked; }
    void SetChecked(bool checked)
    {
        m_bChecked = checked;
        emit signalCheckedChanged();
    }

signals:
    void signalVisibleChanged();
    void signalEnabledChanged();
    void signalCheckedChanged();

private:
    bool m_bVisible = true;
    bool m_bEnabled = true;
    bool m_bChecked = false;
};

// The table's deposit button: starts hidden.
class CDepositButtonData : public CCommonButtonData
{
    Q_OBJECT
    Q_PROPERTY(bool bQDEnabled READ GetQDEnabled WRITE SetQDEnabled NOTIFY signalQDEnabledChanged)
    Q_PROPERTY(bool bIsAlert READ GetIsAlert WRITE SetIsAlert NOTIFY signalIsAlertChanged)

public:
    explicit CDepositButtonData(QObject* parent = nullptr) : CCommonButtonData(parent) { SetVisible(false); }

    bool GetQDEnabled() const { return m_bQDEnabled; }
    void SetQDEnabled(bool enabled)
    {
        m_bQDEnabled = enabled;
        emit signalQDEnabledChanged();
    }
    bool GetIsAlert() const { return m_bIsAlert; }
    void SetIsAlert(bool alert)
    {
        m_bIsAlert = alert;
        emit signalIsAlertChanged();
    }

signals:
    void signalQDEnabledChanged();
    void signalIsAlertChanged();

private:
    bool m_bQDEnabled = false;
    bool m_bIsAlert = false;
};
