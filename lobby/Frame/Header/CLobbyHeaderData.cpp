#include "lobby/Frame/Header/CLobbyHeaderData.h"

#include <QColor>

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"

CLobbyHeaderData::CLobbyHeaderData(QObject* parent) : CBaseHeaderData(parent)
{
    const PokerConfig* config = HelpersConfig();
    m_bClientVersionVisible = config->GetValueAsBool("client.version.visible", false);
    m_bRegulationIconsInHeader = !config->GetValueAsBool("regulation.icons.in.lobby.footer", false);
    m_bRegulationSessionTimerActive = config->GetValueAsBool("regulation.session.timer", false);
    m_bShowBalanceLabel = config->GetValueAsBool("show.balance.label.in.header.when.tournament.money.active", false);
    m_bShowTicketsButton = config->GetValueAsBool("lobby.header.show.tickets.button", false);
    m_bShowInboxButton = config->GetValueAsBool("lobby.header.show.inbox.button", false);
    if (m_bRegulationIconsInHeader) {
        GetCustomRegulationData()->SetLobbyActive();
        GetCustomRegulationData()->SetLobbyLogosVisible();
    }
    InitialiseAvatarDropdownModel();
    connect(this, &CLobbyHeaderData::signalScrollDelta, this, &CLobbyHeaderData::slotScrollDelta);
}

void CLobbyHeaderData::InitialiseAvatarDropdownModel()
{
    struct SRow
    {
        ELobbyHeaderAvatarMenuType id;
        const char* text;
        bool visible;
    };
    static const SRow rows[] = {{ELHAMT_MY_ACCOUNT, "btn_my_account_txt", false},
                                {ELHAMT_MY_PROFILE, "my_poker_buttons_myaccount_txt", true},
                                {ELHAMT_CHANGE_AVATAR, "change_avatar_txt", true},
                                {ELHAMT_SETTINGS, "settings_txt", true}};
    for (const SRow& row : rows) {
        CDropdownMenuItem item;
        item.SetID(row.id);
        item.SetText(QString::fromLatin1(row.text));
        item.SetVisible(row.visible);
        m_AvatarMenu.append(item);
    }
}

void CLobbyHeaderData::SetConnectedTimer(const QString& text)
{
    if (m_sConnectedTimer != text) {
        m_sConnectedTimer = text;
        emit signalConnectedTimerChanged();
    }
    GetRegulationsData()->SetConnectedTime(text);
}

void CLobbyHeaderData::SetLoyaltyCurrentLevelIndex(int index)
{
    CBaseHeaderData::SetLoyaltyCurrentLevelIndex(index);
    m_LoyaltyHeaderData.SetCurrentLevelIndex(index);
}

void CLobbyHeaderData::UpdateLoyaltyVipHeaderData(double progress, EPokerModules module)
{
    const PokerConfig* config = HelpersConfig();
    const bool redesign = config->GetValueAsBool("lobby.redesign", false);
    const char* emptyKey = redesign ? "client.header.avatar.vip.loyalty.circle.empty.color" : "mobile.ui.color.vip.disabled";
    const char* fullKey = redesign ? "client.header.avatar.vip.loyalty.circle.full.color" : "mobile.ui.color.vip";
    m_LoyaltyHeaderData.SetEmptyColor(QColor::fromString(QString::fromStdString(config->GetValue(emptyKey))));
    m_LoyaltyHeaderData.SetFullColor(QColor::fromString(QString::fromStdString(config->GetValue(fullKey))));
    m_LoyaltyHeaderData.SetProgress(progress);
    if (module == EPM_VIP) {
        m_LoyaltyHeaderData.SetImage(QUrl(redesign ? QStringLiteral("qrc:/Redesign/Header/loyalty-icon-elite")
                                                   : QStringLiteral("qrc:/Images/LobbyRedesign/Header/loyalty-icon-elite")));
    } else if (module == EPM_LOYALTY) {
        m_LoyaltyHeaderData.SetImage(QUrl(redesign ? QStringLiteral("qrc:/Redesign/Header/loyalty-icon")
                                                   : QStringLiteral("qrc:/Images/LobbyRedesign/Header/loyalty-icon")));
        m_LoyaltyHeaderData.SetLoyaltyStyleConfiguration();
    }
}

void CLobbyHeaderData::ProcessNavigationContentData(const SLobbyNavigationContentData& content)
{
    m_bVipEnabled = false;
    m_bLoyaltyEnabled = false;
    // Navigation types 7 and 9 are the VIP and loyalty entries.
    for (const SLobbyNavigationGroup& group : content.m_vecGroups) {
        for (const SLobbyNavigationContainer& item : group.m_vecContainers) {
            if (item.m_eType == 7)
                m_bVipEnabled = true;
            else if (item.m_eType == 9)
                m_bLoyaltyEnabled = true;
        }
    }
}

void CLobbyHeaderData::ShowTMInfoPopup()
{
    if (GetTournamentMoneyEnabled())
        emit signalShowTMInfoPopup();
}

CLobbyInternalHeaderData::CLobbyInternalHeaderData(QObject* parent) : QObject(parent)
{
    m_bShowBackTitle =
        HelpersConfig()->GetValueAsBool("redesign.lobby.internal.header.show.back.module.name", false);
}
