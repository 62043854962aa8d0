#pragma once
// The regulation strip's data as far as the shared frame objects need it:
// which country's regulation is active, its holder QML, the URL map handed to
// the country objects, and the two signals the strip's QML raises. The
// settings-and-regulation screens complete the per-country contents.
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QStringList>
#include <QVariantList>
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
// The operator-configured regulation logos 1-7 and their links.
class CCustomRegulationData : public CCountryRegulationData
{
    Q_OBJECT
    Q_PROPERTY(bool bLobbyActive READ GetLobbyActive NOTIFY signalLobbyActiveChanged)
    Q_PROPERTY(QVariantList customLogosVisible READ GetCustomLogosVisible NOTIFY signalCustomLogosChanged)
    Q_PROPERTY(QStringList customLogoURLs READ GetCustomLogoURLs NOTIFY signalCustomLogosChanged)

public:
    static constexpr int kLogoCount = 7;

    explicit CCustomRegulationData(QObject* parent = nullptr) : CCountryRegulationData(parent) {}

    bool GetLobbyActive() const { return m_bLobbyActive; }
    QVariantList GetCustomLogosVisible() const;
    QStringList GetCustomLogoURLs() const;
    // Logo n counts from 1.
    bool GetCustomLogoVisible(int n) const { return n >= 1 && n <= kLogoCount && m_bLogoVisible[n - 1]; }
    QString GetCustomLogoURL(int n) const { return n >= 1 && n <= kLogoCount ? m_sLogoURL[n - 1] : QString(); }

    // "haveCustomLogos"; emits on every call.
    void SetLobbyActive();
    // "customLogo1Visible".."customLogo7Visible".
    void SetLobbyLogosVisible();
    void SetCustomLogoVisible(int n, bool visible);
    void SetCustomLogo5Visible(bool visible) { SetCustomLogoVisible(5, visible); }
    void SetCustomLogo6Visible(bool visible) { SetCustomLogoVisible(6, visible); }
    void SetCustomLogo7Visible(bool visible) { SetCustomLogoVisible(7, visible); }
    // Links 1-7 from "sURL1".."sURL7"; empty URLs and an empty map change nothing.
    void SetRegulationURLs(const std::map<std::string, std::string>& urls);

signals:
    void signalLobbyActiveChanged();
    void signalCustomLogosChanged();

private:
    bool m_bLobbyActive = false;
    bool m_bLogoVisible[kLogoCount] = {};
    QString m_sLogoURL[kLogoCount];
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
    Q_PROPERTY(QString sRegulationInfoText READ GetRegulationInfoText NOTIFY signalRegulationInfoTextChanged)
    Q_PROPERTY(QVariantMap regulationURLs READ GetRegulationURLs NOTIFY signalRegulationURLsChanged)

public:
    explicit CRegulationsInfoData(QObject* parent = nullptr) : QObject(parent) {}

    const QString& GetRegulationInfoText() const { return m_sInfoText; }
    void SetRegulationInfoText(const QString& text);
    const QVariantMap& GetRegulationURLs() const { return m_URLs; }
    // Entries with a URL are kept; an empty map changes nothing.
    void SetRegulationURLs(const std::map<std::string, std::string>& urls);

signals:
    void signalRegulationInfoTextChanged();
    void signalRegulationURLsChanged();

private:
    QString m_sInfoText;
    QVariantMap m_URLs;
};

class CRegulationsData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bActive READ GetActive NOTIFY signalActiveChanged)
    Q_PROPERTY(int iRegulationType READ GetRegulationType NOTIFY signalRegulationTypeChanged)
    Q_PROPERTY(bool bTableRegulations READ GetTableRegulations NOTIFY signalTableRegulationsChanged)
    Q_PROPERTY(QUrl uRegulationHolderUrl READ GetRegulationHolderUrl NOTIFY signalRegulationHolderUrlChanged)
    Q_PROPERTY(CItalianRegulationData* pItalianRegulationData READ GetItalianRegulationData CONSTANT)
    Q_PROPERTY(bool bUKLogoActive READ GetUKLogoActive NOTIFY signalUKLogoActiveChanged)
    Q_PROPERTY(QString sConnectedTime READ GetConnectedTime NOTIFY signalConnectedTimeChanged)
    Q_PROPERTY(bool bBlockPlay READ GetBlockPlay NOTIFY signalBlockPlayChanged)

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
    bool GetUKLogoActive() const { return m_bUKLogoActive; }
    // Emits on every call.
    void SetUKLogoActive(bool active);
    const QString& GetConnectedTime() const { return m_sConnectedTime; }
    // The session time shown by the regulation widgets.
    void SetConnectedTime(const QString& text);
    bool GetBlockPlay() const { return m_bBlockPlay; }
    void SetBlockPlay(bool blocked);
    void SetItalianRegulationInfoIconVisible(bool visible) { m_Italian.SetInfoIconVisible(visible); }
    void SetRakeButtonVisible(bool visible) { m_Italian.SetRakeButtonVisible(visible); }

signals:
    void signalActiveChanged();
    void signalRegulationTypeChanged();
    void signalTableRegulationsChanged();
    void signalRegulationHolderUrlChanged();
    void signalUKLogoActiveChanged();
    void signalConnectedTimeChanged();
    void signalBlockPlayChanged();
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
    bool m_bUKLogoActive = false;
    QString m_sConnectedTime;
    bool m_bBlockPlay = false;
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
