#pragma once
// The layout data of a table window laid out in landscape or portrait: the
// table-wide data plus per-orientation theme and table images, a two-line
// header, clock and version texts, the Kalvira themes, the regulator
// elements and custom regulation links. No desktop window creates it; it
// keeps the same QML contract for a window that would. GUI thread only.
#include <QString>
#include <QUrl>

#include <cstdint>
#include <map>
#include <string>

#include "lobby/Regulations/CRegulationsData.h"
#include "table/Layout/CBaseTableLayoutData.h"

class CMobileTableLayoutData : public CBaseTableLayoutData
{
    Q_OBJECT
    Q_PROPERTY(QString sHeaderTableName READ GetHeaderTableName NOTIFY signalHeaderTableNameChanged)
    Q_PROPERTY(QString sHeaderMoreInfo READ GetHeaderMoreInfo NOTIFY signalHeaderMoreInfoChanged)
    Q_PROPERTY(QString sTimeText READ GetTimeText NOTIFY signalTimeTextChanged)
    Q_PROPERTY(QString sVersionText READ GetVersionText NOTIFY signalVersionTextChanged)
    Q_PROPERTY(bool bClientVersionVisible READ GetClientVersionVisible NOTIFY signalClientVersionVisibleChanged)
    Q_PROPERTY(int iMaxPlayers READ GetMaxPlayers NOTIFY signalMaxPlayersChanged)
    Q_PROPERTY(CRegulationsData* pRegulationsData READ GetRegulationsData NOTIFY signalRegulationsDataChanged)
    Q_PROPERTY(bool bZEMRAKalvira READ GetZEMRAKalvira NOTIFY signalZEMRAKalviraChanged)
    Q_PROPERTY(bool bShowKalviraTheme READ GetShowKalviraTheme WRITE SetShowKalviraTheme NOTIFY signalShowKalviraThemeChanged)
    Q_PROPERTY(bool bCustomKalviraTheme READ GetCustomKalviraTheme WRITE SetCustomKalviraTheme NOTIFY signalCustomKalviraThemeChanged)
    Q_PROPERTY(QUrl kalviraThemeUrl READ GetKalviraThemeUrl WRITE SetKalviraThemeUrl NOTIFY signalKalviraThemeUrlChanged)
    Q_PROPERTY(QUrl landscapeKalviraThemeUrl READ GetLandscapeKalviraThemeUrl WRITE SetLandscapeKalviraThemeUrl NOTIFY signalLandscapeKalviraThemeUrlChanged)
    Q_PROPERTY(QUrl uKalviraImageUrl READ GetKalviraImageUrl NOTIFY signalKalviraImageUrlChanged)
    Q_PROPERTY(QUrl uLandscapeKalviraImageUrl READ GetLandscapeKalviraImageUrl NOTIFY signalLandscapeKalviraImageUrlChanged)
    Q_PROPERTY(CCustomRegulationData* pCustomRegulationData READ GetCustomRegulationData NOTIFY signalCustomRegulationDataChanged)
    Q_PROPERTY(QUrl uLandscapeThemeUrl READ GetLandscapeThemeUrl NOTIFY signalLandscapeThemeUrlChanged)
    Q_PROPERTY(QUrl uLandscapeImageUrl READ GetLandscapeImageUrl NOTIFY signalLandscapeImageUrlChanged)
    Q_PROPERTY(QUrl uPortraitThemeUrl READ GetPortraitThemeUrl NOTIFY signalPortraitThemeUrlChanged)
    Q_PROPERTY(QUrl uPortraitImageUrl READ GetPortraitImageUrl NOTIFY signalPortraitImageUrlChanged)
    Q_PROPERTY(QString sConnectedTime READ GetConnectedTime WRITE SetConnectedTime NOTIFY signalConnectedTimeChanged)
    Q_PROPERTY(bool bRegulationSessionTimerActive READ GetRegulationSessionTimerActive WRITE SetRegulationSessionTimerActive NOTIFY signalRegulationSessionTimerActiveChanged)
    Q_PROPERTY(bool bTableRegulationOverOvalVisible READ GetTableRegulationOverOvalVisible NOTIFY signalTableRegulationOverOvalVisibleChanged)
    Q_PROPERTY(bool bShowFinalTableTheme READ GetShowFinalTableTheme NOTIFY signalShowFinalTableThemeChanged)

public:
    explicit CMobileTableLayoutData(QObject* parent = nullptr);

    void SetRegulationType(int eRegulation, bool bTable);
    // To the custom regulation links, then the regulator elements.
    void SetRegulationURLs(const std::map<std::string, std::string>& urls);
    void SetItalianRegulationInfoTooltipText(const QString& text);

    // The header and clock texts signal on every call: QML re-reads them.
    QString GetHeaderTableName() const { return m_sHeaderTableName; }
    void SetHeaderTableName(const QString& v);
    QString GetHeaderMoreInfo() const { return m_sHeaderMoreInfo; }
    void SetHeaderMoreInfo(const QString& v);
    QString GetTimeText() const { return m_sTimeText; }
    void SetTimeText(const QString& v);
    QString GetVersionText() const { return m_sVersionText; }
    void SetVersionText(const QString& v);
    bool GetClientVersionVisible() const { return m_bClientVersionVisible; }
    // Hides the base class's store of the same name.
    int GetMaxPlayers() const { return m_iMaxPlayers; }
    void SetMaxPlayers(int v);
    CRegulationsData* GetRegulationsData() { return &m_RegulationsData; }
    bool GetZEMRAKalvira() const { return m_bZEMRAKalvira; }
    void SetZEMRAKalvira(bool v);
    bool GetShowKalviraTheme() const { return m_bShowKalviraTheme; }
    void SetShowKalviraTheme(bool v);
    bool GetCustomKalviraTheme() const { return m_bCustomKalviraTheme; }
    void SetCustomKalviraTheme(bool v);
    QUrl GetKalviraThemeUrl() const { return m_kalviraThemeUrl; }
    void SetKalviraThemeUrl(const QUrl& v);
    QUrl GetLandscapeKalviraThemeUrl() const { return m_landscapeKalviraThemeUrl; }
    void SetLandscapeKalviraThemeUrl(const QUrl& v);
    QUrl GetKalviraImageUrl() const { return m_uKalviraImageUrl; }
    void SetKalviraImageUrl(const QUrl& v);
    QUrl GetLandscapeKalviraImageUrl() const { return m_uLandscapeKalviraImageUrl; }
    void SetLandscapeKalviraImageUrl(const QUrl& v);
    CCustomRegulationData* GetCustomRegulationData() { return &m_CustomRegulationData; }
    QUrl GetLandscapeThemeUrl() const { return m_uLandscapeThemeUrl; }
    void SetLandscapeThemeUrl(const QUrl& v);
    QUrl GetLandscapeImageUrl() const { return m_uLandscapeImageUrl; }
    void SetLandscapeImageUrl(const QUrl& v);
    QUrl GetPortraitThemeUrl() const { return m_uPortraitThemeUrl; }
    void SetPortraitThemeUrl(const QUrl& v);
    QUrl GetPortraitImageUrl() const { return m_uPortraitImageUrl; }
    void SetPortraitImageUrl(const QUrl& v);
    QString GetConnectedTime() const { return m_sConnectedTime; }
    // Kept only while the regulation session timer is on.
    void SetConnectedTime(const QString& v);
    bool GetRegulationSessionTimerActive() const { return m_bRegulationSessionTimerActive; }
    void SetRegulationSessionTimerActive(bool v);
    bool GetTableRegulationOverOvalVisible() const { return m_bTableRegulationOverOvalVisible; }
    void SetTableRegulationOverOvalVisible(bool v);
    bool GetShowFinalTableTheme() const { return m_bShowFinalTableTheme; }
    void SetShowFinalTableTheme(bool v);

signals:
    void signalHeaderTableNameChanged();
    void signalHeaderMoreInfoChanged();
    void signalTimeTextChanged();
    void signalVersionTextChanged();
    void signalClientVersionVisibleChanged();
    void signalMaxPlayersChanged();
    void signalRegulationsDataChanged();
    void signalZEMRAKalviraChanged();
    void signalShowKalviraThemeChanged();
    void signalCustomKalviraThemeChanged();
    void signalKalviraThemeUrlChanged();
    void signalLandscapeKalviraThemeUrlChanged();
    void signalKalviraImageUrlChanged();
    void signalLandscapeKalviraImageUrlChanged();
    void signalCustomRegulationDataChanged();
    void signalLandscapeThemeUrlChanged();
    void signalLandscapeImageUrlChanged();
    void signalPortraitThemeUrlChanged();
    void signalPortraitImageUrlChanged();
    void signalConnectedTimeChanged();
    void signalRegulationSessionTimerActiveChanged();
    void signalTableRegulationOverOvalVisibleChanged();
    void signalShowFinalTableThemeChanged();
    // From QML.
    void signalSetMultiTablePanelActive(bool bActive);
    // Forwarded from the regulator elements.
    void signalRegulationIconClicked(QString sURL);

private:
    QUrl m_uLandscapeThemeUrl;
    QUrl m_uLandscapeImageUrl;
    QUrl m_uPortraitThemeUrl;
    QUrl m_uPortraitImageUrl;
    QString m_sHeaderTableName;
    QString m_sHeaderMoreInfo;
    QString m_sTimeText;
    QString m_sVersionText;
    bool m_bClientVersionVisible = false;
    int32_t m_iMaxPlayers = 0;
    bool m_bZEMRAKalvira = false;
    CRegulationsData m_RegulationsData;
    QUrl m_kalviraThemeUrl;
    QUrl m_landscapeKalviraThemeUrl;
    QUrl m_uKalviraImageUrl;
    QUrl m_uLandscapeKalviraImageUrl;
    bool m_bCustomKalviraTheme = false;
    bool m_bShowKalviraTheme = false;
    CCustomRegulationData m_CustomRegulationData;
    QString m_sConnectedTime;
    bool m_bRegulationSessionTimerActive = false;
    bool m_bTableRegulationOverOvalVisible = false;
    bool m_bShowFinalTableTheme = false;
};
