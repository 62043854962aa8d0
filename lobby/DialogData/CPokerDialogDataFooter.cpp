#include "lobby/DialogData/CPokerDialogDataFooter.h"

#include "lobby/SharedQml/StoreChanged.h"

using F = CPokerDialogDataFooter;

CPokerDialogDataFooter::CPokerDialogDataFooter(QObject* parent) : QObject(parent)
{
    connect(&m_RegulationsData, &CRegulationsData::signalRegulationIconClicked, this, &F::signalRegulationIconClicked);
}

void F::SetSeparatorVisible(bool visible) { StoreChanged(this, m_bSeparatorVisible, visible, &F::signalSeparatorVisibleChanged); }
void F::SetButtonsVisible(bool visible) { StoreAlways(this, m_bButtonsVisible, visible, &F::signalButtonsVisibleChanged); }
void F::SetLeftButtonId(int id) { StoreChanged(this, m_iLeftButtonId, id, &F::signalLeftButtonIdChanged); }
void F::SetLeftButtonCallToAction(bool value) { StoreChanged(this, m_bLeftButtonCallToAction, value, &F::signalLeftButtonCallToActionChanged); }
void F::SetLeftButtonDepositAlert(bool value) { StoreChanged(this, m_bLeftButtonDepositAlert, value, &F::signalLeftButtonDepositAlertChanged); }
void F::SetLeftButtonText(QString text) { StoreChanged(this, m_sLeftButtonText, text, &F::signalLeftButtonTextChanged); }
void F::SetLeftButtonVisible(bool visible) { StoreChanged(this, m_bLeftButtonVisible, visible, &F::signalLeftButtonVisibleChanged); }
void F::SetCheckBoxVisible(bool visible) { StoreChanged(this, m_bCheckBoxVisible, visible, &F::signalCheckBoxVisibleChanged); }
void F::SetCheckBoxText(QString text) { StoreChanged(this, m_sCheckBoxText, text, &F::signalCheckBoxTextChanged); }
void F::SetCheckBoxChecked(bool checked) { StoreChanged(this, m_bCheckBoxChecked, checked, &F::signalCheckBoxCheckedChanged); }
void F::SetSingleLandscapeButton(bool value) { StoreChanged(this, m_bSingleLandscapeButton, value, &F::signalSingleLandscapeButtonChanged); }
