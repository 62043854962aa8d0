#include "lobby/Frame/Header/CBaseHeaderData.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/Helpers/NotificationsCount.h"
#include "lobby/Frame/Header/CHeaderIcons.h"
#include "lobby/Loyalty/CLoyaltyIconData.h"

namespace {

CBalanceTooltipRowDelegate MakeRow(const QString& name, const QString& available, const QString& inPlay,
                                   const QString& total)
{
    CBalanceTooltipRowDelegate row;
    row.SetBalanceRowNameText(name);
    row.SetBalanceRowAvailableText(available);
    row.SetBalanceRowInplayText(inPlay);
    row.SetBalanceRowTotalText(total);
    return row;
}

} // namespace

CBaseHeaderData::CBaseHeaderData(QObject* parent) : CLobbyBaseHeaderData(parent)
{
    m_bShowPlayMoney = HelpersConfig()->GetValueAsBool("header.balancepopup.show.playmoney", false);
    connect(&m_RegulationsData, &CRegulationsData::signalRegulationIconClicked, this,
            &CBaseHeaderData::signalRegulationIconClicked);
    connect(&m_RegulationsData, &CRegulationsData::signalBlockPlayingClicked, this,
            &CBaseHeaderData::signalBlockPlayingClicked);
}

void CBaseHeaderData::FillInBalanceDataModel(const QString& name, const QString& available, const QString& inPlay,
                                             const QString& total)
{
    m_BalanceRows.append(MakeRow(name, available, inPlay, total));
}

void CBaseHeaderData::FillInCasinoBalanceDataModel(const QString& name, const QString& available)
{
    m_CasinoRows.append(MakeRow(name, available, QStringLiteral("tour_na_txt"), available));
}

void CBaseHeaderData::FillInFreeBlindsBalancesDataModel(const QString& name, const QString& available,
                                                        const QString& inPlay, const QString& total)
{
    m_FreeBlindsRows.append(MakeRow(name, available, inPlay, total));
}

void CBaseHeaderData::UpdateNotificationsData(int count)
{
    SetShowNotificationsCount(count > 0);
    SetNotificationsCount(count > 0 ? FormatLobbyNotificationsCount(count) : QString());
}

void CBaseHeaderData::ClearNotificationsData()
{
    SetShowNotificationsCount(false);
    SetNotificationsCount(QString());
}

void CBaseHeaderData::SetRegulationType(int type, bool tableRegulations)
{
    m_RegulationsData.SetRegulationType(type, tableRegulations, false);
}

void CBaseHeaderData::SetRegulationURLs(const std::map<std::string, std::string>& urls)
{
    m_CustomRegulationData.SetRegulationURLs(urls);
    m_RegulationsData.SetRegulationURLs(urls);
}

void CBaseHeaderData::SetUKLogoActive(bool active)
{
    if (!active)
        return;
    m_RegulationsData.SetUKLogoActive(true);
    m_CustomRegulationData.SetLobbyActive();
    const PokerConfig* config = HelpersConfig();
    m_CustomRegulationData.SetCustomLogo5Visible(config->GetValueAsBool("customLogo5Visible", false));
    m_CustomRegulationData.SetCustomLogo6Visible(config->GetValueAsBool("customLogo6Visible", false));
    m_CustomRegulationData.SetCustomLogo7Visible(config->GetValueAsBool("customLogo7Visible", false));
}

void CBaseHeaderData::SetHeaderIcons(const std::map<int, EPokerModules>& icons)
{
    for (const auto& [position, module] : icons)
        CreateHeaderIcon(module);
}

void CBaseHeaderData::CreateHeaderIcon(EPokerModules module)
{
    if (module == EPM_MISSIONS && m_bTableHeader)
        return;
    CBaseIconData* icon = nullptr;
    switch (module) {
    case EPM_CASINO_GAMES: icon = new CCasinoIconData(); icon->SetActive(true); break;
    case EPM_VIP: icon = new CVipIconData(); icon->SetActive(true); break;
    case EPM_MISSIONS: icon = new CMissionsIconData(); icon->SetActive(true); break;
    case EPM_LOYALTY: {
        auto* loyalty = new CLoyaltyIconData();
        connect(loyalty, &CLoyaltyIconData::signalShowPopup, this, &CBaseHeaderData::signalShowPopup);
        connect(loyalty, &CLoyaltyIconData::signalShowTooltip, this, &CBaseHeaderData::signalShowTooltip);
        connect(loyalty, &CLoyaltyIconData::signalLinkActivated, this, &CBaseHeaderData::signalLinkActivated);
        icon = loyalty;
        break;
    }
    case EPM_BONUS: icon = new CBonusIconData(); break;
    case EPM_STORE: icon = new CStoreIconData(); icon->SetActive(true); break;
    case EPM_RANDOM_REWARD: icon = new CRandomRewardIconData(); icon->SetActive(false); break;
    default: return;
    }
    icon->SetItemURL(GetIconURL(int(module), m_bTableHeader));
    connect(icon, &CBaseIconData::signalHeaderIconClicked, this, &CBaseHeaderData::signalHeaderIconClicked);
    icon->SetItemID(int(module));
    m_IconsModel.append(icon);
}
