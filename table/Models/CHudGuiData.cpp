#include "table/Models/CHudGuiData.h"

#include "PokerCommon/Logging/Log.h"
#include "lobby/SharedQml/StoreChanged.h"
#include "table/SidePanels/CHudDecoder.h"

namespace {

enum
{
    kHudRun = 2,
    kHudAggression = 3,
    kHudVpip = 4,
    kHudPfr = 5,
};

QColor ColorOf(const std::string& text) { return QColor(QString::fromStdString(text)); }

} // namespace

CHudGuiData::CHudGuiData(QObject* parent) : CBaseHudGuiData(parent)
{
    connect(this, &CHudGuiData::signalRunIconAnimationFinished, this, &CHudGuiData::slotRunIconAnimationFinished);
    connect(this, &CHudGuiData::signalVpipWingAnimationFinished, this, &CHudGuiData::slotVpipWingAnimationFinished);
    connect(this, &CHudGuiData::signalAggressionWingAnimationFinished, this,
            &CHudGuiData::slotAggressionWingAnimationFinished);
    connect(this, &CHudGuiData::signalShowExtendedContentClicked, this, &CHudGuiData::slotShowExtendedContentClicked);
    connect(this, &CHudGuiData::signalTooltipClosed, this, &CHudGuiData::slotTooltipClosed);
    InitializeGameTypeMenu();
}

void CHudGuiData::SetHudData(const STableHudGuiData& data)
{
    Log(64, 4, "%s, active [%s] hand needed [%d]\n", "SetHudData", data.m_bActive ? "true" : "false",
        data.m_iHandsNeeded);
    SetHudNamePlateData(data);
    if (m_bIsItMe) {
        m_OwnStatistics = data;
        SetPopupStatisticsData(m_OwnStatistics);
    }
}

bool CHudGuiData::Animating(const STableHudStatisticGuiData& statistic) const
{
    return m_bActive && m_bShowAnimation && m_bClassicHubThemeSelected && statistic.m_bCategoryChanged;
}

void CHudGuiData::SetHudNamePlateData(const STableHudGuiData& data)
{
    SetActive(data.m_bActive);
    if (!data.m_bActive) {
        SetVpipNextColor(QColor());
        SetAggressionNextColor(QColor());
        SetRunNextColor(QColor());
        SetRunNextImageUrl(QUrl());
    }
    for (const STableHudStatisticGuiData& s : data.m_vecStatistics) {
        const QColor color = ColorOf(s.m_sColor);
        const QUrl image(s.m_sImageUrl.empty() ? CHudDecoder::DecodeHudCategoryUrl(s.m_eCategory)
                                               : QString::fromStdString(s.m_sImageUrl));
        const QString wing = s.m_bNoValue ? QString::fromStdString(s.m_sShortName)
                                          : QString::fromStdString(s.m_sValue) + QLatin1Char('%');
        const bool animate = Animating(s);
        switch (s.m_eType) {
        case kHudRun:
            SetRunName(QString::fromStdString(s.m_sName));
            SetRunImageTextColor(QColor(CHudDecoder::DecodeHudRunImageTextColor(s.m_eCategory)));
            if (animate) {
                SetRunNextColor(color);
                SetRunNextImageUrl(image);
                emit signalRunCategoryChanged();
            } else {
                // A pending animation towards the same value finishes on its own.
                if (m_sRunNextColor != color)
                    SetRunColor(color);
                if (m_sRunNextImageUrl != image)
                    SetRunImageUrl(image);
            }
            break;
        case kHudAggression:
            if (animate) {
                SetAggressionNextColor(color);
                emit signalAggressionCategoryChanged();
            } else if (m_sAggressionNextColor != color) {
                SetAggressionColor(color);
            }
            SetAggressionValue(wing);
            SetAggressionLiteColor(ColorOf(s.m_sLiteColor));
            SetShowAggressionPercent(m_bServiceWingsNumbers);
            break;
        case kHudVpip:
            if (animate) {
                SetVpipNextColor(color);
                emit signalVpipCategoryChanged();
            } else if (m_sVpipNextColor != color) {
                SetVpipColor(color);
            }
            SetVpipValue(wing);
            SetVpipLiteColor(ColorOf(s.m_sLiteColor));
            SetShowVpipPercent(m_bServiceWingsNumbers);
            break;
        case kHudPfr:
            SetPFRLiteColor(ColorOf(s.m_sLiteColor));
            SetPFRValue(wing);
            break;
        default:
            break;
        }
    }
}

void CHudGuiData::SetHudLifetimeData(const std::vector<STableHudLifetimeGuiData>& records, bool updatePopup)
{
    if (!m_bIsItMe)
        CBaseHudGuiData::SetHudLifetimeData(records, updatePopup);
}

void CHudGuiData::SetIsItMe(bool v)
{
    m_bIsItMe = v;
    UpdateLabels();
}

void CHudGuiData::UpdateLabels()
{
    if (m_bIsItMe) {
        SetFooterText(m_bShowExtendedContent ? QStringLiteral("hud_show_session_statistics_txt")
                                             : QStringLiteral("hud_show_lifetime_statistics_txt"));
        SetHeaderText(QStringLiteral("hud_my_lifetime_statistics_txt"));
    } else {
        SetFooterText(m_bShowExtendedContent ? QStringLiteral("games_tab_filter_show_less_txt")
                                             : QStringLiteral("my_poker_bonus_show_more_txt"));
        SetHeaderText(QStringLiteral("hud_player_hud_display_txt"));
    }
}

void CHudGuiData::InitialiseHistoryActionRounds()
{
    m_ActionHistoryModel.clear();
    for (int round = 1; round <= 4; ++round)
        m_ActionHistoryModel.AddRound(round);
    SetShowActionHistory(true);
}

void CHudGuiData::StartEvent()
{
    m_iRoundNumber = 1;
    InitialiseHistoryActionRounds();
}

void CHudGuiData::SetPlayerAction(int code)
{
    if (SkipAction(code))
        return;
    SetShowActionHistory(true);
    m_ActionHistoryModel.AddAction(m_iRoundNumber, code);
}

void CHudGuiData::SetActionsHistory(const std::vector<SActionHistoryData>& history)
{
    InitialiseHistoryActionRounds();
    std::vector<SActionHistoryData> kept;
    for (SActionHistoryData round : history) {
        std::erase_if(round.m_vecActions, [](int code) { return SkipAction(code); });
        if (!round.m_vecActions.empty())
            kept.push_back(std::move(round));
    }
    m_ActionHistoryModel.SetActions(kept);
}

void CHudGuiData::slotVpipWingAnimationFinished()
{
    SetVpipColor(m_sVpipNextColor);
    SetVpipNextColor(QColor());
}

void CHudGuiData::slotAggressionWingAnimationFinished()
{
    SetAggressionColor(m_sAggressionNextColor);
    SetAggressionNextColor(QColor());
}

void CHudGuiData::slotRunIconAnimationFinished()
{
    SetRunColor(m_sRunNextColor);
    SetRunImageUrl(m_sRunNextImageUrl);
    SetRunNextColor(QColor());
    SetRunNextImageUrl(QUrl());
}

void CHudGuiData::SetTheme(int theme)
{
    SetClassicHubThemeSelected(theme == 0);
    if (m_sRunNextColor.isValid())
        slotRunIconAnimationFinished();
    if (m_sVpipNextColor.isValid())
        slotVpipWingAnimationFinished();
    if (m_sAggressionNextColor.isValid())
        slotAggressionWingAnimationFinished();
}

void CHudGuiData::UpdateExtendedContent()
{
    if (m_bIsItMe && !m_bShowExtendedContent)
        SetPopupStatisticsData(m_OwnStatistics);
    else
        UpdatePopupStatisticsData();
}

void CHudGuiData::slotShowExtendedContentClicked()
{
    m_bShowExtendedContent = !m_bShowExtendedContent;
    emit signalShowExtendedContentChanged();
    if (!m_bShowExtendedContent)
        SelectGameType(GetTableHudGameType());
    UpdateLabels();
    UpdateExtendedContent();
}

void CHudGuiData::slotTooltipClosed()
{
    SetShowExtendedContent(false);
    SelectGameType(GetTableHudGameType());
    UpdateLabels();
    UpdateExtendedContent();
}

void CHudGuiData::ResetData()
{
    SetActive(false);
    SetVpipColor(QColor());
    SetVpipNextColor(QColor());
    SetAggressionColor(QColor());
    SetAggressionNextColor(QColor());
    SetRunName(QString());
    SetRunColor(QColor());
    SetRunImageTextColor(QColor());
    SetRunImageUrl(QUrl());
    SetRunNextColor(QColor());
    SetRunNextImageUrl(QUrl());
    SetVpipValue(QString());
    SetAggressionValue(QString());
    SetShowActionHistory(false);
    SetShowExtendedContent(false);
    SetVpipLiteColor(QColor());
    SetAggressionLiteColor(QColor());
    SetPFRLiteColor(QColor());
    SetPFRValue(QString());
    m_ActionHistoryModel.clear();
    m_bIsItMe = false;
}

void CHudGuiData::SetActive(bool v)
{
    StoreChanged(this, m_bActive, v, &CHudGuiData::signalActiveChanged);
}
void CHudGuiData::SetVpipColor(const QColor& v)
{
    StoreChanged(this, m_sVpipColor, v, &CHudGuiData::signalVpipColorChanged);
}
void CHudGuiData::SetVpipNextColor(const QColor& v)
{
    StoreChanged(this, m_sVpipNextColor, v, &CHudGuiData::signalVpipNextColorChanged);
}
void CHudGuiData::SetAggressionColor(const QColor& v)
{
    StoreChanged(this, m_sAggressionColor, v, &CHudGuiData::signalAggressionColorChanged);
}
void CHudGuiData::SetAggressionNextColor(const QColor& v)
{
    StoreChanged(this, m_sAggressionNextColor, v, &CHudGuiData::signalAggressionNextColorChanged);
}
void CHudGuiData::SetRunName(const QString& v)
{
    StoreChanged(this, m_sRunName, v, &CHudGuiData::signalRunNameChanged);
}
void CHudGuiData::SetRunColor(const QColor& v)
{
    StoreChanged(this, m_sRunColor, v, &CHudGuiData::signalRunColorChanged);
}
void CHudGuiData::SetRunImageTextColor(const QColor& v)
{
    StoreChanged(this, m_sRunImageTextColor, v, &CHudGuiData::signalRunImageTextColorChanged);
}
void CHudGuiData::SetRunImageUrl(const QUrl& v)
{
    StoreChanged(this, m_sRunImageUrl, v, &CHudGuiData::signalRunImageUrlChanged);
}
void CHudGuiData::SetRunNextColor(const QColor& v)
{
    StoreChanged(this, m_sRunNextColor, v, &CHudGuiData::signalRunNextColorChanged);
}
void CHudGuiData::SetRunNextImageUrl(const QUrl& v)
{
    StoreChanged(this, m_sRunNextImageUrl, v, &CHudGuiData::signalRunNextImageUrlChanged);
}
void CHudGuiData::SetShowAnimation(bool v)
{
    StoreChanged(this, m_bShowAnimation, v, &CHudGuiData::signalShowAnimationChanged);
}
void CHudGuiData::SetShowHudNewFeature(bool v)
{
    StoreChanged(this, m_bShowHudNewFeature, v, &CHudGuiData::signalShowHudNewFeatureChanged);
}
void CHudGuiData::SetShowVpipPercent(bool v)
{
    StoreChanged(this, m_bShowVpipPercent, v, &CHudGuiData::signalShowVpipPercentChanged);
}
void CHudGuiData::SetShowAggressionPercent(bool v)
{
    StoreChanged(this, m_bShowAggressionPercent, v, &CHudGuiData::signalShowAggressionPercentChanged);
}
void CHudGuiData::SetShowActionHistory(bool v)
{
    StoreChanged(this, m_bShowActionHistory, v, &CHudGuiData::signalShowActionHistoryChanged);
}
void CHudGuiData::SetShowExtendedContent(bool v)
{
    StoreChanged(this, m_bShowExtendedContent, v, &CHudGuiData::signalShowExtendedContentChanged);
}
void CHudGuiData::SetVpipValue(const QString& v)
{
    StoreChanged(this, m_sVpipValue, v, &CHudGuiData::signalVpipValueChanged);
}
void CHudGuiData::SetAggressionValue(const QString& v)
{
    StoreChanged(this, m_sAggressionValue, v, &CHudGuiData::signalAggressionValueChanged);
}
void CHudGuiData::SetFooterText(const QString& v)
{
    StoreChanged(this, m_sFooterText, v, &CHudGuiData::signalFooterTextChanged);
}
void CHudGuiData::SetClassicHubThemeSelected(bool v)
{
    StoreChanged(this, m_bClassicHubThemeSelected, v, &CHudGuiData::signalClassicHubThemeSelectedChanged);
}
void CHudGuiData::SetVpipLiteColor(const QColor& v)
{
    StoreChanged(this, m_cVpipLiteColor, v, &CHudGuiData::signalVpipLiteColorChanged);
}
void CHudGuiData::SetAggressionLiteColor(const QColor& v)
{
    StoreChanged(this, m_cAggressionLiteColor, v, &CHudGuiData::signalAggressionLiteColorChanged);
}
void CHudGuiData::SetPFRLiteColor(const QColor& v)
{
    StoreChanged(this, m_cPFRLiteColor, v, &CHudGuiData::signalPFRLiteColorChanged);
}
void CHudGuiData::SetPFRValue(const QString& v)
{
    StoreChanged(this, m_sPFRValue, v, &CHudGuiData::signalPFRValueChanged);
}
