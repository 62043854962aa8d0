#pragma once
// A numeric betting keypad as a list model: digits, the cents separator of
// the styles record, 0 and a back key. QML reports presses through
// signalMobileKeyboardClicked.
#include <QObject>
#include <QString>
#include <QUrl>

#include "lobby/SharedQml/TPokerListModel.h"

class CKeyboardItem
{
public:
    const QString& GetText() const { return m_sText; }
    void SetText(const QString& text) { m_sText = text; }
    const QUrl& GetImageUrl() const { return m_ImageUrl; }
    void SetImageUrl(const QUrl& url) { m_ImageUrl = url; }
    bool GetCustomImage() const { return m_bCustomImage; }
    void SetCustomImage(bool custom) { m_bCustomImage = custom; }
    bool GetAdd() const { return m_bAdd; }
    void SetAdd(bool add) { m_bAdd = add; }
    bool GetEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }

private:
    QString m_sText;
    QUrl m_ImageUrl;
    bool m_bCustomImage = false;
    bool m_bAdd = true;
    bool m_bEnabled = true;
};

class CKeyboardDataModel : public TPokerListModel<CKeyboardItem>
{
    Q_OBJECT
public:
    enum ERoles
    {
        TextRole = Qt::UserRole + 1, // "sText"
        ImageUrlRole,                // "uImageUrl"
        CustomImageRole,             // "bCustomImage"
        AddRole,                     // "bAdd"
        EnabledRole,                 // "bEnabled"
    };

    explicit CKeyboardDataModel(QObject* parent = nullptr) : TPokerListModel(parent) {}

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Enables or disables the first key whose text is the styles record's
    // current cents separator; that row is announced even when unchanged.
    void UpdateCentSeparatorEnabled(bool enabled);
};

class CKeyboardData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CKeyboardDataModel* keyboardModel READ GetKeyboardModel NOTIFY signalKeyboardModelChanged)

public:
    explicit CKeyboardData(QObject* parent = nullptr) : QObject(parent) {}

    CKeyboardDataModel* GetKeyboardModel() { return &m_Model; }
    void AddKeyboardItem(const QString& text, bool enabled, bool customImage, const QUrl& imageUrl, bool add);
    // Appends the twelve keys (1-9, separator, 0, back); does not clear first.
    void InitializeNativeKeyboard(bool centSeparatorEnabled);
    void UpdateCentSeparatorEnabled(bool enabled) { m_Model.UpdateCentSeparatorEnabled(enabled); }

signals:
    void signalKeyboardModelChanged();
    void signalMobileKeyboardClicked(bool bAdd, QString sText);

private:
    CKeyboardDataModel m_Model{nullptr};
};
