// Cutting the received stream into frames.
#include "PokerCommon/Protocol/Connection/CFrameCutter.h"
#include "tests/support/TestFrames.h"

#include <gtest/gtest.h>

#include <ctime>
#include <chrono>

namespace {

struct SCut
{
    CFrameCutter cutter;
    std::vector<QByteArray> frames;
    CFrameCutter::EResult Feed(const QByteArray& bytes)
    {
        return cutter.Feed(bytes.constData(), size_t(bytes.size()), [this](const std::vector<char>& f) {
            frames.emplace_back(f.data(), int(f.size()));
        });
    }
};

const QByteArray kPing = QByteArray::fromHex("00000005020000EA65");

TEST(CFrameCutterTest, WholeFrameInOneCall)
{
    SCut cut;
    EXPECT_EQ(cut.Feed(kPing), CFrameCutter::EResult::Ok);
    ASSERT_EQ(cut.frames.size(), 1u);
    EXPECT_EQ(cut.frames[0], kPing);
    EXPECT_EQ(cut.cutter.PendingBytes(), 0u);
}

TEST(CFrameCutterTest, SplitFramesWaitForTheirLastByte)
{
    SCut cut;
    cut.Feed(kPing.left(2));
    cut.Feed(kPing.mid(2, 3));
    EXPECT_TRUE(cut.frames.empty());
    cut.Feed(kPing.mid(5) + kPing.left(7));
    ASSERT_EQ(cut.frames.size(), 1u);
    EXPECT_EQ(cut.cutter.PendingBytes(), 7u);

    const QByteArray a = TestFrames::Frame(1, "aaaa");
    const QByteArray b = TestFrames::Frame(2, "b");
    SCut two;
    two.Feed(a + b + a.left(5));
    EXPECT_EQ(two.frames, (std::vector<QByteArray>{a, b}));
    two.Feed(a.mid(5));
    EXPECT_EQ(two.frames, (std::vector<QByteArray>{a, b, a}));
}

TEST(CFrameCutterTest, ImplausibleLengthBreaksTheStreamUntilReset)
{
    for (uint32_t length : {0u, 1u, 4u, CFrameCutter::kMaxLength + 1, 0x7FFFFFFCu, 0xFFFFFFFFu}) {
        SCOPED_TRACE(length);
        SCut cut;
        EXPECT_EQ(cut.Feed(kPing + TestFrames::LengthHeader(length) + kPing), CFrameCutter::EResult::BadHeader);
        EXPECT_EQ(cut.frames.size(), 1u);
        EXPECT_TRUE(cut.cutter.IsBroken());
        EXPECT_EQ(cut.Feed(kPing), CFrameCutter::EResult::BadHeader);
        EXPECT_EQ(cut.frames.size(), 1u);
        cut.cutter.Reset();
        EXPECT_EQ(cut.Feed(kPing), CFrameCutter::EResult::Ok);
        EXPECT_EQ(cut.frames.size(), 2u);
    }
    SCut edge;
    EXPECT_EQ(edge.Feed(TestFrames::LengthHeader(5) + QByteArray(5, 'x')), CFrameCutter::EResult::Ok);
    EXPECT_EQ(edge.frames.size(), 1u);
}

TEST(CFrameCutterTest, ResetDropsAPartialFrame)
{
    SCut cut;
    cut.Feed(TestFrames::Frame(1, QByteArray(100, 'x')).left(50));
    cut.cutter.Reset();
    cut.Feed(kPing);
    EXPECT_EQ(cut.frames, (std::vector<QByteArray>{kPing}));
}

// Many small frames in one large read are cut in linear time.
TEST(CFrameCutterTest, ManySmallFramesInOneReadAreCutInLinearTime)
{
    QByteArray small;
    for (int i = 0; i < 20000; ++i)
        small.append(kPing);
    QByteArray large = small + small + small + small + small;
    SCut cut;
    size_t count = 0;
    // The thread's own CPU time: a busy machine delays the thread, but does not
    // make its work cost more than a few times as much. Linear cutting takes
    // a few milliseconds here; moving the tail after every frame would take
    // seconds.
    auto cpuNs = [] {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return ts.tv_sec * 1000000000LL + ts.tv_nsec;
    };
    const long long start = cpuNs();
    cut.cutter.Feed(large.constData(), size_t(large.size()), [&](const std::vector<char>&) { ++count; });
    const long long ms = (cpuNs() - start) / 1000000;
    EXPECT_EQ(count, 100000u);
    EXPECT_LT(ms, 500);
}

} // namespace
