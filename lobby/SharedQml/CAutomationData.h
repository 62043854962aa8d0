#pragma once
// One text of automation data (identifying data for UI automation) that a
// screen attaches to its QML object. Base of the generic dialog data and of
// several table and tournament data classes.
#include <QObject>
#include <QString>

class CAutomationData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sAutomationData READ GetAutomationData WRITE SetAutomationData NOTIFY signalAutomationDataChanged)

public:
    explicit CAutomationData(QObject* parent = nullptr) : QObject(parent) {}

    QString GetAutomationData() const { return m_sAutomationData; }
    // Always emits.
    void SetAutomationData(const QString& data)
    {
        m_sAutomationData = data;
        emit signalAutomationDataChanged();
    }

signals:
    void signalAutomationDataChanged();

private:
    QString m_sAutomationData;
};
