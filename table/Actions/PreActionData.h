#pragma once

// The pre-action check boxes' QML data objects.

#include "table/Actions/ActionButtonData.h"

class CTablePSOBButtonData : public QObject
{
    Q_OBJECT
    ACTION_DATA_PROPERTY(int, iActionId, ActionId, -1)
    ACTION_DATA_PROPERTY(QVariant, iAmount, Amount, QVariant(0))
    ACTION_DATA_PROPERTY(bool, bVisible, Visible, false)
    ACTION_DATA_PROPERTY(bool, bChecked, Checked, false)
    ACTION_DATA_PROPERTY(QString, sTextId, TextId, {})
    ACTION_DATA_PROPERTY(QString, sAmountTxt, AmountTxt, {})
    ACTION_DATA_PROPERTY(QString, sAmountInBB, AmountInBB, {})
    ACTION_DATA_PROPERTY(bool, bShowAmountInBB, ShowAmountInBB, false)
    ACTION_DATA_PROPERTY(bool, bSwitchBBDisplay, SwitchBBDisplay, false)
    // Read only for QML: only the controller marks the discard box.
    Q_PROPERTY(bool bDiscardCardsButton READ GetDiscardCardsButton NOTIFY signalDiscardCardsButtonChanged)

public:
    explicit CTablePSOBButtonData(QObject* parent = nullptr) : QObject(parent) {}
    bool GetDiscardCardsButton() const { return m_bDiscardCardsButton; }
    void SetDiscardCardsButton(bool on)
    {
        if (m_bDiscardCardsButton == on)
            return;
        m_bDiscardCardsButton = on;
        emit signalDiscardCardsButtonChanged();
    }

Q_SIGNALS:
    void signalDiscardCardsButtonChanged();
    // Emitted by the QML when the player clicks the box.
    void signalPSOBButtonPressed(CTablePSOBButtonData* pData, bool bChecked, int iAction, QVariant iAmount);

private:
    bool m_bDiscardCardsButton = false;
};

class CTableWaitForBBButtonData : public CTablePSOBButtonData
{
    Q_OBJECT
    ACTION_DATA_PROPERTY(QString, sWaitForBBText, WaitForBBText, {})

public:
    explicit CTableWaitForBBButtonData(QObject* parent = nullptr) : CTablePSOBButtonData(parent) {}

Q_SIGNALS:
    void signalWaitForBBButton(bool bChecked);
};
