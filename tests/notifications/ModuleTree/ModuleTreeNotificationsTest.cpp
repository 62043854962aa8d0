#include <gtest/gtest.h>

#include "notifications/ClientServices/CPokerReadClientServices.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/LobbyContainers/CPokerSubscribeForContainer.h"
#include "notifications/LobbyContainers/CPokerUnsubscribeForContainer.h"
#include "notifications/ModuleTree/CForceDummyNotification.h"
#include "notifications/ModuleTree/CGuiCommandChangeContextNotification.h"
#include "notifications/ModuleTree/CGuiCommandReturnContextNotification.h"

namespace {

TEST(ModuleTreeNotificationsTest, ConstructStoresIdentityAndClassNames)
{
    struct SCase
    {
        CPokerSharedPointer<RIraviNotification> p;
        int id;
        const char* name;
    };
    const SCase cases[] = {
        {CPokerSharedPointer<RIraviNotification>(CForceDummyNotification::Construct(EPN_FORCE_DUMMY, EPM_GAMES, 3)),
         0, "CForceDummyNotification"},
        {CPokerSharedPointer<RIraviNotification>(
             CGuiCommandChangeContextNotification::Construct(EPN_GUI_COMMAND_CHANGE_CONTEXT, EPM_GAMES, 3)),
         121, "CGuiCommandChangeContextNotification"},
        {CPokerSharedPointer<RIraviNotification>(
             CGuiCommandReturnContextNotification::Construct(EPN_GUI_COMMAND_RETURN_CONTEXT, EPM_GAMES, 3)),
         122, "CGuiCommandReturnContextNotification"},
        {CPokerSharedPointer<RIraviNotification>(
             CPokerSubscribeForContainer::Construct(EPN_POKER_SUBSCRIBE_FOR_CONTAINER, EPM_GAMES, 3)),
         98, "CPokerSubscribeForContainer"},
        {CPokerSharedPointer<RIraviNotification>(
             CPokerUnsubscribeForContainer::Construct(EPN_POKER_UNSUBSCRIBE_FOR_CONTAINER, EPM_GAMES, 3)),
         99, "CPokerUnsubscribeForContainer"},
        {CPokerSharedPointer<RIraviNotification>(
             CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPM_GAMES, 3)),
         592, "CCreatePokerDialogNotification"},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(c.p->GetNotificationID(), c.id) << c.name;
        EXPECT_EQ(c.p->GetNotificationIDStr(), c.name);
        EXPECT_EQ(c.p->GetModuleIdentity()->m_eModuleType, EPM_GAMES) << c.name;
        EXPECT_EQ(c.p->GetModuleIdentity()->m_ullModuleCode, 3u) << c.name;
    }
}

TEST(ModuleTreeNotificationsTest, RouteIsCopiedAndPoppedFromTheTop)
{
    CPokerSharedPointer<CGuiCommandChangeContextNotification> up(
        CGuiCommandChangeContextNotification::Construct(EPN_GUI_COMMAND_CHANGE_CONTEXT, EPM_GAMES, 0));
    EXPECT_TRUE(up->GetModuleRoute().empty());
    CPokerSharedPointer<RIraviShareCommunication> command(
        CForceDummyNotification::Construct(EPN_FORCE_DUMMY, EPM_UNKNOWN, 0));
    up->SetNotification(command);
    EXPECT_EQ(command.UseCount(), 2);
    up->PushModuleRoute(EPM_GAMES);
    up->PushModuleRoute(EPM_HOME);
    up->PushModuleRoute(EPM_LOBBY_WIDGET);

    CPokerSharedPointer<CGuiCommandReturnContextNotification> down(
        CGuiCommandReturnContextNotification::Construct(EPN_GUI_COMMAND_RETURN_CONTEXT, EPM_LOBBY_WIDGET, 0));
    down->SetNotification(up->GetNotification());
    down->SetModuleRoute(up->GetModuleRoute());
    EXPECT_EQ(down->GetNotification().get(), command.get());
    EXPECT_EQ(down->PopModuleRoute(), EPM_LOBBY_WIDGET);
    EXPECT_EQ(down->PopModuleRoute(), EPM_HOME);
    EXPECT_EQ(up->GetModuleRoute().size(), 3u); // a copy, not shared
    EXPECT_EQ(down->PopModuleRoute(), EPM_GAMES);
    EXPECT_EQ(down->PopModuleRoute(), EPM_UNKNOWN); // empty route: no crash
}

TEST(ModuleTreeNotificationsTest, DialogRequestAndClientServicesFields)
{
    CPokerSharedPointer<CCreatePokerDialogNotification> dialog(
        CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPM_UNKNOWN, 0));
    dialog->SetDialogId(EPM_DIALOG_ONE_BUTTON_MESSAGE);
    dialog->SetDialogTitle("Error");
    dialog->SetDialogText("text");
    dialog->SetIcon(0);
    dialog->SetButtonMask(1);
    EXPECT_EQ(dialog->GetDialogId(), 2033);
    EXPECT_EQ(dialog->GetDialogTitle(), "Error");
    EXPECT_EQ(dialog->GetDialogText(), "text");
    EXPECT_EQ(dialog->GetButtonMask(), 1);

    CPokerSharedPointer<CPokerReadClientServices> read(
        CPokerReadClientServices::Construct(EPRD_CLIENT_SERVICES, EPM_UNKNOWN, 0));
    EXPECT_EQ(read->GetReadDataID(), 47);
    read->SetServicesToRead({EPS_SIX_PLUS, EPS_ENABLE_BADGES});
    EXPECT_EQ(read->GetServicesToRead().size(), 2u);
    SServiceData first{true, "a", "{}", 10};
    read->InsertService(EPS_SIX_PLUS, first);
    first.m_sID = "changed after insert";
    read->InsertService(EPS_ENABLE_BADGES, SServiceData{});
    read->InsertService(EPS_SIX_PLUS, SServiceData{false, "b", "", 20});
    const auto& services = read->GetReadServices();
    ASSERT_EQ(services.size(), 2u);
    EXPECT_EQ(services.at(EPS_SIX_PLUS).m_sID, "b");
    EXPECT_EQ(services.at(EPS_SIX_PLUS).m_llCreateDate, 20);
    EXPECT_FALSE(services.at(EPS_ENABLE_BADGES).m_bEnabled);
}

} // namespace
