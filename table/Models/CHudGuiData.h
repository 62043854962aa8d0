#pragma once
// One seat's HUD: the VPIP and aggression wings and the run icon around the
// name plate (with their animated category changes), the PFR value, the
// pop-up's header, footer and extended content, and the hand's action
// history. GUI thread only.
#include <QColor>
#include <QString>
#include <QUrl>

#include <vector>

#include "notifications/TableMessages/STableRecords.h"
#include "table/Models/CHudActionHistoryModel.h"
#include "table/SidePanels/CBaseHudGuiData.h"

class CHudGuiData : public CBaseHudGuiData
{
    Q_OBJECT
    Q_PROPERTY(bool bActive READ GetActive NOTIFY signalActiveChanged)
    Q_PROPERTY(QColor sVpipColor READ GetVpipColor NOTIFY signalVpipColorChanged)
    Q_PROPERTY(QColor sVpipNextColor READ GetVpipNextColor NOTIFY signalVpipNextColorChanged)
    Q_PROPERTY(QColor sAggressionColor READ GetAggressionColor NOTIFY signalAggressionColorChanged)
    Q_PROPERTY(QColor sAggressionNextColor READ GetAggressionNextColor NOTIFY signalAggressionNextColorChanged)
    Q_PROPERTY(QString sRunName READ GetRunName NOTIFY signalRunNameChanged)
    Q_PROPERTY(QColor sRunColor READ GetRunColor NOTIFY signalRunColorChanged)
    Q_PROPERTY(QColor sRunImageTextColor READ GetRunImageTextColor NOTIFY signalRunImageTextColorChanged)
    Q_PROPERTY(QUrl sRunImageUrl READ GetRunImageUrl NOTIFY signalRunImageUrlChanged)
    Q_PROPERTY(QColor sRunNextColor READ GetRunNextColor NOTIFY signalRunNextColorChanged)
    Q_PROPERTY(QUrl sRunNextImageUrl READ GetRunNextImageUrl NOTIFY signalRunNextImageUrlChanged)
    Q_PROPERTY(bool bShowAnimation READ GetShowAnimation NOTIFY signalShowAnimationChanged)
    Q_PROPERTY(bool bShowHudNewFeature READ GetShowHudNewFeature NOTIFY signalShowHudNewFeatureChanged)
    Q_PROPERTY(bool bShowVpipPercent READ GetShowVpipPercent NOTIFY signalShowVpipPercentChanged)
    Q_PROPERTY(bool bShowAggressionPercent READ GetShowAggressionPercent NOTIFY signalShowAggressionPercentChanged)
    Q_PROPERTY(bool bShowActionHistory READ GetShowActionHistory NOTIFY signalShowActionHistoryChanged)
    Q_PROPERTY(bool bShowExtendedContent READ GetShowExtendedContent NOTIFY signalShowExtendedContentChanged)
    Q_PROPERTY(QString sVpipValue READ GetVpipValue NOTIFY signalVpipValueChanged)
    Q_PROPERTY(QString sAggressionValue READ GetAggressionValue NOTIFY signalAggressionValueChanged)
    Q_PROPERTY(QString sFooterText READ GetFooterText NOTIFY signalFooterTextChanged)
    Q_PROPERTY(bool bClassicHubThemeSelected READ GetClassicHubThemeSelected NOTIFY signalClassicHubThemeSelectedChanged)
    Q_PROPERTY(CHudActionHistoryModel* pActionHistoryModel READ GetActionHistoryModel NOTIFY signalActionHistoryModelChanged)
    Q_PROPERTY(QColor cVpipLiteColor READ GetVpipLiteColor NOTIFY signalVpipLiteColorChanged)
    Q_PROPERTY(QColor cAggressionLiteColor READ GetAggressionLiteColor NOTIFY signalAggressionLiteColorChanged)
    Q_PROPERTY(QColor cPFRLiteColor READ GetPFRLiteColor NOTIFY signalPFRLiteColorChanged)
    Q_PROPERTY(QString sPFRValue READ GetPFRValue NOTIFY signalPFRValueChanged)

public:
    explicit CHudGuiData(QObject* parent = nullptr);

    void SetHudData(const STableHudGuiData& data);
    void SetHudNamePlateData(const STableHudGuiData& data);
    // Another player's lifetime statistics; the own seat keeps its session ones.
    void SetHudLifetimeData(const std::vector<STableHudLifetimeGuiData>& records, bool updatePopup) override;
    void SetIsItMe(bool v);
    bool GetIsItMe() const { return m_bIsItMe; }
    void UpdateLabels();
    void SetRoundNumber(int v) { m_iRoundNumber = v; }
    int GetRoundNumber() const { return m_iRoundNumber; }
    void StartEvent();
    void InitialiseHistoryActionRounds();
    void SetPlayerAction(int eActionCode);
    static bool SkipAction(int eActionCode) { return eActionCode == 1 || eActionCode == 2 || eActionCode == 15; }
    void SetActionsHistory(const std::vector<SActionHistoryData>& history);
    // 0 is the classic theme; pending animations land at once.
    void SetTheme(int eHudTheme);
    void ResetData();
    void UpdateExtendedContent();
    void SetServiceEnableWingsNumbers(bool v) { m_bServiceWingsNumbers = v; }
    bool GetServiceEnableWingsNumbers() const { return m_bServiceWingsNumbers; }
    CHudActionHistoryModel* GetActionHistoryModel() { return &m_ActionHistoryModel; }

    bool GetActive() const { return m_bActive; }
    void SetActive(bool v);
    QColor GetVpipColor() const { return m_sVpipColor; }
    void SetVpipColor(const QColor& v);
    QColor GetVpipNextColor() const { return m_sVpipNextColor; }
    void SetVpipNextColor(const QColor& v);
    QColor GetAggressionColor() const { return m_sAggressionColor; }
    void SetAggressionColor(const QColor& v);
    QColor GetAggressionNextColor() const { return m_sAggressionNextColor; }
    void SetAggressionNextColor(const QColor& v);
    QString GetRunName() const { return m_sRunName; }
    void SetRunName(const QString& v);
    QColor GetRunColor() const { return m_sRunColor; }
    void SetRunColor(const QColor& v);
    QColor GetRunImageTextColor() const { return m_sRunImageTextColor; }
    void SetRunImageTextColor(const QColor& v);
    QUrl GetRunImageUrl() const { return m_sRunImageUrl; }
    void SetRunImageUrl(const QUrl& v);
    QColor GetRunNextColor() const { return m_sRunNextColor; }
    void SetRunNextColor(const QColor& v);
    QUrl GetRunNextImageUrl() const { return m_sRunNextImageUrl; }
    void SetRunNextImageUrl(const QUrl& v);
    bool GetShowAnimation() const { return m_bShowAnimation; }
    void SetShowAnimation(bool v);
    bool GetShowHudNewFeature() const { return m_bShowHudNewFeature; }
    void SetShowHudNewFeature(bool v);
    bool GetShowVpipPercent() const { return m_bShowVpipPercent; }
    void SetShowVpipPercent(bool v);
    bool GetShowAggressionPercent() const { return m_bShowAggressionPercent; }
    void SetShowAggressionPercent(bool v);
    bool GetShowActionHistory() const { return m_bShowActionHistory; }
    void SetShowActionHistory(bool v);
    bool GetShowExtendedContent() const { return m_bShowExtendedContent; }
    void SetShowExtendedContent(bool v);
    QString GetVpipValue() const { return m_sVpipValue; }
    void SetVpipValue(const QString& v);
    QString GetAggressionValue() const { return m_sAggressionValue; }
    void SetAggressionValue(const QString& v);
    QString GetFooterText() const { return m_sFooterText; }
    void SetFooterText(const QString& v);
    bool GetClassicHubThemeSelected() const { return m_bClassicHubThemeSelected; }
    void SetClassicHubThemeSelected(bool v);
    QColor GetVpipLiteColor() const { return m_cVpipLiteColor; }
    void SetVpipLiteColor(const QColor& v);
    QColor GetAggressionLiteColor() const { return m_cAggressionLiteColor; }
    void SetAggressionLiteColor(const QColor& v);
    QColor GetPFRLiteColor() const { return m_cPFRLiteColor; }
    void SetPFRLiteColor(const QColor& v);
    QString GetPFRValue() const { return m_sPFRValue; }
    void SetPFRValue(const QString& v);

signals:
    void signalActiveChanged();
    void signalVpipColorChanged();
    void signalVpipNextColorChanged();
    void signalAggressionColorChanged();
    void signalAggressionNextColorChanged();
    void signalRunNameChanged();
    void signalRunColorChanged();
    void signalRunImageTextColorChanged();
    void signalRunImageUrlChanged();
    void signalRunNextColorChanged();
    void signalRunNextImageUrlChanged();
    void signalShowAnimationChanged();
    void signalShowHudNewFeatureChanged();
    void signalShowVpipPercentChanged();
    void signalShowAggressionPercentChanged();
    void signalShowActionHistoryChanged();
    void signalShowExtendedContentChanged();
    void signalVpipValueChanged();
    void signalAggressionValueChanged();
    void signalFooterTextChanged();
    void signalClassicHubThemeSelectedChanged();
    void signalActionHistoryModelChanged();
    void signalVpipLiteColorChanged();
    void signalAggressionLiteColorChanged();
    void signalPFRLiteColorChanged();
    void signalPFRValueChanged();
    void signalVpipCategoryChanged();
    void signalAggressionCategoryChanged();
    void signalRunCategoryChanged();
    // From QML.
    void signalRunIconAnimationFinished();
    void signalVpipWingAnimationFinished();
    void signalAggressionWingAnimationFinished();
    void signalShowExtendedContentClicked();
    void signalTooltipClosed();

private slots:
    void slotRunIconAnimationFinished();
    void slotVpipWingAnimationFinished();
    void slotAggressionWingAnimationFinished();
    void slotShowExtendedContentClicked();
    void slotTooltipClosed();

private:
    bool Animating(const STableHudStatisticGuiData& statistic) const;

    bool m_bActive = false;
    QColor m_sVpipColor;
    QColor m_sVpipNextColor;
    QColor m_sAggressionColor;
    QColor m_sAggressionNextColor;
    QString m_sRunName;
    QColor m_sRunColor;
    QColor m_sRunImageTextColor;
    QUrl m_sRunImageUrl;
    QColor m_sRunNextColor;
    QUrl m_sRunNextImageUrl;
    bool m_bShowAnimation = false;
    bool m_bShowHudNewFeature = false;
    bool m_bShowVpipPercent = false;
    bool m_bShowAggressionPercent = false;
    bool m_bShowActionHistory = false;
    bool m_bShowExtendedContent = false;
    QString m_sVpipValue;
    QString m_sAggressionValue;
    QString m_sFooterText;
    bool m_bClassicHubThemeSelected = true;
    QColor m_cVpipLiteColor;
    QColor m_cAggressionLiteColor;
    QColor m_cPFRLiteColor;
    QString m_sPFRValue;
    bool m_bServiceWingsNumbers = false;
    bool m_bIsItMe = false;
    int m_iRoundNumber = 0;
    CHudActionHistoryModel m_ActionHistoryModel;
    STableHudGuiData m_OwnStatistics;
};
