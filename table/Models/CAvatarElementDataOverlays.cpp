// The avatar's free-blind counters and the calls it hands to its overlays.
#include "table/Models/CAvatarElementData.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"

namespace {

QString FreeBlindsPart(const char* colorKey, int count, const char* image)
{
    const QString color = QString::fromStdString(HelpersConfig()->GetValue(colorKey));
    return QStringLiteral("<font color=\"%1\">%2 </font><img src=\"%3\" align=\"middle\">")
        .arg(color.toHtmlEscaped(), QString::number(count), QLatin1String(image));
}

} // namespace

void CAvatarElementData::UpdateFreeBlindsTooltipText()
{
    QString text = QStringLiteral("{ref:free_blinds_table_counters_tooltip_title_txt} ");
    const bool big = m_iCountFreeBigBlinds > 0;
    if (big)
        text += FreeBlindsPart("ui.color.free.blinds.counters.tooltip.bb", m_iCountFreeBigBlinds,
                               "qrc:/Images/tbl_freeblind_tooltip_BB");
    if (m_iCountFreeSmallBlinds > 0) {
        if (big)
            text += QStringLiteral(" {ref:and_txt} ");
        text += FreeBlindsPart("ui.color.free.blinds.counters.tooltip.sb", m_iCountFreeSmallBlinds,
                               "qrc:/Images/tbl_freeblind_tooltip_SB");
    }
    SetFreeBlindsTooltipTitle(text);
}

void CAvatarElementData::ShowPostFreeBlinds()
{
    if (m_bShowOtherAnimations)
        emit signalShowPostedFreeBlinds();
}

void CAvatarElementData::ShowNewFreeBlinds()
{
    if (m_bShowOtherAnimations)
        emit signalShowNewFreeBlinds();
}

void CAvatarElementData::FreeBlindsChanged(bool bSmallBlinds, bool bBigBlinds)
{
    if (!m_bShowOtherAnimations)
        return;
    if (bSmallBlinds)
        emit signalSmallBlindsChanged();
    if (bBigBlinds)
        emit signalBigBlindsChanged();
}

void CAvatarElementData::SetDeviceCategoryType(int eDeviceCategory)
{
    m_DeviceCategoryData.SetDeviceCategoryType(eDeviceCategory);
}
void CAvatarElementData::SetDeviceCategoryURL(const QString& url) { m_DeviceCategoryData.SetDeviceCategoryURL(url); }
void CAvatarElementData::SetPKORewardBounty(const QString& v) { m_ProgressiveKOData.SetRewardBountyAmount(v); }
void CAvatarElementData::SetCurrentProgressiveBounty(const QString& v)
{
    m_ProgressiveKOData.SetCurrentProgressiveBounty(v);
}
void CAvatarElementData::ShowLooserKO() { m_ProgressiveKOData.SetLooserKOActive(true); }
void CAvatarElementData::SetWinnerPKORewardAmount(const QString& v) { m_ProgressiveKOData.SetWinnerRewardAmount(v); }
