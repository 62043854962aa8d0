#pragma once
// The auto top-up body's data object ("AutoTopUpDialogData"): the options the
// body shows and the requests it reports; the rules live in the controller.
#include <QObject>
#include <QString>

#include "lobby/SharedQml/CDropdownMenuDataModel.h"

class CAutoTopUpDialogData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bNoLimitSetupChecked READ GetBNoLimitSetupChecked WRITE SetBNoLimitSetupChecked NOTIFY signalNoLimitSetupCheckedChanged)
    Q_PROPERTY(bool bNoLimitTableMinChecked READ GetBNoLimitTableMinChecked WRITE SetBNoLimitTableMinChecked NOTIFY signalNoLimitTableMinCheckedChanged)
    Q_PROPERTY(bool bNoLimitTableMaxChecked READ GetBNoLimitTableMaxChecked WRITE SetBNoLimitTableMaxChecked NOTIFY signalNoLimitTableMaxCheckedChanged)
    Q_PROPERTY(bool bNoLimitInitBuyinChecked READ GetBNoLimitInitBuyinChecked WRITE SetBNoLimitInitBuyinChecked NOTIFY signalNoLimitInitBuyinCheckedChanged)
    Q_PROPERTY(bool bNoLimitCustomBBChecked READ GetBNoLimitCustomBBChecked WRITE SetBNoLimitCustomBBChecked NOTIFY signalNoLimitCustomBBCheckedChanged)
    Q_PROPERTY(bool bOutOfChipsChecked READ GetBOutOfChipsChecked WRITE SetBOutOfChipsChecked NOTIFY signalOutOfChipsCheckedChanged)
    Q_PROPERTY(bool bFallBelowStackChecked READ GetBFallBelowStackChecked WRITE SetBFallBelowStackChecked NOTIFY signalFallBelowStackCheckedChanged)
    Q_PROPERTY(bool bLessThanInitBuyinChecked READ GetBLessThanInitBuyinChecked WRITE SetBLessThanInitBuyinChecked NOTIFY signalLessThanInitBuyinCheckedChanged)
    Q_PROPERTY(bool bTaxInformationEnabled READ GetBTaxInformationEnabled WRITE SetBTaxInformationEnabled NOTIFY signalTaxInformationEnabledChanged)
    Q_PROPERTY(QString sNoLimitCustomBBText READ GetSNoLimitCustomBBText WRITE SetSNoLimitCustomBBText NOTIFY signalNoLimitCustomBBTextChanged)
    Q_PROPERTY(QString sLessThanPercentText READ GetSLessThanPercentText WRITE SetSLessThanPercentText NOTIFY signalLessThanPercentTextChanged)
    Q_PROPERTY(QString sTaxInformation READ GetSTaxInformation WRITE SetSTaxInformation NOTIFY signalTaxInformationChanged)
    Q_PROPERTY(QString sCustomBBEndText READ GetSCustomBBEndText WRITE SetSCustomBBEndText NOTIFY signalCustomBBEndTextChanged)
    Q_PROPERTY(int iNoLimitTextFieldBottom READ GetINoLimitTextFieldBottom WRITE SetINoLimitTextFieldBottom NOTIFY signalNoLimitTextFieldBottomChanged)
    Q_PROPERTY(int iNoLimitTextFieldTo READ GetINoLimitTextFieldTo WRITE SetINoLimitTextFieldTo NOTIFY signalNoLimitTextFieldToChanged)
    Q_PROPERTY(CDropdownMenuDataModel* pLessThanDropdownDataModel READ GetLessThanDropdownDataModel NOTIFY signalLessThanDropdownDataModelChanged)

public:
    explicit CAutoTopUpDialogData(QObject* parent = nullptr) : QObject(parent) {}

    bool GetBNoLimitSetupChecked() const { return m_bNoLimitSetupChecked; }
    void SetBNoLimitSetupChecked(const bool& value)
    {
        m_bNoLimitSetupChecked = value;
        emit signalNoLimitSetupCheckedChanged();
    }
    bool GetBNoLimitTableMinChecked() const { return m_bNoLimitTableMinChecked; }
    void SetBNoLimitTableMinChecked(const bool& value)
    {
        m_bNoLimitTableMinChecked = value;
        emit signalNoLimitTableMinCheckedChanged();
    }
    bool GetBNoLimitTableMaxChecked() const { return m_bNoLimitTableMaxChecked; }
    void SetBNoLimitTableMaxChecked(const bool& value)
    {
        m_bNoLimitTableMaxChecked = value;
        emit signalNoLimitTableMaxCheckedChanged();
    }
    bool GetBNoLimitInitBuyinChecked() const { return m_bNoLimitInitBuyinChecked; }
    void SetBNoLimitInitBuyinChecked(const bool& value)
    {
        m_bNoLimitInitBuyinChecked = value;
        emit signalNoLimitInitBuyinCheckedChanged();
    }
    bool GetBNoLimitCustomBBChecked() const { return m_bNoLimitCustomBBChecked; }
    void SetBNoLimitCustomBBChecked(const bool& value)
    {
        m_bNoLimitCustomBBChecked = value;
        emit signalNoLimitCustomBBCheckedChanged();
    }
    bool GetBOutOfChipsChecked() const { return m_bOutOfChipsChecked; }
    void SetBOutOfChipsChecked(const bool& value)
    {
        m_bOutOfChipsChecked = value;
        emit signalOutOfChipsCheckedChanged();
    }
    bool GetBFallBelowStackChecked() const { return m_bFallBelowStackChecked; }
    void SetBFallBelowStackChecked(const bool& value)
    {
        m_bFallBelowStackChecked = value;
        emit signalFallBelowStackCheckedChanged();
    }
    bool GetBLessThanInitBuyinChecked() const { return m_bLessThanInitBuyinChecked; }
    void SetBLessThanInitBuyinChecked(const bool& value)
    {
        m_bLessThanInitBuyinChecked = value;
        emit signalLessThanInitBuyinCheckedChanged();
    }
    bool GetBTaxInformationEnabled() const { return m_bTaxInformationEnabled; }
    void SetBTaxInformationEnabled(const bool& value)
    {
        if (m_bTaxInformationEnabled == value)
            return;
        m_bTaxInformationEnabled = value;
        emit signalTaxInformationEnabledChanged();
    }
    QString GetSNoLimitCustomBBText() const { return m_sNoLimitCustomBBText; }
    void SetSNoLimitCustomBBText(const QString& value)
    {
        if (m_sNoLimitCustomBBText == value)
            return;
        m_sNoLimitCustomBBText = value;
        emit signalNoLimitCustomBBTextChanged();
    }
    QString GetSLessThanPercentText() const { return m_sLessThanPercentText; }
    void SetSLessThanPercentText(const QString& value)
    {
        if (m_sLessThanPercentText == value)
            return;
        m_sLessThanPercentText = value;
        emit signalLessThanPercentTextChanged();
    }
    QString GetSTaxInformation() const { return m_sTaxInformation; }
    void SetSTaxInformation(const QString& value)
    {
        if (m_sTaxInformation == value)
            return;
        m_sTaxInformation = value;
        emit signalTaxInformationChanged();
    }
    QString GetSCustomBBEndText() const { return m_sCustomBBEndText; }
    void SetSCustomBBEndText(const QString& value)
    {
        if (m_sCustomBBEndText == value)
            return;
        m_sCustomBBEndText = value;
        emit signalCustomBBEndTextChanged();
    }
    int GetINoLimitTextFieldBottom() const { return m_iNoLimitTextFieldBottom; }
    void SetINoLimitTextFieldBottom(const int& value)
    {
        if (m_iNoLimitTextFieldBottom == value)
            return;
        m_iNoLimitTextFieldBottom = value;
        emit signalNoLimitTextFieldBottomChanged();
    }
    int GetINoLimitTextFieldTo() const { return m_iNoLimitTextFieldTo; }
    void SetINoLimitTextFieldTo(const int& value)
    {
        if (m_iNoLimitTextFieldTo == value)
            return;
        m_iNoLimitTextFieldTo = value;
        emit signalNoLimitTextFieldToChanged();
    }
    CDropdownMenuDataModel* GetLessThanDropdownDataModel() { return &m_LessThanModel; }
    int GetLessThanPercentId() const { return m_iLessThanPercentId; }
    // Stores the percentage and checks its item alone.
    void SetLessThanPercentId(int id)
    {
        m_iLessThanPercentId = id;
        m_LessThanModel.UpdateCheckedItemAndUnselectOthers(id);
    }
    void AddDropdownItem(long long id, const QString& text)
    {
        CDropdownMenuItem item;
        item.SetID(id);
        item.SetText(text);
        m_LessThanModel.append(item);
    }
    bool IsDropdownItemExisting(long long id) const { return m_LessThanModel.ItemExist(int(id)); }

public slots:
    // On-screen keypad: add a character, or take the last one away.
    void slotKeyboardClicked(QString sText, bool bAdd, QString sKeyboardText)
    {
        SetSNoLimitCustomBBText(bAdd ? sText + sKeyboardText : sText.left(std::max<qsizetype>(0, sText.size() - 1)));
    }

signals:
    void signalNoLimitSetupCheckedChanged();
    void signalNoLimitTableMinCheckedChanged();
    void signalNoLimitTableMaxCheckedChanged();
    void signalNoLimitInitBuyinCheckedChanged();
    void signalNoLimitCustomBBCheckedChanged();
    void signalOutOfChipsCheckedChanged();
    void signalFallBelowStackCheckedChanged();
    void signalLessThanInitBuyinCheckedChanged();
    void signalTaxInformationEnabledChanged();
    void signalNoLimitCustomBBTextChanged();
    void signalLessThanPercentTextChanged();
    void signalTaxInformationChanged();
    void signalCustomBBEndTextChanged();
    void signalNoLimitTextFieldBottomChanged();
    void signalNoLimitTextFieldToChanged();
    void signalLessThanDropdownDataModelChanged();
    void signalKeyboardDataChanged();
    // Requests of the body.
    void signalNoLimitSetupChecked(bool checked);
    void signalNoLimitTableMinClicked();
    void signalNoLimitTableMaxClicked();
    void signalNoLimitInitBuyinClicked();
    void signalNoLimitCustomBBClicked();
    void signalOutOfChipsClicked();
    void signalFallBelowStackClicked();
    void signalLessThanInitBuyinClicked();
    void signalNoLimitTextFieldEntered(QString text);
    void signalLessThanPercentClicked(QString text, int percent);
    void signalKeyboardClicked(QString sText, bool bAdd, QString sKeyboardText);

private:
    bool m_bNoLimitSetupChecked{false};
    bool m_bNoLimitTableMinChecked{false};
    bool m_bNoLimitTableMaxChecked{false};
    bool m_bNoLimitInitBuyinChecked{false};
    bool m_bNoLimitCustomBBChecked{false};
    bool m_bOutOfChipsChecked{false};
    bool m_bFallBelowStackChecked{false};
    bool m_bLessThanInitBuyinChecked{false};
    bool m_bTaxInformationEnabled{false};
    QString m_sNoLimitCustomBBText;
    QString m_sLessThanPercentText;
    QString m_sTaxInformation{QStringLiteral("+5.3%")};
    QString m_sCustomBBEndText;
    int m_iNoLimitTextFieldBottom{0};
    int m_iNoLimitTextFieldTo{0};
    CDropdownMenuDataModel m_LessThanModel;
    int m_iLessThanPercentId = 0;
};
