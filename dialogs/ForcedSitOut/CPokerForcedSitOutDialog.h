#pragma once
// The forced sit-out countdown (types 2150 out of chips, 2151 timed out): the
// player buys chips or comes back, leaves the table, or sits out at every
// table before the server sits them out. Every button lives in the body.
#include "dialogs/DialogFramework/CPokerWidgetDialog.h"
#include "dialogs/DialogFramework/CPokerWidgetDialogGui.h"

#include <QObject>
#include <QPointer>
#include <QString>

class CPokerForcedSitOutDialogBodyData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int iTimeOutLeft READ GetTimeOutLeft WRITE SetTimeOutLeft NOTIFY signalTimeOutLeftChanged)
    Q_PROPERTY(QString sBodyText READ GetBodyText NOTIFY signalBodyTextChanged)
    Q_PROPERTY(QString sCAButtonText READ GetCAButtonText NOTIFY signalCAButtonTextChanged)

public:
    explicit CPokerForcedSitOutDialogBodyData(QObject* parent = nullptr) : QObject(parent) {}

    int GetTimeOutLeft() const { return m_iTimeOutLeft; }
    void SetTimeOutLeft(int seconds);
    QString GetBodyText() const { return m_sBodyText; }
    // Always tells the QML, so a reload of the same text redraws it.
    void SetBodyText(const QString& text);
    QString GetCAButtonText() const { return m_sCAButtonText; }
    void SetCAButtonText(const QString& text);

signals:
    void signalTimeOutLeftChanged();
    void signalBodyTextChanged();
    void signalCAButtonTextChanged();
    void signalLeaveTableButtonClicked();
    void signalSitOutAllTablesButtonClicked();
    void signalCAButtonClicked();

private:
    int m_iTimeOutLeft = 0;
    QString m_sBodyText;
    QString m_sCAButtonText;
};

class CPokerForcedSitOutDialogQMLGUI : public CPokerWidgetDialogGui
{
    Q_OBJECT
public:
    explicit CPokerForcedSitOutDialogQMLGUI(RIraviCommandObject* command) : CPokerWidgetDialogGui(command) {}

    CPokerForcedSitOutDialogBodyData* GetBodyDataObject() const { return m_pBodyDataObject; }

private slots:
    void slotCAButtonClicked();
    void slotLeaveTableButtonClicked();
    void slotSitOutAllTablesButtonClicked();

protected:
    bool SetBodyQmlUrl() override;
    bool SetFooterQmlUrl() override { return false; }
    void LoadHeader() override;
    void LoadBody() override;
    void SuspendDialogCommunication() override;
    // The server sits the player out; the countdown only closes the window.
    void HandleDialogTimeout() override { ExitDialog(); }
    void SetTimeOutLeft(long long seconds) override;

private:
    QPointer<CPokerForcedSitOutDialogBodyData> m_pBodyDataObject;
};

class CPokerForcedSitOutDialog : public CPokerWidgetDialog
{
public:
    CPokerForcedSitOutDialog(RIraviObject* parent, int dialogId) : CPokerWidgetDialog(parent, dialogId, 0) {}

protected:
    CPokerWidgetDialogGui* MakeGui() override { return new CPokerForcedSitOutDialogQMLGUI(this); }
};
