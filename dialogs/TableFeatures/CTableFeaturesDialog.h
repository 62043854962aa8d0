#pragma once
// The table features pop-up (type 2100): what run it twice and all-in
// cash-out are, shown once after the first buy-in at a table offering them.
#include "dialogs/DialogFramework/CPokerWidgetDialog.h"
#include "dialogs/DialogFramework/CPokerWidgetDialogGui.h"

#include <QObject>
#include <QPointer>
#include <QString>

class CTableFeaturesDialogData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bRITActive READ GetRITActive NOTIFY signalRITActiveChanged)
    Q_PROPERTY(bool bAICTActive READ GetAICTActive NOTIFY signalAICTActiveChanged)
    Q_PROPERTY(QString sRITSettingsNode READ GetRITSettingsNode NOTIFY signalRITSettingsNodeChanged)
    Q_PROPERTY(QString sAICTSettingsNode READ GetAICTSettingsNode NOTIFY signalAICTSettingsNodeChanged)
    Q_PROPERTY(bool bHasCashoutFee READ GetHasCashoutFee NOTIFY signalHasCashoutFeeChanged)

public:
    explicit CTableFeaturesDialogData(QObject* parent = nullptr) : QObject(parent) {}

    bool GetRITActive() const { return m_bRITActive; }
    void SetRITActive(bool value) { Store(m_bRITActive, value, &CTableFeaturesDialogData::signalRITActiveChanged); }
    bool GetAICTActive() const { return m_bAICTActive; }
    void SetAICTActive(bool value) { Store(m_bAICTActive, value, &CTableFeaturesDialogData::signalAICTActiveChanged); }
    QString GetRITSettingsNode() const { return m_sRITSettingsNode; }
    void SetRITSettingsNode(const QString& value)
    {
        Store(m_sRITSettingsNode, value, &CTableFeaturesDialogData::signalRITSettingsNodeChanged);
    }
    QString GetAICTSettingsNode() const { return m_sAICTSettingsNode; }
    void SetAICTSettingsNode(const QString& value)
    {
        Store(m_sAICTSettingsNode, value, &CTableFeaturesDialogData::signalAICTSettingsNodeChanged);
    }
    bool GetHasCashoutFee() const { return m_bHasCashoutFee; }
    void SetHasCashoutFee(bool value) { Store(m_bHasCashoutFee, value, &CTableFeaturesDialogData::signalHasCashoutFeeChanged); }

signals:
    void signalRITActiveChanged();
    void signalAICTActiveChanged();
    void signalRITSettingsNodeChanged();
    void signalAICTSettingsNodeChanged();
    void signalHasCashoutFeeChanged();
    void signalLinkActivated(QString sLink);

private:
    template <class T>
    void Store(T& field, const T& value, void (CTableFeaturesDialogData::*changed)())
    {
        if (field == value)
            return;
        field = value;
        emit(this->*changed)();
    }

    bool m_bRITActive = false;
    bool m_bAICTActive = false;
    QString m_sRITSettingsNode;
    QString m_sAICTSettingsNode;
    bool m_bHasCashoutFee = false;
};

class CTableFeaturesDialogGUI : public CPokerWidgetDialogGui
{
    Q_OBJECT
public:
    explicit CTableFeaturesDialogGUI(RIraviCommandObject* command) : CPokerWidgetDialogGui(command) {}

    CTableFeaturesDialogData* GetData() const { return m_pData; }

protected:
    void HandleCreatePokerDialogNotification(const CCreatePokerDialogNotification& request) override;
    bool SetBodyQmlUrl() override;
    void LoadBody() override;
    void SuspendDialogCommunication() override;

private:
    QPointer<CTableFeaturesDialogData> m_pData;
    bool m_bShowRIT = false;
    bool m_bShowAICT = false;
    bool m_bHasCashoutFee = false;
};

class CTableFeaturesDialog : public CPokerWidgetDialog
{
public:
    CTableFeaturesDialog(RIraviObject* parent, int dialogId, unsigned long long code)
        : CPokerWidgetDialog(parent, dialogId, code)
    {
    }

protected:
    CPokerWidgetDialogGui* MakeGui() override { return new CTableFeaturesDialogGUI(this); }
};
