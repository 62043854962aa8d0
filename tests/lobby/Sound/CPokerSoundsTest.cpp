#include "lobby/Sound/CPokerSounds.h"
#include "tests/support/TestWait.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace {

// Runs the GUI thread's event loop until done() or the time is up.
template <class F>
bool SpinUntil(F done, int ms = 2000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return done();
}

// A short 16-bit mono tone.
QByteArray ToneWav(int sampleRate, int milliseconds)
{
    const int samples = sampleRate * milliseconds / 1000;
    QByteArray data;
    for (int i = 0; i < samples; ++i) {
        const qint16 v = qint16(8000 * std::sin(2 * M_PI * 440.0 * i / sampleRate));
        data.append(char(v & 0xff));
        data.append(char((v >> 8) & 0xff));
    }
    auto u32 = [](quint32 v) { QByteArray b(4, 0); qToLittleEndian(v, b.data()); return b; };
    auto u16 = [](quint16 v) { QByteArray b(2, 0); qToLittleEndian(v, b.data()); return b; };
    QByteArray wav = "RIFF" + u32(36 + data.size()) + "WAVE";
    wav += "fmt " + u32(16) + u16(1) + u16(1) + u32(sampleRate) + u32(sampleRate * 2) + u16(2) + u16(16);
    wav += "data" + u32(data.size()) + data;
    return wav;
}

} // namespace

TEST(PokerSoundsTest, ResourceNamesBecomeSources)
{
    CPokerSounds resource(":/Sounds/fold");
    EXPECT_EQ(resource.GetSoundEffect()->source(), QUrl("qrc:/Sounds/fold"));
    EXPECT_EQ(resource.GetSoundResource(), ":/Sounds/fold");
    CPokerSounds file("/tmp/some.wav");
    EXPECT_EQ(file.GetSoundEffect()->source(), QUrl::fromLocalFile("/tmp/some.wav"));
}

TEST(PokerSoundsTest, PlayRequestsFromAnyThreadApplyTheVolumeOnTheGuiThread)
{
    CPokerSounds player(":/Sounds/none");
    std::thread worker([&] { player.PlayWidgetSound(0.25); });
    worker.join();
    // Posted, not yet carried out.
    EXPECT_NE(player.GetSoundEffect()->volume(), 0.25f);
    ASSERT_TRUE(SpinUntil([&] { return std::abs(player.GetSoundEffect()->volume() - 0.25f) < 1e-6; }));
}

TEST(PokerSoundsTest, StopFromAnotherThreadWaitsForTheGuiThread)
{
    CPokerSounds player(":/Sounds/none");
    std::atomic<int> result{-1};
    std::thread worker([&] { result = player.StopSound() ? 1 : 0; });
    ASSERT_TRUE(SpinUntil([&] { return result.load() != -1; }));
    worker.join();
    EXPECT_EQ(result.load(), 1);

    // On its own thread the stop is immediate.
    EXPECT_TRUE(player.StopSound());
}

TEST(PokerSoundsTest, StopFromAnotherThreadGivesUpWhenTheGuiThreadIsBusy)
{
    CPokerSounds player(":/Sounds/none");
    // Longer than the default wait: a stop that gave up before it did not
    // use the setting. (How soon after it the stop gives up depends on the
    // machine's load; that it gives up at all shows in the join returning.)
    constexpr int kWaitMs = CPokerSounds::kDefaultStopWaitMs + 500;
    player.SetStopWaitMs(kWaitMs);
    bool stopped = true;
    QElapsedTimer timer;
    timer.start();
    // The GUI thread blocks on the join and never runs its event loop meanwhile.
    std::thread worker([&] { stopped = player.StopSound(); });
    worker.join();
    EXPECT_FALSE(stopped);
    EXPECT_GE(timer.elapsed(), kWaitMs);
    // The late request is still carried out once the loop runs.
    QCoreApplication::sendPostedEvents(&player, CPokerSounds::kStopEventType);
}

TEST(PokerSoundsTest, RealSoundEffectStartsAndStops)
{
    if (QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "no audio output device";
    QTemporaryDir dir;
    const QString path = dir.filePath("tone.wav");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ToneWav(8000, 1500));
    file.close();

    CPokerSounds player(path);
    QSoundEffect* effect = player.GetSoundEffect();
    SpinUntil([&] { return effect->status() == QSoundEffect::Ready || effect->status() == QSoundEffect::Error; });
    if (effect->status() != QSoundEffect::Ready)
        GTEST_SKIP() << "the audio backend cannot load sound effects here";

    player.PlayWidgetSound(0.1);
    if (!SpinUntil([&] { return effect->isPlaying(); }))
        GTEST_SKIP() << "the audio backend does not start playback here";
    EXPECT_FLOAT_EQ(effect->volume(), 0.1f);
    EXPECT_TRUE(player.StopSound());
    EXPECT_FALSE(effect->isPlaying());
}

TEST(PokerSoundsTest, AfterDestoryPlaysAreIgnoredAndStopsStillReturn)
{
    CPokerSounds player(":/Sounds/none");
    // The load runs on Qt's loader thread; cut off at exit it leaks inside Qt.
    ASSERT_TRUE(WaitUntil([&] { return player.GetSoundEffect()->status() != QSoundEffect::Loading; }));
    player.Destory();
    EXPECT_EQ(player.GetSoundEffect(), nullptr);
    player.PlayWidgetSound(0.5);
    QCoreApplication::sendPostedEvents(&player, CPokerSounds::kPlayEventType);
    // A stop from a worker is still confirmed by the GUI thread.
    std::atomic<int> result{-1};
    std::thread worker([&] { result = player.StopSound() ? 1 : 0; });
    ASSERT_TRUE(SpinUntil([&] { return result.load() != -1; }, 10000));
    worker.join();
    EXPECT_EQ(result.load(), 1);
    EXPECT_TRUE(player.StopSound()); // on its own thread: nothing to stop
}

TEST(PokerSoundsTest, ASoundNotReadyIsNotStarted)
{
    CPokerSounds player(":/Sounds/none");
    EXPECT_FALSE(player.GetSoundEffect()->CanBePlayed());
    player.PlayWidgetSound(0.3);
    QCoreApplication::sendPostedEvents(&player, CPokerSounds::kPlayEventType);
    EXPECT_FALSE(player.GetSoundEffect()->isPlaying());
}
