#pragma once
// The data of one header feature icon (casino, VIP, missions, loyalty, bonus,
// store, random rewards): the icon-holder QML to load and what it shows.
// Every setter stores and signals only on a change.
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

class CBaseIconData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bActive READ GetActive WRITE SetActive NOTIFY signalActiveChanged)
    Q_PROPERTY(QUrl itemURL READ GetItemURL WRITE SetItemURL NOTIFY signalItemURLChanged)
    Q_PROPERTY(int iItemID READ GetItemID WRITE SetItemID NOTIFY signalItemIDChanged)
    Q_PROPERTY(QString sItemText READ GetItemText WRITE SetItemText NOTIFY signalItemTextChanged)
    Q_PROPERTY(QVariantList itemTextParams READ GetItemTextParams WRITE SetItemTextParams NOTIFY signalItemTextParamsChanged)
    Q_PROPERTY(bool bShowNotificationsCount READ GetShowNotificationsCount WRITE SetShowNotificationsCount NOTIFY signalShowNotificationsCountChanged)
    Q_PROPERTY(QString sNotificationsCountText READ GetNotificationsCountText WRITE SetNotificationsCountText NOTIFY signalNotificationsCountTextChanged)

public:
    explicit CBaseIconData(QObject* parent = nullptr) : QObject(parent) {}

    bool GetActive() const { return m_bActive; }
    virtual void SetActive(bool active);
    QUrl GetItemURL() const { return m_ItemURL; }
    void SetItemURL(const QUrl& url);
    int GetItemID() const { return m_iItemID; }
    void SetItemID(int id);
    QString GetItemText() const { return m_sItemText; }
    void SetItemText(const QString& text);
    QVariantList GetItemTextParams() const { return m_ItemTextParams; }
    void SetItemTextParams(const QVariantList& params);
    bool GetShowNotificationsCount() const { return m_bShowNotificationsCount; }
    void SetShowNotificationsCount(bool show);
    QString GetNotificationsCountText() const { return m_sNotificationsCountText; }
    void SetNotificationsCountText(const QString& text);

signals:
    void signalActiveChanged();
    void signalItemURLChanged();
    void signalItemIDChanged();
    void signalItemTextChanged();
    void signalItemTextParamsChanged();
    void signalShowNotificationsCountChanged();
    void signalNotificationsCountTextChanged();
    // Raised by the icon's QML with the module to open.
    void signalHeaderIconClicked(int iModule);

private:
    bool m_bActive = false;
    QUrl m_ItemURL{QString()};
    int m_iItemID = -1;
    QString m_sItemText;
    QVariantList m_ItemTextParams;
    bool m_bShowNotificationsCount = false;
    QString m_sNotificationsCountText;
};

// The icon-holder QML of a feature module in the lobby or the table header;
// empty for a module that has none there.
QUrl GetIconURL(int module, bool tableHeader);
