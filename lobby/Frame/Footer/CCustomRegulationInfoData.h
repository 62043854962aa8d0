#pragma once
// The operator's regulation texts and logos in the lobby footer: eleven text
// links, fifteen logo links and a twelfth info link, each shown once the
// server's URL list gives its URL id a URL.
#include <QObject>
#include <QString>
#include <QUrl>

#include <map>
#include <string>

#include "lobby/SharedQml/QmlProperty.h"
#include "lobby/SharedQml/TPokerListModel.h"

class CCustomRegulationFooterItem
{
public:
    bool GetVisible() const { return m_bVisible; }
    void SetVisible(bool visible) { m_bVisible = visible; }
    const QString& GetTextID() const { return m_sTextID; }
    void SetTextID(const QString& id) { m_sTextID = id; }
    const std::string& GetURLID() const { return m_sURLID; }
    void SetURLID(const std::string& id) { m_sURLID = id; }
    const QString& GetURL() const { return m_sURL; }
    void SetURL(const QString& url) { m_sURL = url; }
    bool GetSeparatorVisible() const { return m_bSeparatorVisible; }
    void SetSeparatorVisible(bool visible) { m_bSeparatorVisible = visible; }
    const QUrl& GetImageURL() const { return m_ImageURL; }
    void SetImageURL(const QUrl& url) { m_ImageURL = url; }
    bool GetHTCMDKeyUrls() const { return m_bHTCMDKeyUrl; }
    void SetHTCMDKeyUrls(bool htcmd) { m_bHTCMDKeyUrl = htcmd; }
    bool GetEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }

    bool operator==(const CCustomRegulationFooterItem& other) const = default;

private:
    bool m_bVisible = false;
    QString m_sTextID;
    std::string m_sURLID;
    QString m_sURL;
    bool m_bSeparatorVisible = false;
    QUrl m_ImageURL;
    bool m_bHTCMDKeyUrl = false;
    bool m_bEnabled = true;
};

class CCustomRegulationFooterModel : public TPokerListModel<CCustomRegulationFooterItem>
{
    Q_OBJECT
public:
    enum ERoles
    {
        VisibleRole = Qt::UserRole + 1,
        TextIDRole,
        URLRole,
        SeparatorVisibleRole,
        ImageURLRole,
        HTCMDKeyUrlRole,
        EnabledRole,
    };

    explicit CCustomRegulationFooterModel(QObject* parent = nullptr) : TPokerListModel(parent) {}

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Each full URL list decides every row: a row whose id has a URL is
    // shown with it, any other row is hidden; a separator follows a shown row
    // whose next row is shown too. Rows that change emit dataChanged.
    void UpdateUrls(const std::map<std::string, std::string>& urls);
    bool HasVisibleRegulationItem() const;
};

class CCustomRegulationInfoData : public QObject
{
    Q_OBJECT
    POKER_RW_PROPERTY(bool, bActive, GetActive, SetActive, signalActiveChanged, StoreChanged, false)
    Q_PROPERTY(QString sURL12 READ GetURL12 WRITE SetURL12 NOTIFY signalURL12Changed)
    POKER_RO_PROPERTY(bool, bCustomText9Visible, GetCustomText9Visible, SetCustomText9Visible,
                      signalCustomText9VisibleChanged, StoreChanged, false)
    Q_PROPERTY(CCustomRegulationFooterModel* customRegulationFooterTextModel READ GetCustomRegulationFooterTextModel
                   NOTIFY signalCustomRegulationFooterTextModelChanged)
    Q_PROPERTY(CCustomRegulationFooterModel* customRegulationFooterIconModel READ GetCustomRegulationFooterIconModel
                   NOTIFY signalCustomRegulationFooterIconModelChanged)
    POKER_RW_PROPERTY(bool, bTextModelActive, GetTextModelActive, SetTextModelActive, signalTextModelActiveChanged,
                      StoreChanged, false)
    POKER_RO_PROPERTY(bool, bCustomRegulationContainerEnabled, GetCustomRegulationContainerEnabled,
                      SetCustomRegulationContainerEnabled, signalCustomRegulationContainerEnabledChanged,
                      StoreChanged, false)
    POKER_RO_PROPERTY(bool, bDynamicCustomRegulationFooterActive, GetDynamicCustomRegulationFooterActive,
                      SetDynamicCustomRegulationFooterActive, signalDynamicCustomRegulationFooterActiveChanged,
                      StoreChanged, false)

public:
    explicit CCustomRegulationInfoData(QObject* parent = nullptr);

    const QString& GetURL12() const { return m_sURL12; }
    // An empty text changes nothing; any other emits, equal or not.
    void SetURL12(const QString& url);
    CCustomRegulationFooterModel* GetCustomRegulationFooterTextModel() { return &m_TextModel; }
    CCustomRegulationFooterModel* GetCustomRegulationFooterIconModel() { return &m_IconModel; }

    void SetRegulationURLs(const std::map<std::string, std::string>& urls);

signals:
    void signalURL12Changed();
    void signalCustomRegulationFooterTextModelChanged();
    void signalCustomRegulationFooterIconModelChanged();
    void signalLinkClicked(QString sLink);

private:
    QString m_sURL12;
    bool m_bURL12Received = false;
    CCustomRegulationFooterModel m_TextModel{nullptr};
    CCustomRegulationFooterModel m_IconModel{nullptr};
};
