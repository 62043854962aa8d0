#pragma once
// The pop-up that a bonus (2101) or a token (2102) was credited: what came,
// as rich text with links into the account pages, and buttons to the bonus
// and token sections of the lobby. It closes by itself after 15 seconds.
#include "dialogs/DialogFramework/CPokerWidgetDialog.h"
#include "dialogs/DialogFramework/CPokerWidgetDialogGui.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <map>
#include <string>

class CBonusTokenDialogData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sBodyText READ GetBodyText NOTIFY signalBodyTextChanged)
    Q_PROPERTY(QVariantList bodyTextParams READ GetBodyTextParams NOTIFY signalBodyTextParamsChanged)
    Q_PROPERTY(bool bHasBonusButton READ GetHasBonusButton NOTIFY signalHasBonusButtonChanged)
    Q_PROPERTY(bool bHasTokenButton READ GetHasTokenButton NOTIFY signalHasTokenButtonChanged)

public:
    explicit CBonusTokenDialogData(QObject* parent = nullptr) : QObject(parent) {}

    QString GetBodyText() const { return m_sBodyText; }
    void SetBodyText(const QString& text)
    {
        m_sBodyText = text;
        emit signalBodyTextChanged();
    }
    QVariantList GetBodyTextParams() const { return m_bodyTextParams; }
    void SetBodyTextParams(const QVariantList& params)
    {
        m_bodyTextParams = params;
        emit signalBodyTextParamsChanged();
    }
    bool GetHasBonusButton() const { return m_bHasBonusButton; }
    void SetHasBonusButton(bool has)
    {
        m_bHasBonusButton = has;
        emit signalHasBonusButtonChanged();
    }
    bool GetHasTokenButton() const { return m_bHasTokenButton; }
    void SetHasTokenButton(bool has)
    {
        m_bHasTokenButton = has;
        emit signalHasTokenButtonChanged();
    }

signals:
    void signalBodyTextChanged();
    void signalBodyTextParamsChanged();
    void signalHasBonusButtonChanged();
    void signalHasTokenButtonChanged();
    void signalBonusButtonClicked();
    void signalTokenButtonClicked();
    void signalOKButtonClicked();
    void signalLinkActivated(QString sLink);

private:
    QString m_sBodyText;
    QVariantList m_bodyTextParams;
    bool m_bHasBonusButton = false;
    bool m_bHasTokenButton = false;
};

// Builds the pop-up's text from the server's award parameters.
class CBonusTokenPopupHelper
{
public:
    using TParams = std::map<std::string, std::string>;

    static void GetDialogTexts(const TParams& params, int kind, QString& bodyText, QVariantList& bodyTextParams);
    // key's value when present (also empty), else fallbackKey's, else empty.
    static QString FindParams(const TParams& params, const char* key, const char* fallbackKey);
    // "<n> {ref:free_blind_txt}" or "<n> {ref:free_blinds_txt}"; empty without a value.
    static QString FindFreeBlindsParam(const TParams& params, const char* key);
    // Only the links the pop-up itself writes may run.
    static bool IsOwnLink(const QString& link);
};

class CBonusTokenPopupDesktopQMLGUI : public CPokerWidgetDialogGui
{
    Q_OBJECT
public:
    static constexpr long long kTimeoutSeconds = 15;

    CBonusTokenPopupDesktopQMLGUI(int kind, RIraviCommandObject* command)
        : CPokerWidgetDialogGui(command), m_iKind(kind)
    {
    }

    CBonusTokenDialogData* GetData() const { return m_pData; }

public slots:
    void slotOKButtonClicked();
    void slotBonusButtonClicked();
    void slotTokenButtonClicked();
    void slotLinkActivated(QString link);

protected:
    void HandleCreatePokerDialogNotification(const CCreatePokerDialogNotification& request) override;
    bool SetBodyQmlUrl() override;
    void LoadBody() override;
    void SuspendDialogCommunication() override;

private:
    void Navigate(int mainModule);

    const int m_iKind;
    QPointer<CBonusTokenDialogData> m_pData;
};

class CBonusTokenPopup : public CPokerWidgetDialog
{
public:
    CBonusTokenPopup(RIraviObject* parent, int dialogId, int kind = 2022)
        : CPokerWidgetDialog(parent, dialogId, 0), m_iKind(kind)
    {
    }

    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;

protected:
    CPokerWidgetDialogGui* MakeGui() override { return new CBonusTokenPopupDesktopQMLGUI(m_iKind, this); }

private:
    const int m_iKind;
};
