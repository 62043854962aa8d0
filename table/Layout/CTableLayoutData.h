#pragma once
// The layout data of a desktop table window: the table-wide data plus the
// window frame (header, favourite star, window buttons, panic and
// responsible-gaming buttons), the regulator elements and custom regulation
// links, the connected time, date and time, the table, Kalvira and
// final-table themes and the themes editor. GUI thread only.
#include <QString>
#include <QUrl>

#include <map>
#include <string>
#include <vector>

#include "lobby/Regulations/CRegulationsData.h"
#include "table/Layout/CBaseTableLayoutData.h"
#include "table/Widgets/CTableCustomRegulationInfoData.h"
#include "table/Widgets/CTableThemesEditorData.h"

class CTableLayoutData : public CBaseTableLayoutData
{
    Q_OBJECT
    Q_PROPERTY(QUrl tableThemeUrl READ GetTableThemeUrl WRITE SetTableThemeUrl NOTIFY signalTableThemeUrlChanged)
    Q_PROPERTY(QUrl uTableImageUrl READ GetTableImageUrl NOTIFY signalTableImageUrlChanged)
    Q_PROPERTY(QUrl favoriteImageUrl READ GetFavoriteImage WRITE SetFavoriteImage NOTIFY signalFavoritsImageChanged)
    Q_PROPERTY(bool bIsFavorites READ GetIsFavorites WRITE SetIsFavorites NOTIFY signalIsFavoritesChanged)
    Q_PROPERTY(bool bActive READ GetFavButtonActive WRITE SetActiveFavButton NOTIFY signalActiveFavButtonChanged)
    Q_PROPERTY(QString sHeaderText READ GetHeaderText WRITE SetHeaderText NOTIFY signalHeaderTextChanged)
    Q_PROPERTY(bool bMultiTableAlert READ GetMultiTableAlert WRITE SetMultiTableAlert NOTIFY signalMultiTableAlertChanged)
    Q_PROPERTY(bool bActivePositionerButtons READ GetActivePositionerButtons WRITE SetActivePositionerButtons NOTIFY signalActivePositionerButtonsChanged)
    Q_PROPERTY(bool bPanicButtonActive READ GetPanicButtonActive WRITE SetPanicButtonActive NOTIFY signalPanicButtonActiveChanged)
    Q_PROPERTY(bool bCustomPanicButtonActive READ GetCustomPanicButtonActive WRITE SetCustomPanicButtonActive NOTIFY signalCustomPanicButtonActiveChanged)
    Q_PROPERTY(CRegulationsData* pRegulationsData READ GetRegulationsData NOTIFY signalRegulationsDataChanged)
    Q_PROPERTY(bool bShowKalviraTheme READ GetShowKalviraTheme WRITE SetShowKalviraTheme NOTIFY signalShowKalviraThemeChanged)
    Q_PROPERTY(bool bCustomKalviraTheme READ GetCustomKalviraTheme WRITE SetCustomKalviraTheme NOTIFY signalCustomKalviraThemeChanged)
    Q_PROPERTY(QUrl kalviraThemeUrl READ GetKalviraThemeUrl WRITE SetKalviraThemeUrl NOTIFY signalKalviraThemeUrlChanged)
    Q_PROPERTY(QUrl uKalviraImageUrl READ GetKalviraImageUrl NOTIFY signalKalviraImageUrlChanged)
    Q_PROPERTY(bool bRGButtonActive READ GetRGButtonActive WRITE SetRGButtonActive NOTIFY signalRGButtonActiveChanged)
    Q_PROPERTY(QString sRGURL READ GetRGURL WRITE SetRGURL NOTIFY signalRGURLChanged)
    Q_PROPERTY(CCustomRegulationData* pCustomRegulationData READ GetCustomRegulationData NOTIFY signalCustomRegulationDataChanged)
    Q_PROPERTY(QString sConnectedTime READ GetConnectedTime WRITE SetConnectedTime NOTIFY signalConnectedTimeChanged)
    Q_PROPERTY(bool bRegulationSessionTimerActive READ GetRegulationSessionTimerActive WRITE SetRegulationSessionTimerActive NOTIFY signalRegulationSessionTimerActiveChanged)
    Q_PROPERTY(bool bDateAndTimeActive READ GetDateAndTimeActive WRITE SetDateAndTimeActive NOTIFY signalDateAndTimeActiveChanged)
    Q_PROPERTY(QString sDateAndTime READ GetDateAndTime WRITE SetDateAndTime NOTIFY signalDateAndTimeChanged)
    Q_PROPERTY(CTableCustomRegulationInfoData* pTableCustomRegulationInfoData READ GetTableCustomRegulationInfoData NOTIFY signalTableCustomRegulationInfoDataChanged)
    Q_PROPERTY(CTableThemesEditorData* tableThemesEditorData READ GetTableThemesEditorData NOTIFY signalTableThemesEditorDataChanged)
    Q_PROPERTY(bool bShowFeltsTutorialNewFeature READ GetShowFeltsTutorialNewFeature NOTIFY signalShowFeltsTutorialNewFeatureChanged)
    Q_PROPERTY(bool bFinalTableThemeActive READ GetFinalTableThemeActive NOTIFY signalFinalTableThemeActiveChanged)
    Q_PROPERTY(bool bShowFinalTableTheme READ GetShowFinalTableTheme NOTIFY signalShowFinalTableThemeChanged)
    Q_PROPERTY(bool bShowTableThemesMenuOnTable READ GetShowTableThemesMenuOnTable NOTIFY signalShowTableThemesMenuOnTableChanged)

public:
    explicit CTableLayoutData(QObject* parent = nullptr);

    void HandleUpdateFinalTableTheme(bool bShowFinalTableTheme, bool bHasFinalTableThemeEditor);
    void SetRegulationType(int eRegulation, bool bTable);
    // To the custom regulation logos, the custom regulation links, then the
    // regulator elements.
    void SetRegulationURLs(const std::map<std::string, std::string>& urls);
    void SetItalianRegulationInfoTooltipText(const QString& text);
    void SetTableThemeEditorData(const STableThemeEditorTableData& data);
    void SetUVOColors(const TUVOColors& colors);
    void SetApplyingNotChangedTheme(int eTableType, const STableThemeEditorSettingsData& settings);
    void SetTableThemeType(int eTableTheme);
    void SetUpdateToMysteryBountyTheme(bool v);
    void AddThemesForTableType(std::vector<STableTheme> themes);
    QString GetTableThemeByIndex(int row) const;
    int GetThemeTypeByIndex(int row) const;

    QUrl GetTableThemeUrl() const { return m_tableThemeUrl; }
    void SetTableThemeUrl(const QUrl& v);
    QUrl GetTableImageUrl() const { return m_uTableImageUrl; }
    void SetTableImageUrl(const QUrl& v);
    QUrl GetFavoriteImage() const { return m_favoriteImageUrl; }
    void SetFavoriteImage(const QUrl& v);
    bool GetIsFavorites() const { return m_bIsFavorites; }
    void SetIsFavorites(bool v);
    bool GetFavButtonActive() const { return m_bActive; }
    void SetActiveFavButton(bool v);
    QString GetHeaderText() const { return m_sHeaderText; }
    void SetHeaderText(const QString& v);
    bool GetMultiTableAlert() const { return m_bMultiTableAlert; }
    void SetMultiTableAlert(bool v);
    bool GetActivePositionerButtons() const { return m_bActivePositionerButtons; }
    void SetActivePositionerButtons(bool v);
    bool GetPanicButtonActive() const { return m_bPanicButtonActive; }
    void SetPanicButtonActive(bool v);
    bool GetCustomPanicButtonActive() const { return m_bCustomPanicButtonActive; }
    void SetCustomPanicButtonActive(bool v);
    CRegulationsData* GetRegulationsData() { return &m_RegulationsData; }
    bool GetShowKalviraTheme() const { return m_bShowKalviraTheme; }
    void SetShowKalviraTheme(bool v);
    bool GetCustomKalviraTheme() const { return m_bCustomKalviraTheme; }
    void SetCustomKalviraTheme(bool v);
    QUrl GetKalviraThemeUrl() const { return m_kalviraThemeUrl; }
    void SetKalviraThemeUrl(const QUrl& v);
    QUrl GetKalviraImageUrl() const { return m_uKalviraImageUrl; }
    void SetKalviraImageUrl(const QUrl& v);
    bool GetRGButtonActive() const { return m_bRGButtonActive; }
    void SetRGButtonActive(bool v);
    QString GetRGURL() const { return m_sRGURL; }
    void SetRGURL(const QString& v);
    CCustomRegulationData* GetCustomRegulationData() { return &m_CustomRegulationData; }
    QString GetConnectedTime() const { return m_sConnectedTime; }
    void SetConnectedTime(const QString& v);
    bool GetRegulationSessionTimerActive() const { return m_bRegulationSessionTimerActive; }
    void SetRegulationSessionTimerActive(bool v);
    bool GetDateAndTimeActive() const { return m_bDateAndTimeActive; }
    void SetDateAndTimeActive(bool v);
    QString GetDateAndTime() const { return m_sDateAndTime; }
    void SetDateAndTime(const QString& v);
    CTableCustomRegulationInfoData* GetTableCustomRegulationInfoData() { return &m_TableCustomRegulationInfoData; }
    CTableThemesEditorData* GetTableThemesEditorData() { return &m_TableThemesEditorData; }
    bool GetShowFeltsTutorialNewFeature() const { return m_bShowFeltsTutorialNewFeature; }
    void SetShowFeltsTutorialNewFeature(bool v);
    bool GetFinalTableThemeActive() const { return m_bFinalTableThemeActive; }
    void SetFinalTableThemeActive(bool v);
    bool GetShowFinalTableTheme() const { return m_bShowFinalTableTheme; }
    void SetShowFinalTableTheme(bool v);
    bool GetShowTableThemesMenuOnTable() const { return m_bShowTableThemesMenuOnTable; }
    void SetShowTableThemesMenuOnTable(bool v);

signals:
    void signalTableThemeUrlChanged();
    void signalTableImageUrlChanged();
    void signalFavoritsImageChanged();
    void signalIsFavoritesChanged();
    void signalActiveFavButtonChanged();
    void signalHeaderTextChanged();
    void signalMultiTableAlertChanged();
    void signalActivePositionerButtonsChanged();
    void signalPanicButtonActiveChanged();
    void signalCustomPanicButtonActiveChanged();
    void signalRegulationsDataChanged();
    void signalShowKalviraThemeChanged();
    void signalCustomKalviraThemeChanged();
    void signalKalviraThemeUrlChanged();
    void signalKalviraImageUrlChanged();
    void signalRGButtonActiveChanged();
    void signalRGURLChanged();
    void signalCustomRegulationDataChanged();
    void signalConnectedTimeChanged();
    void signalRegulationSessionTimerActiveChanged();
    void signalDateAndTimeActiveChanged();
    void signalDateAndTimeChanged();
    void signalTableCustomRegulationInfoDataChanged();
    void signalTableThemesEditorDataChanged();
    void signalShowFeltsTutorialNewFeatureChanged();
    void signalFinalTableThemeActiveChanged();
    void signalShowFinalTableThemeChanged();
    void signalShowTableThemesMenuOnTableChanged();
    // From QML.
    void signalCloseButtonClicked();
    void signalSetFavoritesToGui(bool bFavorite);
    void signalMaximizeButtonClicked();
    void signalMinimizeButtonClicked();
    void signalTileButtonClicked();
    void signalCascadeButtonClicked();
    void signalPanicButtonClicked();
    void signalRGButtonClicked(QString sURL);
    void signalResizeRelease();
    void signalDisableFeltsTutorialNewFeature();
    // Forwarded from the children.
    void signalRegulationIconClicked(QString sURL);
    void signalBlockPlayingClicked(bool bPlayerBlocked);
    void signalThemesMoreSettingsClicked(int iTableType, QString sSettingsValue);
    void signalSendTrackabilityEvent(int iSource, QVariant iValue);
    void signalThemeButtonClicked(int iIndex);

private:
    QUrl m_tableThemeUrl;
    QUrl m_uTableImageUrl;
    QUrl m_favoriteImageUrl;
    bool m_bIsFavorites = false;
    bool m_bActive = false;
    QString m_sHeaderText;
    bool m_bMultiTableAlert = false;
    bool m_bActivePositionerButtons = false;
    bool m_bPanicButtonActive = false;
    bool m_bCustomPanicButtonActive = false;
    bool m_bShowKalviraTheme = false;
    bool m_bCustomKalviraTheme = false;
    QUrl m_kalviraThemeUrl;
    QUrl m_uKalviraImageUrl;
    bool m_bRGButtonActive = false;
    QString m_sRGURL;
    QString m_sConnectedTime;
    bool m_bRegulationSessionTimerActive = false;
    bool m_bDateAndTimeActive = false;
    QString m_sDateAndTime;
    bool m_bShowFeltsTutorialNewFeature = false;
    bool m_bFinalTableThemeActive = false;
    bool m_bShowFinalTableTheme = false;
    bool m_bShowTableThemesMenuOnTable = false;
    CRegulationsData m_RegulationsData;
    CCustomRegulationData m_CustomRegulationData;
    CTableCustomRegulationInfoData m_TableCustomRegulationInfoData;
    CTableThemesEditorData m_TableThemesEditorData;
};
