// A web component's message queue and handshake.
#include "lobby/WebViews/CPokerWebPageCommunication.h"

#include <gtest/gtest.h>

namespace {
struct SPosted
{
    explicit SPosted(CPokerWebPageCommunication& page)
    {
        QObject::connect(&page, &CPokerWebPageCommunication::signalPostMessage,
                         [this](QString json) { messages.push_back(json); });
    }
    std::vector<QString> messages;
};
} // namespace

TEST(WebPageCommunication, MessagesWaitForTheReadyPageButTheHandshakeDoesNot)
{
    CPokerWebPageCommunication page(nullptr, false);
    SPosted posted(page);
    page.SendServerCommand(R"({"classId":12})");
    page.SendServerCommand(R"({"classId":100})");
    page.SendServerCommand(R"({"classId":40})");
    page.SendServerCommand("");
    EXPECT_EQ(posted.messages, std::vector<QString>{R"({"classId":100})"});
    EXPECT_EQ(page.GetPendingCount(), 2u);
    page.SetIsConnectionDone(true);
    page.ProcessWebComponentCommands();
    EXPECT_EQ(posted.messages, (std::vector<QString>{R"({"classId":100})", R"({"classId":12})", R"({"classId":40})"}));
    EXPECT_EQ(page.GetPendingCount(), 0u);
    page.SendServerCommand("not json");
    EXPECT_EQ(posted.messages.back(), "not json");
}

TEST(WebPageCommunication, HandshakeRepeatsThreeTimesInAllOrUntilAnswered)
{
    CPokerWebPageCommunication page(nullptr, false);
    SPosted posted(page);
    page.SendServerCommand(R"({"classId":100,"hello":1})");
    page.slotTimerTriggered();
    EXPECT_EQ(page.GetHandshakeCount(), 3);
    page.slotTimerTriggered();
    EXPECT_EQ(page.GetHandshakeCount(), 5);
    page.slotTimerTriggered();
    EXPECT_EQ(page.GetHandshakeCount(), 0);
    EXPECT_EQ(posted.messages.size(), 3u);

    page.SendServerCommand(R"({"classId":100})");
    EXPECT_EQ(page.PostMsgReceived(R"({"classId":7})"), 7);
    EXPECT_EQ(page.GetHandshakeCount(), 1);
    EXPECT_EQ(page.PostMsgReceived(R"({"classId":3})"), 3);
    EXPECT_EQ(page.GetHandshakeCount(), 0);

    for (const auto& [text, id] : std::vector<std::pair<const char*, int>>{
             {R"({"classId":42})", 42}, {"{broken", -1}, {R"({"other":1})", 0}, {R"({"classId":"5"})", 0}})
        EXPECT_EQ(CPokerWebPageCommunication::GetClassIdFromJson(text), id) << text;
}
