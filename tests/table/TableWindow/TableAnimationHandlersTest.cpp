// The table window's visual extras: avatar animations by seat, a
// tournament's animated moments behind their two switches, and throwables.
#include "notifications/TableMessages/TableAnimationNotifications.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/support/TestWait.h"
#include "tests/table/TableWindow/TableWindowTestSupport.h"

#include "channel/animatedmoments/animated_moments_event.pb.h"
#include "channel/avatarsandemoji/play_table_animation_event.pb.h"
#include "channel/playertrophies/play_trowable_event.pb.h"

#include <gtest/gtest.h>

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

constexpr long long kTable = 7710;

class TableAnimationHandlersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pArea = new CRecordingAreaModule(&m_window, kTable);
        m_window.AttachChildModule(EPokerModules(301), CPokerSharedPointer<RIraviModule>(m_pArea));
        for (int id : {530, 540, 551})
            m_window.SubscribeChild(EPokerNotifications(id), EPokerModules(301));
        m_applied.Attach(m_window);
        m_window.StartWorker();
    }
    void TearDown() override { m_window.StopWorker(); }

    // Hands the message to the window and waits until it was applied.
    bool Deliver(int classId, const ::google::protobuf::Message& body)
    {
        const size_t before = m_applied.Count();
        m_window.Notify(TableEnvelope(classId, body), false);
        return WaitUntil([&] { return m_applied.Count() > before; });
    }

    CMainTableWindow m_window{nullptr, kTable};
    CRecordingAreaModule* m_pArea = nullptr;
    CAppliedMessages m_applied;
};

gen::AnimatedMomentsEvent Moment(int type)
{
    gen::AnimatedMomentsEvent event;
    if (type >= 0)
        event.set_type(static_cast<gen::AnimatedMomentsType>(type));
    return event;
}

} // namespace

TEST_F(TableAnimationHandlersTest, AvatarAnimationsMapSeatsTheLaterEntryWinning)
{
    gen::PlayTableAnimationEvent event;
    gen::PlayTableAnimation* win = event.add_play_table_animations();
    win->set_animation_type(gen::TAT_WIN);
    win->add_seat_indexes(2);
    win->add_seat_indexes(5);
    gen::PlayTableAnimation* lose = event.add_play_table_animations();
    lose->set_animation_type(gen::TAT_LOSE);
    lose->add_seat_indexes(5);
    event.add_play_table_animations()->add_seat_indexes(1); // no type: ignored
    ASSERT_TRUE(Deliver(90029, event));
    ASSERT_TRUE(WaitUntil([&] { return m_pArea->CountOf(551) == 1; }));
    auto* animation = As<CPromoAvatarTableAnimationNotification>(m_pArea->Last(551));
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->GetSeatsTableAnimation(), (TSeatsTableAnimation{{2, 1}, {5, 2}}));
}

TEST_F(TableAnimationHandlersTest, AnimatedMomentsFollowTheirSwitches)
{
    struct SCase
    {
        const char* config;
        int type;
        bool shown;
    };
    const char* const inTheMoneyOnly = R"(<param name="animated.moments.in.the.money.show">true</param>)";
    const SCase cases[] = {
        {"", 2, false},             // both switches off
        {inTheMoneyOnly, 4, false}, // a bubble start without its switch
        {inTheMoneyOnly, 2, true},  // in the money start
        {inTheMoneyOnly, -1, true}, // no type: shown without one
    };
    int shown = 0;
    for (const SCase& c : cases) {
        helpers_test::ScopedTestConfig config(c.config);
        ASSERT_TRUE(Deliver(97308, Moment(c.type)));
        shown += c.shown ? 1 : 0;
        EXPECT_EQ(m_pArea->CountOf(540), shown) << c.config << " " << c.type;
        if (c.shown) {
            auto* moment = As<CTableAnimatedMomentsEventNotification>(m_pArea->Last(540));
            ASSERT_NE(moment, nullptr);
            EXPECT_EQ(moment->GetAnimatedMomentType(), c.type);
        }
    }
}

TEST_F(TableAnimationHandlersTest, ThrowableFromTheOwnSeatIsTheOwnThrow)
{
    m_window.GetDataHolder().SetSelfSeatIndex(4);
    for (int source : {4, 2}) {
        gen::PlayThrowableEvent event;
        event.set_throwable_key("tomato");
        event.set_source_seat_index(source);
        event.set_destination_seat_index(6);
        ASSERT_TRUE(Deliver(94203, event));
    }
    ASSERT_TRUE(WaitUntil([&] { return m_pArea->CountOf(530) == 2; }));
    auto* other = As<CPlayThrowablesEventNotification>(m_pArea->Last(530));
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->GetSelfThrowable());
    EXPECT_EQ(other->GetResourceKey(), "tomato");
    EXPECT_EQ(other->GetSourceSeatIndex(), 2);
    EXPECT_EQ(other->GetDestinationSeatIndex(), 6);
    EXPECT_EQ(other->GetModuleIdentity()->m_ullModuleCode, static_cast<unsigned long long>(kTable));
}
