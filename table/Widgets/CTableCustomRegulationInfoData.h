#pragma once
// Up to three custom regulation links at the table; a link shows once the
// table's regulation URL map gives it an address, and then stays shown with
// its last address. GUI thread only.
#include <QObject>
#include <QString>

#include <map>
#include <string>

#include "lobby/SharedQml/TPokerListModel.h"

class CTableCustomRegulationItem
{
public:
    bool GetVisible() const { return m_bVisible; }
    void SetVisible(bool v) { m_bVisible = v; }
    const QString& GetTextID() const { return m_sTextID; }
    void SetTextID(const QString& v) { m_sTextID = v; }
    const std::string& GetURLID() const { return m_sURLID; }
    void SetURLID(const std::string& v) { m_sURLID = v; }
    const QString& GetURL() const { return m_sURL; }
    void SetURL(const QString& v) { m_sURL = v; }

private:
    bool m_bVisible = false;
    QString m_sTextID;
    std::string m_sURLID;
    QString m_sURL;
};

class CTableCustomRegulationModel : public TPokerListModel<CTableCustomRegulationItem>
{
    Q_OBJECT

public:
    enum ERoles
    {
        VisibleRole = Qt::UserRole + 1,
        TextIDRole,
        URLRole,
    };

    explicit CTableCustomRegulationModel(QObject* parent = nullptr) : TPokerListModel(parent) {}

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Only web addresses (http or https) are taken: the page opens in the
    // system browser.
    void UpdateUrls(const std::map<std::string, std::string>& urls);
    bool HasVisibleRegulationItem() const;
};

class CTableCustomRegulationInfoData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bActive READ GetActive WRITE SetActive NOTIFY signalActiveChanged)
    Q_PROPERTY(CTableCustomRegulationModel* customRegulationTextModel READ GetCustomRegulationTextModel NOTIFY signalCustomRegulationTextModelChanged)

public:
    static constexpr int kLinks = 3;

    explicit CTableCustomRegulationInfoData(QObject* parent = nullptr);

    // An empty map changes nothing.
    void SetRegulationURLs(const std::map<std::string, std::string>& urls);
    bool GetActive() const { return m_bActive; }
    void SetActive(bool v);
    CTableCustomRegulationModel* GetCustomRegulationTextModel() { return &m_Model; }

signals:
    void signalActiveChanged();
    void signalCustomRegulationTextModelChanged();
    void signalLinkClicked(QString sLink);

private:
    CTableCustomRegulationModel m_Model;
    bool m_bActive = false;
};
