#include "lobby/Frame/LobbyFrameQmlTypes.h"

#include <QQmlEngine>

#include "lobby/Frame/Casino/CCasinoGamesData.h"
#include "lobby/Frame/Disconnection/CDisconnectionData.h"
#include "lobby/Frame/Footer/CLobbyFooterData.h"
#include "lobby/Frame/Header/CHeaderIcons.h"
#include "lobby/Frame/Header/CLobbyHeaderData.h"
#include "lobby/Frame/Home/CHomeData.h"
#include "lobby/Frame/JoinPlusOne/CJoinPlusOneData.h"
#include "lobby/Frame/MainMenu/CMainMenuDataModel.h"
#include "lobby/Frame/MainMenu/CMainMenuGroupsModel.h"
#include "lobby/Frame/Root/CLobbyData.h"
#include "lobby/Loyalty/CLoyaltyHeaderData.h"
#include "lobby/Navigation/CLobbyNavigationData.h"
#include "lobby/Loyalty/CLoyaltyIconData.h"

namespace {

template <typename T>
void Register(const char* name)
{
    qmlRegisterType<T>(name, 1, 0, name);
}

} // namespace

void RegisterLobbyFrameQmlTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Register<CLobbyData>("LobbyData");
    Register<CLobbyHeaderData>("LobbyHeaderData");
    Register<CLobbyFooterData>("LobbyFooterData");
    Register<CMainMenuDataModel>("MainMenuDataModel");
    Register<CBalanceTooltipDataModel>("BalanceTooltipDataModel");
    Register<CCustomRegulationInfoData>("CustomRegulationInfoData");
    Register<CIconsDataModel>("IconsDataModel");
    Register<CStoreIconData>("StoreIconData");
    Register<CMissionsIconData>("MissionsIconData");
    Register<CRandomRewardIconData>("RandomRewardIconData");
    Register<CVipIconData>("VipIconData");
    Register<CBonusIconData>("BonusIconData");
    Register<CLoyaltyIconData>("LoyaltyIconData");
    Register<CBaseIconData>("BaseIconData");
    Register<CLoyaltyHeaderData>("LoyaltyHeaderData");
    Register<CDisconnectionData>("DisconnectionData");
    Register<CLobbyInternalHeaderData>("LobbyInternalHeaderData");
    Register<CCasinoGamesData>("CasinoGamesData");
    Register<CHomeData>("HomeData");
    Register<CHomeBannerData>("HomeBannerData");
    Register<CHomeCommonButtonData>("HomeCommonButtonData");
    Register<CJackpotsDataModel>("JackpotsDataModel");
    Register<CMainMenuGroupsModel>("MainMenuGroupsModel");
    Register<CLobbyNavigationData>("LobbyNavigationData");
    Register<CJoinPlusOneData>("JoinPlusOneData");
}
