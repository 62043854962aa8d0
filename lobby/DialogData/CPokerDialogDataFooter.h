#pragma once
// Data object of a generic dialog's footer ("pokerDialogDataFooter"): the
// separator, the button row and its model; clicks come back as button ids.
#include "lobby/DialogData/CPokerDialogButtonsModel.h"

#include <QObject>

class CPokerDialogDataFooter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bSeparatorVisible READ GetSeparatorVisible WRITE SetSeparatorVisible NOTIFY signalSeparatorVisibleChanged)
    Q_PROPERTY(bool bButtonsVisible READ GetButtonsVisible WRITE SetButtonsVisible NOTIFY signalButtonsVisibleChanged)
    Q_PROPERTY(CPokerDialogButtonsModel* buttonsModel READ GetButtonsModel NOTIFY signalButtonsModelChanged)

public:
    explicit CPokerDialogDataFooter(QObject* parent = nullptr);

    bool GetSeparatorVisible() const { return m_bSeparatorVisible; }
    void SetSeparatorVisible(bool visible);
    bool GetButtonsVisible() const { return m_bButtonsVisible; }
    // Always emits.
    void SetButtonsVisible(bool visible);
    CPokerDialogButtonsModel* GetButtonsModel() { return &m_ButtonsModel; }

    void UpdateButtonVisible(int id, bool visible) { m_ButtonsModel.UpdateButtonVisible(id, visible); }
    void UpdateButtonState(int id, bool enabled) { m_ButtonsModel.UpdateButtonState(id, enabled); }
    bool GetButtonState(int id) const { return m_ButtonsModel.GetButtonState(id); }
    void UpdateButtonText(int id, const std::string& text) { m_ButtonsModel.UpdateButtonText(id, text); }

signals:
    void signalSeparatorVisibleChanged();
    void signalButtonsVisibleChanged();
    void signalButtonsModelChanged();
    // Raised by the footer QML with the id of the pressed button.
    void signalButtonClicked(int buttonId);
    void signalSetButtonsQmlURL(QString qmlURL);

private:
    bool m_bSeparatorVisible = false;
    bool m_bButtonsVisible = false;
    CPokerDialogButtonsModel m_ButtonsModel{nullptr};
};
