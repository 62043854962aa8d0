// The log dump of a message rendered later, on another thread.
#include "PokerCommon/Protocol/CProtoLayerCommon.h"

#include "protocol/channel/action_event.pb.h"
#include "protocol/channel/authorize_request.pb.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

namespace gen = com::corvalde::poker::protocols::generated;

// The text is the message as it was when asked for, masked like the
// immediate dump, whatever becomes of the message afterwards.
TEST(DebugStringLaterTest, RendersTheMessageAsItWasMaskedEvenAfterItIsGone)
{
    auto authorize = std::make_unique<CProtoLayerCommon>(10013);
    auto* a = dynamic_cast<gen::AuthorizeRequest*>(authorize->GetCommonMsg());
    ASSERT_NE(a, nullptr);
    a->set_container_code(77);
    a->set_password("hunter2-secret");
    const std::string now = authorize->DebugString();
    auto later = authorize->DebugStringLater();
    ASSERT_TRUE(later);
    a->set_container_code(78);
    authorize.reset();

    std::string text = "head\n";
    std::thread([&] { later(text); }).join();
    EXPECT_EQ(text, "head\n" + now);
    EXPECT_EQ(text.find("hunter2-secret"), std::string::npos) << text;
    EXPECT_NE(text.find("77"), std::string::npos) << text;
    EXPECT_EQ(text.find("78"), std::string::npos) << text;

    CProtoLayerCommon action(10029);
    std::string same;
    action.DebugStringLater()(same);
    EXPECT_EQ(same, action.DebugString());
}
