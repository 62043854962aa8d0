#pragma once
// The regulation strip's data as far as the shared frame objects need it:
// which country's regulation is active, its holder QML, the URL map handed to
// the country objects, and the two signals the strip's QML raises. The
// settings-and-regulation screens complete the per-country contents.
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <map>
#include <string>

// The URL map of one country's regulation (icon address -> target).
class CCountryRegulationData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap regulationURLs READ GetRegulationURLs NOTIFY signalRegulationURLsChanged)

public:
    explicit CCountryRegulationData(QObject* parent = nullptr) : QObject(parent) {}
    QVariantMap GetRegulationURLs() const { return m_URLs; }
    void SetRegulationURLs(const std::map<std::string, std::string>& urls);

signals:
    void signalRegulationURLsChanged();

private:
    QVariantMap m_URLs;
};

class CItalianRegulationData : public CCountryRegulationData
{
    Q_OBJECT
    Q_PROPERTY(QString sInfoTooltipText READ GetInfoTooltipText NOTIFY signalInfoTooltipTextChanged)
    Q_PROPERTY(bool bInfoIconVisible READ GetInfoIconVisible NOTIFY signalInfoIconVisibleChanged)
    Q_PROPERTY(bool bRakeButtonVisible READ GetRakeButtonVisible NOTIFY signalRakeButtonVisibleChanged)

public:
    explicit CItalianRegulationData(QObject* parent = nullptr) : CCountryRegulationData(parent) {}
    QString GetInfoTooltipText() const { return m_sInfoTooltipText; }
    void SetInfoTooltipText(const QString& text);
    bool GetInfoIconVisible() const { return m_bInfoIconVisible; }
    void SetInfoIconVisible(bool visible);
    bool GetRakeButtonVisible() const { return m_bRakeButtonVisible; }
    void SetRakeButtonVisible(bool visible);

signals:
    void signalInfoTooltipTextChanged();
    void signalInfoIconVisibleChanged();
    void signalRakeButtonVisibleChanged();

private:
    QString m_sInfoTooltipText;
    bool m_bInfoIconVisible = false;
    bool m_bRakeButtonVisible = false;
};


class CSpainRegulationData : public CCountryRegulationData
{
    Q_OBJECT
public:
    explicit CSpainRegulationData(QObject* parent = nullptr) : CCountryRegulationData(parent) {}
};
class CFrenchRegulationData : public CCountryRegulationData
{
    Q_OBJECT
public:
    explicit CFrenchRegulationData(QObject* parent = nullptr) : CCountryRegulationData(parent) {}
};
class CConnectedRegulationData : public CCountryRegulationData
{
    Q_OBJECT
public:
    explicit CConnectedRegulationData(QObject* parent = nullptr) : CCountryRegulationData(parent) {}
};
class CUKRegulationData : public CCountryRegulationData
{
    Q_OBJECT
public:
    explicit CUKRegulationData(QObject* parent = nullptr) : CCountryRegulationData(parent) {}
};
class CCustomRegulationData : public CCountryRegulationData
{
    Q_OBJECT
public:
    explicit CCustomRegulationData(QObject* parent = nullptr) : CCountryRegulationData(parent) {}
};
class CSwedenRegulationData : public CCountryRegulationData
{
    Q_OBJECT
public:
    explicit CSwedenRegulationData(QObject* parent = nullptr) : CCountryRegulationData(parent) {}
};
class CDenmarkRegulationData : public CCountryRegulationData
{
    Q_OBJECT
public:
    explicit CDenmarkRegulationData(QObject* parent = nullptr) : CCountryRegulationData(parent) {}
};

// The regulation texts and icons of the header and footer; filled by the
// regulation screens.
class CRegulationsInfoData : public QObject
{
    Q_OBJECT
public:
    explicit CRegulationsInfoData(QObject* parent = nullptr) : QObject(parent) {}
};

class CRegulationsData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bActive READ GetActive NOTIFY signalActiveChanged)
    Q_PROPERTY(int iRegulationType READ GetRegulationType NOTIFY signalRegulationTypeChanged)
    Q_PROPERTY(bool bTableRegulations READ GetTableRegulations NOTIFY signalTableRegulationsChanged)
    Q_PROPERTY(QUrl uRegulationHolderUrl READ GetRegulationHolderUrl NOTIFY signalRegulationHolderUrlChanged)
    Q_PROPERTY(CItalianRegulationData* pItalianRegulationData READ GetItalianRegulationData CONSTANT)

public:
    // Regulation types: 0 none, 1 Italy, 2 France, 3 Spain, 4 Connected,
    // 5 Denmark, 6 Sweden, -1 UK.
    explicit CRegulationsData(QObject* parent = nullptr);

    bool GetActive() const { return m_bActive; }
    int GetRegulationType() const { return m_iRegulationType; }
    bool GetTableRegulations() const { return m_bTableRegulations; }
    const QUrl& GetRegulationHolderUrl() const { return m_RegulationHolderUrl; }
    CItalianRegulationData* GetItalianRegulationData() { return &m_Italian; }
    bool GetRedesign() const { return m_bRedesign; }

    void SetRegulationType(int type, bool tableRegulations, bool allowRedesign);
    void SetRegulationURLs(const std::map<std::string, std::string>& urls);
    void SetItalianRegulationInfoTooltipText(const QString& text) { m_Italian.SetInfoTooltipText(text); }
    void SetItalianRegulationInfoIconVisible(bool visible) { m_Italian.SetInfoIconVisible(visible); }
    void SetRakeButtonVisible(bool visible) { m_Italian.SetRakeButtonVisible(visible); }

signals:
    void signalActiveChanged();
    void signalRegulationTypeChanged();
    void signalTableRegulationsChanged();
    void signalRegulationHolderUrlChanged();
    // Raised by the regulation QML with the address behind a clicked icon.
    void signalRegulationIconClicked(QString sURL);
    void signalBlockPlayingClicked(bool bPlayerBlocked);

private:
    CCountryRegulationData* CountryData(int type);

    bool m_bActive = false;
    int m_iRegulationType = 0;
    bool m_bTableRegulations = false;
    QUrl m_RegulationHolderUrl;
    bool m_bRedesign = false;
    bool m_bMainLobbyRedesign = false;
    std::map<std::string, std::string> m_URLs;
    QTimer m_BlockPlayTimer;
    CItalianRegulationData m_Italian{nullptr};
    CSpainRegulationData m_Spain{nullptr};
    CFrenchRegulationData m_French{nullptr};
    CConnectedRegulationData m_Connected{nullptr};
    CUKRegulationData m_UK{nullptr};
    CSwedenRegulationData m_Sweden{nullptr};
    CDenmarkRegulationData m_Denmark{nullptr};
};
