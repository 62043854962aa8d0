#include "PokerCommon/Application/CAppleDowntimeManagerNativeHandler.h"
#include "platform/NetworkReachability.h"

#include <gtest/gtest.h>

namespace {

class CSwitchReachability : public PokerPlatform::INetworkReachability
{
public:
    explicit CSwitchReachability(const bool* state) : m_pState(state) {}
    bool IsReachable() const override { return *m_pState; }
    const bool* m_pState;
};

// Installs a factory for one test and restores the previous one.
class CFactoryScope
{
public:
    explicit CFactoryScope(PokerPlatform::ReachabilityFactory f) : m_previous(PokerPlatform::SetReachabilityFactory(std::move(f))) {}
    ~CFactoryScope() { PokerPlatform::SetReachabilityFactory(m_previous); }
    PokerPlatform::ReachabilityFactory m_previous;
};

} // namespace

TEST(DowntimeHandlerTest, AnswerFollowsTheMonitorAskedAfreshEachTime)
{
    bool up = false;
    CFactoryScope scope([&up] { return std::make_unique<CSwitchReachability>(&up); });
    CAppleDowntimeManagerNativeHandler handler;
    ASSERT_TRUE(handler.HasReachability());
    EXPECT_FALSE(handler.GetConnectedToInternet());
    up = true;
    EXPECT_TRUE(handler.GetConnectedToInternet());
    EXPECT_STREQ(handler.metaObject()->className(), "CAppleDowntimeManagerNativeHandler");
    EXPECT_STREQ(handler.metaObject()->superClass()->className(), "CBaseDowntimeManagerHandler");
}

TEST(DowntimeHandlerTest, WithoutMonitorTheInternetCountsAsReachable)
{
    CFactoryScope scope([] { return std::unique_ptr<PokerPlatform::INetworkReachability>(); });
    CAppleDowntimeManagerNativeHandler handler;
    EXPECT_FALSE(handler.HasReachability());
    EXPECT_TRUE(handler.GetConnectedToInternet());
    EXPECT_TRUE(handler.GetConnectedToInternet());
}
