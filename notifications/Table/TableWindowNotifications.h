#pragma once

// The life-cycle notifications of a table window, its layout and their GUI
// controllers (creation, GUI initialised, geometry, root, identity, layout
// re-creation), and the few commands the window's GUI sends up.

#include "notifications/LobbyWindow/CPokerGuiInitNotification.h"
#include "notifications/ModuleTree/CPokerCheckModulIfReadyToCloseNotification.h"
#include "PokerCommon/Records/SUrlPack.h"
#include "notifications/Table/STableThemeEditorTableData.h"
#include "notifications/TableMessages/CTableMessageFamily.h"

#include <map>
#include <string>

class QObject;
class QQmlApplicationEngine;

// Pointer field types, so that a field's setter takes the pointer itself.
using TTableQObjectPtr = QObject*;
using TTableQmlEnginePtr = QQmlApplicationEngine*;

namespace TableWindowIds {
constexpr EPokerNotifications GetGeometry = EPokerNotifications(1);
constexpr EPokerNotifications SetGeometry = EPokerNotifications(2);
constexpr EPokerNotifications AutomationString = EPokerNotifications(3);
constexpr EPokerNotifications CreateModule = EPokerNotifications(4);
constexpr EPokerNotifications DestroyModule = EPokerNotifications(5);
constexpr EPokerNotifications CloseModule = EPokerNotifications(6);
constexpr EPokerNotifications UpdateModuleIdentity = EPokerNotifications(8);
constexpr EPokerNotifications CheckReadyToClose = EPokerNotifications(10);
constexpr EPokerNotifications ShowModule = EPokerNotifications(11);
constexpr EPokerNotifications HideModule = EPokerNotifications(13);
constexpr EPokerNotifications RequestUrls = EPokerNotifications(18);
constexpr EPokerNotifications ReceivedUrls = EPokerNotifications(22);
constexpr EPokerNotifications ServerTime = EPokerNotifications(24);
constexpr EPokerNotifications TimeZoneChanged = EPokerNotifications(26);
constexpr EPokerNotifications DebugStringToServer = EPokerNotifications(88);
constexpr EPokerNotifications Reconnection = EPokerNotifications(108);
constexpr EPokerNotifications GuiInitialized = EPokerNotifications(114);
constexpr EPokerNotifications OverallGuiUpdateUrl = EPokerNotifications(117);
constexpr EPokerNotifications RequestRoot = EPokerNotifications(188);
constexpr EPokerNotifications SetHHRTable = EPokerNotifications(262);
constexpr EPokerNotifications SetWaitingTable = EPokerNotifications(263);
constexpr EPokerNotifications ReCreateTableLayout = EPokerNotifications(264);
constexpr EPokerNotifications SendActionTimeOutRequest = EPokerNotifications(279);
constexpr EPokerNotifications PrecreateTable = EPokerNotifications(404);
constexpr EPokerNotifications TableHeaderData = EPokerNotifications(405);
constexpr EPokerNotifications TableActiveChanged = EPokerNotifications(439);
constexpr EPokerNotifications TableMessage = EPokerNotifications(447);
constexpr EPokerNotifications StartEventCommand = EPokerNotifications(449);
constexpr EPokerNotifications FinishEventCommand = EPokerNotifications(457);
constexpr EPokerNotifications TableSettingsUpdate = EPokerNotifications(462);
constexpr EPokerNotifications InputEvent = EPokerNotifications(469);
constexpr EPokerNotifications TableHeaderString = EPokerNotifications(497);
constexpr EPokerNotifications RepositionRiverJackpot = EPokerNotifications(566);
constexpr EPokerNotifications UpdateAutomationGamePlayData = EPokerNotifications(573);
constexpr EPokerNotifications CloseButtonClicked = EPokerNotifications(649);
constexpr EPokerNotifications CreateInternalBrowserWindow = EPokerNotifications(787);
constexpr EPokerNotifications TableActionButton = EPokerNotifications(650);
constexpr EPokerNotifications TableTimeOutLeft = EPokerNotifications(657);
constexpr EPokerNotifications TableActiveFocus = EPokerNotifications(658);
} // namespace TableWindowIds

POKER_TABLE_CLASS(CSetHHRTableNotification, CPokerSharedNotification)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CSetWaitingTableNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(bool, IsWaiting, false)
    POKER_TABLE_FIELD(bool, SwitchedFromDummyTable, false)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CReCreateTableLayoutNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, NewTableCode, 0)
    POKER_TABLE_FIELD(TTableQmlEnginePtr, QmlEngine, nullptr)
POKER_TABLE_CLASS_END()

// The window's identity changed; the new code is the notification's own.
POKER_TABLE_CLASS(CUpdateModuleIdentityNotification, CPokerSharedNotification)
POKER_TABLE_CLASS_END()


POKER_TABLE_CLASS(CTableSettingsUpdateNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(int, TableTheme, 0)
    POKER_TABLE_FIELD(int, ActionButtonsTheme, 0)
    POKER_TABLE_FIELD(bool, IsHHReplayer, false)
    POKER_TABLE_FIELD(bool, ShowEmoticonsNewFeature, false)
    POKER_TABLE_FIELD(bool, ShowKalviraDealsInfoFeature, false)
    POKER_TABLE_FIELD(bool, ShowTournamentDealsInfoFeature, false)
    POKER_TABLE_FIELD(bool, EnableScreenshotCapturing, true)
    POKER_TABLE_FIELD(STableThemeEditorTableData, TableThemeEditorData, {})
POKER_TABLE_CLASS_END()

// Filled in place by the window's GUI controller.
POKER_TABLE_CLASS(CPokerGetGeometryNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(int, Left, 0)
    POKER_TABLE_FIELD(int, Top, 0)
    POKER_TABLE_FIELD(int, Width, 0)
    POKER_TABLE_FIELD(int, Height, 0)
public:
    void SetPosition(int left, int top) { SetLeft(left); SetTop(top); }
    void SetSize(int width, int height) { SetWidth(width); SetHeight(height); }
POKER_TABLE_CLASS_END()

// Filled in place by the window's GUI controller (or the layout).
POKER_TABLE_CLASS(CPokerRequestRootNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(int, InitialModuleType, 0)
    POKER_TABLE_FIELD(TTableQObjectPtr, Root, nullptr)
    POKER_TABLE_FIELD(TTableQmlEnginePtr, GuiEngine, nullptr)
    POKER_TABLE_FIELD(int, ModuleType, 0)
POKER_TABLE_CLASS_END()

using TSingleUrls = std::map<std::string, SUrlPack>;

// Single URLs of a URL-id answer for the layout and its areas.
POKER_TABLE_CLASS(CPokerOverallGuiUpdateUrlNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(TSingleUrls, Urls, {})
public:
    void AddUrl(const std::string& id, const SUrlPack& url) { m_Urls[id] = url; }
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CPokerSendDebugStringToServer, CPokerSharedNotification)
    POKER_TABLE_FIELD(std::string, DebugString, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CRepositionRiverJackpotNotification, CPokerSharedNotification)
POKER_TABLE_CLASS_END()

// The header's data: what the window title and the header strip show.
POKER_TABLE_CLASS(CTableHeaderDataNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(std::string, TableName, {})
    POKER_TABLE_FIELD(std::string, Currency, {})
    POKER_TABLE_FIELD(long long, SmallBlind, 0)
    POKER_TABLE_FIELD(long long, BigBlind, 0)
    POKER_TABLE_FIELD(long long, Ante, 0)
    POKER_TABLE_FIELD(int, TableGameType, 0)
    POKER_TABLE_FIELD(int, TableBetType, -1)
    POKER_TABLE_FIELD(int, MaxPlayers, 0)
    POKER_TABLE_FIELD(long long, TournamentCode, -1)
    POKER_TABLE_FIELD(bool, FunTable, false)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CTableHeaderStringNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(std::string, TableHeader, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CPokerCloseButtonClickedNotification, CPokerSharedNotification)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CTableActiveChangedNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(bool, Active, false)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CPokerTableTimeOutLeft, CPokerSharedNotification)
    POKER_TABLE_FIELD(int, TimeOutLeft, 0)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CSendActionTimeOutRequestNotification, CPokerSharedNotification)
POKER_TABLE_CLASS_END()

// The hand's automation text for test automation, kept by the dealer-chip area.
POKER_TABLE_CLASS(CUpdateAutomationGamePlayData, CPokerSharedNotification)
    POKER_TABLE_FIELD(std::string, GamePlayData, {})
POKER_TABLE_CLASS_END()
