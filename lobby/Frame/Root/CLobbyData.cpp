#include "lobby/Frame/Root/CLobbyData.h"

#include <QScreen>

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"

CLobbyData::CLobbyData(QObject* parent) : CLobbyBaseData(parent)
{
    const PokerConfig* config = HelpersConfig();
    m_bShowOfflineContent = config->GetValueAsBool("lobby.show.offline.content", false);
    m_bShowNavigationLogoutButton = config->GetValueAsBool("lobby.navigation.show.logout.button", false);
    connect(&m_SwipeModel, &CLobbySwipeDataModel::signalLobbySwipeItemSetDone, this,
            &CLobbyData::signalLobbySwipeItemSetDone);
    SetBackgroundImage(GetBackgroundImageUrl(EPM_HOME));
}

QUrl CLobbyData::GetBackgroundImageUrl(EPokerModules module)
{
    static const std::map<int, const char*> names = {
        {10, "home-bg"},       {12, "poker-games"},     {13, "casino-games"}, {29, "leaderboards"},
        {111, "vip"},          {112, "missions"},       {113, "loyalty"},     {116, "inbox"},
        {117, "bonus"},        {118, "tokens"},         {119, "favorites"},   {120, "my-tournaments"},
        {121, "settings-bg"},  {129, "store"},          {131, "history"},     {138, "cashout"},
        {140, "video-tutorials"}, {141, "poker-school"}, {142, "my-profile"}, {143, "bingo"},
    };
    const auto it = names.find(int(module));
    return QUrl(QStringLiteral("qrc:/Redesign/Backgrounds/") +
                QLatin1String(it == names.end() ? "home-bg" : it->second));
}

void CLobbyData::UpdateModuleBackground(EPokerModules module)
{
    m_eCurrentModule = module;
    SetBackgroundImage(GetBackgroundImageUrl(module));
}

void CLobbyData::UpdateBackground(const QString& url, bool reset)
{
    SetBackgroundImage(reset ? GetBackgroundImageUrl(m_eCurrentModule) : QUrl(url, QUrl::TolerantMode));
}

void CLobbyData::FitDefaultSizeTo(int availableWidth, int availableHeight)
{
    if (availableWidth < GetDefaultWidth())
        SetDefaultWidth(GetMinimumWidth() >= availableWidth ? GetMinimumWidth() : availableWidth);
    if (availableHeight < GetDefaultHeight())
        SetDefaultHeight(GetMinimumHeight() >= availableHeight ? GetMinimumHeight() : availableHeight);
}

void CLobbyData::FitDefaultSizeToScreen(const QScreen* screen)
{
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    FitDefaultSizeTo(area.right() - area.left() + 1, area.bottom() - area.top() + 1);
}

void CLobbyData::AddSwipeLobbyModule(EPokerModules module)
{
    CLobbySwipeItem row;
    row.SetModuleId(module);
    m_SwipeModel.append(row);
}
