#include "lobby/Frame/Footer/CLobbyFooterData.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"

CLobbyFooterData::CLobbyFooterData(QObject* parent) : CLobbyBaseFooterData(parent)
{
    const PokerConfig* config = HelpersConfig();
    m_bSupportChatVisible = config->GetValueAsBool("dl.os_chat.show.button", false);
    m_bFooterLinkActive = config->GetValueAsBool("footerLinkVisible", false);
    m_bRegulationSessionTimerActive = config->GetValueAsBool("regulation.session.timer", false);
    m_bCustomRegulationInfoHideIcons = config->GetValueAsBool("custom.regulation.info.hide.icons", false);
    connect(&m_CustomRegulationInfoData, &CCustomRegulationInfoData::signalLinkClicked, this,
            &CLobbyFooterData::signalLinkClicked);
    if (config->GetValueAsBool("regulation.icons.in.lobby.footer", false)) {
        m_CustomRegulationData.SetLobbyActive();
        m_CustomRegulationData.SetLobbyLogosVisible();
    }
}

void CLobbyFooterData::SetFooterRegulationsText(const std::map<std::string, std::string>& texts)
{
    m_RegulationTextsModel.SetRegulationsTexts(texts);
    SetRegulationTextsActive(!texts.empty());
}

void CLobbyFooterData::SetSelfExclusionData(const SSelfExclusionData& data)
{
    GetRegulationsData()->SetBlockPlay(data.m_bIsBlocked);
}

void CLobbyFooterData::SetRegulationType(int type)
{
    GetRegulationsData()->SetRegulationType(type, false, false);
    if (type == -1) {
        m_CustomRegulationData.SetCustomLogo5Visible(false);
        m_CustomRegulationData.SetCustomLogo6Visible(false);
        m_CustomRegulationData.SetCustomLogo7Visible(false);
    }
}

void CLobbyFooterData::SetRegulationURLs(const std::map<std::string, std::string>& urls)
{
    m_CustomRegulationData.SetRegulationURLs(urls);
    GetRegulationsData()->SetRegulationURLs(urls);
    m_CustomRegulationInfoData.SetRegulationURLs(urls);
}
