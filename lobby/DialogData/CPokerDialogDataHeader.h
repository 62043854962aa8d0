#pragma once
// Data object of a generic dialog's header ("pokerDialogDataHeader"):
// title text id, separator and close button.
#include <QObject>
#include <QString>

class CPokerDialogDataHeader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sHeaderText READ GetHeaderText WRITE SetHeaderText NOTIFY signalHeaderTextChanged)
    Q_PROPERTY(bool bSeparatorVisible READ GetSeparatorVisible WRITE SetSeparatorVisible NOTIFY signalSeparatorVisibleChanged)
    Q_PROPERTY(bool bCloseButtonVisible READ GetCloseButtonVisible WRITE SetCloseButtonVisible NOTIFY signalCloseButtonVisibleChanged)
    Q_PROPERTY(bool bHeaderTitleVisible READ GetHeaderTitleVisible WRITE SetHeaderTitleVisible NOTIFY signalHeaderTitleVisibleChanged)

public:
    explicit CPokerDialogDataHeader(QObject* parent = nullptr);

    QString GetHeaderText() const { return m_sHeaderText; }
    void SetHeaderText(QString text);
    bool GetSeparatorVisible() const { return m_bSeparatorVisible; }
    void SetSeparatorVisible(bool visible);
    bool GetCloseButtonVisible() const { return m_bCloseButtonVisible; }
    void SetCloseButtonVisible(bool visible);
    bool GetHeaderTitleVisible() const { return m_bHeaderTitleVisible; }
    void SetHeaderTitleVisible(bool visible);

signals:
    void signalHeaderTextChanged();
    void signalSeparatorVisibleChanged();
    void signalCloseButtonVisibleChanged();
    void signalHeaderTitleVisibleChanged();
    // Raised by the header QML when its close button is pressed.
    void signalCloseButtonClicked();

private:
    QString m_sHeaderText;
    bool m_bSeparatorVisible = false;
    bool m_bCloseButtonVisible = false;
    bool m_bHeaderTitleVisible = false;
};
