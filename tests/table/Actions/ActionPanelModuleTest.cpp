// The action panel's module: its controller's life and the road of the
// controller's requests up the module tree.
#include "table/Actions/CTableActionButtonsPanel.h"
#include "tests/table/Actions/ActionPanelFixture.h"

#include "notifications/ModuleTree/CGuiCommandChangeContextNotification.h"
#include "notifications/ModuleTree/CGuiCommandReturnContextNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"

#include <gtest/gtest.h>

namespace {

// A parent that keeps what climbs to it.
class CRecordingParent : public RIraviObject
{
public:
    void Notify(CPokerSharedPointer<RIraviShareCommunication> p, bool toParent) override
    {
        m_notified.emplace_back(p, toParent);
    }
    void WriteData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void ReadData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void SendData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void SubscribeForNotification(EPokerNotifications, EPokerModules, unsigned long long) override {}
    void UnsubscribeForNotification(EPokerNotifications, EPokerModules, unsigned long long) override {}

    std::vector<std::pair<CPokerSharedPointer<RIraviShareCommunication>, bool>> m_notified;
};

CPokerSharedPointer<RIraviShareCommunication> Shared(RIraviShareCommunication* p)
{
    return CPokerSharedPointer<RIraviShareCommunication>(p);
}

} // namespace

TEST(ActionPanelModuleTest, ControllerComesWithCreateAndRequestsClimbToTheWindow)
{
    CRecordingParent parent;
    CTableActionButtonsPanel panel(&parent, 4711);
    auto input = [] {
        auto* n = CInputEventNotification::Construct(TableCommandIds::InputEvent, EPokerModules(0), 0);
        n->SetSelfEntry(true);
        n->SetActionSequence(6);
        n->AddActionCode(0, {0, 0, 0});
        n->AddActionCode(3, {200, 200, 0});
        return n;
    };
    panel.HandleNotification(Shared(input())); // before the controller: dropped
    EXPECT_EQ(panel.Gui(), nullptr);

    QObject guiRoot;
    auto create = [&] {
        auto* n = CPokerCreateModuleNotification::Construct(EPN_CREATE_MODULE, EPokerModules(313), 4711);
        n->SetGuiRoot(&guiRoot);
        return n;
    };
    panel.HandleNotification(Shared(create()));
    CTableActionButtonsPanelGui* gui = panel.Gui();
    ASSERT_NE(gui, nullptr);
    panel.HandleNotification(Shared(create()));
    EXPECT_EQ(panel.Gui(), gui);

    CActionPanelDataTree tree;
    QCoreApplication::sendPostedEvents(gui);
    gui->AttachDataRoot(tree.Root());
    panel.HandleNotification(Shared(input()));
    QCoreApplication::sendPostedEvents(gui);
    CActionButtonDesktopData* call = gui->GetActionButtonData(EABT_ACTION_BUTTON_POS3);
    ASSERT_TRUE(call->GetVisible());

    // The press leaves for the table's thread wrapped in a context change...
    const size_t before = parent.m_notified.size();
    emit call->signalActionButtonPressed(6, 3, QVariant::fromValue<long long>(200));
    CPokerSharedPointer<RIraviShareCommunication> press;
    for (size_t i = before; i < parent.m_notified.size(); ++i) {
        const auto& [p, up] = parent.m_notified[i];
        if (PokerNotificationId(p) != EPN_GUI_COMMAND_CHANGE_CONTEXT)
            continue;
        auto inner = static_cast<CGuiCommandChangeContextNotification*>(p.get())->GetNotification();
        if (PokerNotificationId(inner) == EPokerNotifications(650))
            press = inner;
    }
    ASSERT_TRUE(press);
    EXPECT_EQ(static_cast<CTableActionButtonNotification*>(press.get())->GetActionAmount(), 200);

    // ...and, back on it, goes on up to the window as it is.
    auto* back = CGuiCommandReturnContextNotification::Construct(EPN_GUI_COMMAND_RETURN_CONTEXT, EPokerModules(313), 4711);
    back->SetNotification(press);
    parent.m_notified.clear();
    panel.Command(Shared(back), false);
    ASSERT_EQ(parent.m_notified.size(), 1u);
    EXPECT_EQ(parent.m_notified[0].first.get(), press.get());

    // An id the panel does not send up is dropped.
    auto* other = CGuiCommandReturnContextNotification::Construct(EPN_GUI_COMMAND_RETURN_CONTEXT, EPokerModules(313), 4711);
    other->SetNotification(Shared(CInputEventNotification::Construct(EPokerNotifications(574), EPokerModules(0), 0)));
    parent.m_notified.clear();
    panel.Command(Shared(other), false);
    EXPECT_TRUE(parent.m_notified.empty());

    panel.HandleNotification(
        Shared(CInputEventNotification::Construct(EPokerNotifications(EPN_DESTROY_MODULE), EPokerModules(0), 0)));
    EXPECT_EQ(panel.Gui(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
