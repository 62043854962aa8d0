#include "protocol/Trackability/CTrackabilityReports.h"

#include "protocol/channel/captcha_resolution_request.pb.h"
#include "protocol/channel/client_trackability_event.pb.h"

#include <gtest/gtest.h>

#include <thread>

namespace gen = com::corvalde::poker::protocols::generated;

namespace {
std::string Bytes(const google::protobuf::Message& m)
{
    std::string s;
    EXPECT_TRUE(m.SerializeToString(&s));
    return s;
}
} // namespace

TEST(TrackabilityReportsTest, FillsOnlyWhatTheReportCarries)
{
    gen::ClientTrackabilityEvent minimal;
    FillClientTrackabilityEvent(STrackabilityEventData{3, 0, "", 0, ""}, minimal);
    // source 3, action 0: nothing else.
    EXPECT_EQ(std::string("\x08\x03\x10\x00", 4), Bytes(minimal));

    gen::ClientTrackabilityEvent negative;
    FillClientTrackabilityEvent(STrackabilityEventData{15, 731, "game", -5, "pokertournamentregistrations"}, negative);
    EXPECT_FALSE(negative.has_container_code());
    EXPECT_EQ("game", negative.tracking_data());
    EXPECT_EQ("pokertournamentregistrations", negative.container_object_name());
    EXPECT_EQ(731, negative.action());

    gen::ClientTrackabilityEvent withCode;
    FillClientTrackabilityEvent(STrackabilityEventData{17, 746, "", 9, ""}, withCode);
    EXPECT_EQ(9, withCode.container_code());
}

// A source a page chose outside the enumeration goes on the wire unchanged and
// aborts nothing (the generated setter's debug check would).
TEST(TrackabilityReportsTest, SourceOutsideTheEnumStillTravels)
{
    gen::ClientTrackabilityEvent event;
    FillClientTrackabilityEvent(STrackabilityEventData{40, 1, "", 0, ""}, event);
    EXPECT_FALSE(event.has_source());
    EXPECT_EQ(std::string("\x10\x01\x08\x28", 4), Bytes(event));  // known fields first, then source 40

    gen::ClientTrackabilityEvent negative;
    FillClientTrackabilityEvent(STrackabilityEventData{-7, 0, "", 0, ""}, negative);
    gen::ClientTrackabilityEvent back;
    ASSERT_TRUE(back.ParseFromString(Bytes(negative)));
    EXPECT_FALSE(back.has_source());
    EXPECT_FALSE(back.GetReflection()->GetUnknownFields(back).empty());

    // The same helper for any enum field; a valid value replaces an earlier one.
    gen::CaptchaResolutionRequest captcha;
    EXPECT_TRUE(SetEnumFieldValue(captcha, 1, 7));
    EXPECT_EQ(gen::CRS_MODAL_RESOLVED, captcha.resolution_state());
    EXPECT_FALSE(SetEnumFieldValue(captcha, 1, 5));  // 5 is not a state
    EXPECT_FALSE(captcha.has_resolution_state());
    EXPECT_FALSE(SetEnumFieldValue(captcha, 2, 1));  // not an enum field
}

TEST(TrackabilityReportsTest, HeldBackQueueIsBoundedAndOrdered)
{
    CTrackabilityReportQueue queue(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(queue.Push(STrackabilityEventData{3, 300 + i, "", 0, ""}));
    EXPECT_FALSE(queue.Push(STrackabilityEventData{3, 303, "", 0, ""}));
    EXPECT_EQ(1u, queue.DroppedCount());
    auto held = queue.TakeAll();
    ASSERT_EQ(3u, held.size());
    EXPECT_EQ(301, held[0].m_iAction);  // the oldest went first
    EXPECT_EQ(303, held[2].m_iAction);
    EXPECT_EQ(0u, queue.Size());
    EXPECT_TRUE(queue.TakeAll().empty());
}

TEST(TrackabilityReportsTest, HeldBackQueueTakesPushesFromManyThreads)
{
    CTrackabilityReportQueue queue(100000);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&queue, t] {
            for (int i = 0; i < 2000; ++i)
                queue.Push(STrackabilityEventData{t, i, "", 0, ""});
        });
    std::size_t taken = 0;
    for (int round = 0; round < 50; ++round)
        taken += queue.TakeAll().size();
    for (auto& th : threads)
        th.join();
    taken += queue.TakeAll().size();
    EXPECT_EQ(8000u, taken);
}
