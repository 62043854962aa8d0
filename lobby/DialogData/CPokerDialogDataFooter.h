#pragma once
// Data object of a generic dialog's footer ("pokerDialogDataFooter"): the
// separator, the button row and its model, a left button apart from the row,
// a check box and the regulation strip; clicks come back as button ids.
#include <QObject>
#include <QString>

#include <map>
#include <string>

#include "lobby/DialogData/CPokerDialogButtonsModel.h"
#include "lobby/Regulations/CRegulationsData.h"

class CPokerDialogDataFooter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bSeparatorVisible READ GetSeparatorVisible WRITE SetSeparatorVisible NOTIFY signalSeparatorVisibleChanged)
    Q_PROPERTY(bool bButtonsVisible READ GetButtonsVisible WRITE SetButtonsVisible NOTIFY signalButtonsVisibleChanged)
    Q_PROPERTY(int iLeftButtonId READ GetLeftButtonId WRITE SetLeftButtonId NOTIFY signalLeftButtonIdChanged)
    Q_PROPERTY(bool bLeftButtonCallToAction READ GetLeftButtonCallToAction WRITE SetLeftButtonCallToAction NOTIFY signalLeftButtonCallToActionChanged)
    Q_PROPERTY(bool bLeftButtonDepositAlert READ GetLeftButtonDepositAlert WRITE SetLeftButtonDepositAlert NOTIFY signalLeftButtonDepositAlertChanged)
    Q_PROPERTY(QString sLeftButtonText READ GetLeftButtonText WRITE SetLeftButtonText NOTIFY signalLeftButtonTextChanged)
    Q_PROPERTY(bool bLeftButtonVisible READ GetLeftButtonVisible WRITE SetLeftButtonVisible NOTIFY signalLeftButtonVisibleChanged)
    Q_PROPERTY(bool bCheckBoxVisible READ GetCheckBoxVisible WRITE SetCheckBoxVisible NOTIFY signalCheckBoxVisibleChanged)
    Q_PROPERTY(QString sCheckBoxText READ GetCheckBoxText WRITE SetCheckBoxText NOTIFY signalCheckBoxTextChanged)
    Q_PROPERTY(bool bCheckBoxChecked READ GetCheckBoxChecked WRITE SetCheckBoxChecked NOTIFY signalCheckBoxCheckedChanged)
    Q_PROPERTY(CRegulationsData* pRegulationsData READ GetRegulationsData NOTIFY signalRegulationsDataChanged)
    Q_PROPERTY(CPokerDialogButtonsModel* buttonsModel READ GetButtonsModel NOTIFY signalButtonsModelChanged)
    Q_PROPERTY(bool bSingleLandscapeButton READ GetSingleLandscapeButton WRITE SetSingleLandscapeButton NOTIFY signalSingleLandscapeButtonChanged)

public:
    explicit CPokerDialogDataFooter(QObject* parent = nullptr);

    bool GetSeparatorVisible() const { return m_bSeparatorVisible; }
    void SetSeparatorVisible(bool visible);
    bool GetButtonsVisible() const { return m_bButtonsVisible; }
    // Always emits.
    void SetButtonsVisible(bool visible);
    int GetLeftButtonId() const { return m_iLeftButtonId; }
    void SetLeftButtonId(int id);
    bool GetLeftButtonCallToAction() const { return m_bLeftButtonCallToAction; }
    void SetLeftButtonCallToAction(bool value);
    bool GetLeftButtonDepositAlert() const { return m_bLeftButtonDepositAlert; }
    void SetLeftButtonDepositAlert(bool value);
    QString GetLeftButtonText() const { return m_sLeftButtonText; }
    void SetLeftButtonText(QString text);
    bool GetLeftButtonVisible() const { return m_bLeftButtonVisible; }
    void SetLeftButtonVisible(bool visible);
    bool GetCheckBoxVisible() const { return m_bCheckBoxVisible; }
    void SetCheckBoxVisible(bool visible);
    QString GetCheckBoxText() const { return m_sCheckBoxText; }
    void SetCheckBoxText(QString text);
    bool GetCheckBoxChecked() const { return m_bCheckBoxChecked; }
    void SetCheckBoxChecked(bool checked);
    bool GetSingleLandscapeButton() const { return m_bSingleLandscapeButton; }
    void SetSingleLandscapeButton(bool value);
    CPokerDialogButtonsModel* GetButtonsModel() { return &m_ButtonsModel; }
    CRegulationsData* GetRegulationsData() { return &m_RegulationsData; }

    void UpdateButtonVisible(int id, bool visible) { m_ButtonsModel.UpdateButtonVisible(id, visible); }
    void UpdateButtonState(int id, bool enabled) { m_ButtonsModel.UpdateButtonState(id, enabled); }
    bool GetButtonState(int id) const { return m_ButtonsModel.GetButtonState(id); }
    void UpdateButtonText(int id, const std::string& text) { m_ButtonsModel.UpdateButtonText(id, text); }
    void UpdateButtonBackground(int id, const QUrl& normal, const QUrl& clicked, const QUrl& hover)
    {
        m_ButtonsModel.UpdateButtonBackground(id, normal, clicked, hover);
    }
    void UpdateButtonTheme(int id, bool applyTheme, const QColor& theme)
    {
        m_ButtonsModel.UpdateButtonTheme(id, applyTheme, theme);
    }

    void SetRegulationType(int type, bool tableRegulations, bool allowRedesign)
    {
        m_RegulationsData.SetRegulationType(type, tableRegulations, allowRedesign);
    }
    void SetRegulationURLs(const std::map<std::string, std::string>& urls) { m_RegulationsData.SetRegulationURLs(urls); }
    void SetItalianRegulationInfoTooltipText(const QString& text)
    {
        m_RegulationsData.SetItalianRegulationInfoTooltipText(text);
    }
    void SetItalianRegulationInfoIconVisible(bool visible) { m_RegulationsData.SetItalianRegulationInfoIconVisible(visible); }
    void SetRakeButtonVisible(bool visible) { m_RegulationsData.SetRakeButtonVisible(visible); }

signals:
    void signalSeparatorVisibleChanged();
    void signalButtonsVisibleChanged();
    void signalButtonsModelChanged();
    void signalSingleLandscapeButtonChanged();
    void signalLeftButtonIdChanged();
    void signalLeftButtonCallToActionChanged();
    void signalLeftButtonDepositAlertChanged();
    void signalLeftButtonTextChanged();
    void signalLeftButtonVisibleChanged();
    void signalCheckBoxVisibleChanged();
    void signalCheckBoxTextChanged();
    void signalCheckBoxCheckedChanged();
    void signalRegulationsDataChanged();
    // Raised by the footer QML with the id of the pressed button.
    void signalButtonClicked(int buttonId);
    void signalActionButtonClicked(int buttonId);
    void signalCheckBoxChecked(bool checked);
    // The regulation strip's icon clicks, relayed.
    void signalRegulationIconClicked(QString sURL);
    // Tells the footer QML which component draws its buttons.
    void signalSetButtonsQmlURL(QString qmlURL);

private:
    bool m_bSeparatorVisible = false;
    bool m_bButtonsVisible = false;
    int m_iLeftButtonId = -1;
    bool m_bLeftButtonCallToAction = false;
    bool m_bLeftButtonDepositAlert = false;
    QString m_sLeftButtonText;
    bool m_bLeftButtonVisible = false;
    bool m_bCheckBoxVisible = false;
    QString m_sCheckBoxText;
    bool m_bCheckBoxChecked = false;
    bool m_bSingleLandscapeButton = false;
    CPokerDialogButtonsModel m_ButtonsModel{nullptr};
    CRegulationsData m_RegulationsData{nullptr};
};
