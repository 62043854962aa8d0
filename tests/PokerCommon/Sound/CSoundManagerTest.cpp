#include "PokerCommon/Sound/CSoundManager.h"

#include "lobby/Sound/CPokerSounds.h"
#include "tests/support/TestWait.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <vector>

namespace {

// What the players were asked to do, in order.
struct SSoundLog
{
    std::mutex mutex;
    std::vector<std::pair<QString, double>> plays;
    std::vector<QString> stops;
    int created = 0;
};

// A player that records instead of sounding.
class CRecordingSounds : public CPokerSounds
{
public:
    CRecordingSounds(const QString& resource, SSoundLog& log) : CPokerSounds(resource), m_log(log) {}
    void PlayWidgetSound(double volume) override
    {
        std::lock_guard<std::mutex> lock(m_log.mutex);
        m_log.plays.emplace_back(GetSoundResource(), volume);
    }
    bool StopSound() override
    {
        std::lock_guard<std::mutex> lock(m_log.mutex);
        m_log.stops.push_back(GetSoundResource());
        return true;
    }

private:
    SSoundLog& m_log;
};

class SoundManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_manager.SetPlayerFactory([this](const QString& resource) {
            ++m_log.created;
            return new CRecordingSounds(resource, m_log);
        });
        m_manager.InitSoundObjects();
    }
    void TearDown() override
    {
        WaitForLoads();
        m_manager.Destroy();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static constexpr int kSoundTypes = 35;

    // Each player's sound loads on Qt's loader thread; one still loading when
    // the test process ends is cut off there (and leaks inside Qt).
    void WaitForLoads()
    {
        for (int type = 0; type < kSoundTypes; ++type) {
            if (std::shared_ptr<CPokerSounds> player = m_manager.GetPlayer(EPokerSoundTypes(type)))
                EXPECT_TRUE(WaitUntil([&] { return player->GetSoundEffect()->status() != QSoundEffect::Loading; }))
                    << type;
        }
    }

    std::vector<QString> TakePlays()
    {
        std::vector<QString> out;
        for (const auto& play : m_log.plays)
            out.push_back(play.first);
        m_log.plays.clear();
        return out;
    }

    SSoundLog m_log;
    CSoundManager m_manager;
};

} // namespace

TEST(SoundManagerResourcesTest, SoundResourceOfEachType)
{
    const std::map<int, const char*> sounds = {
        {0, ":/Sounds/mission_complete"},
        {4, ":/Sounds/bet_and_call"},
        {5, ":/Sounds/check"},
        {6, ":/Sounds/chip_drag"},
        {7, ":/Sounds/fold"},
        {8, ":/Sounds/post_ante"},
        {9, ":/Sounds/post_blinds"},
        {10, ":/Sounds/raise"},
        {11, ":/Sounds/time_up"},
        {15, ":/Sounds/poker_Elite"},
        {16, ":/Sounds/poker_loyalty_acheive"},
        {19, ":/Sounds/player_turn_to_act"},
        {20, ":/Sounds/table-kalvira-complete-direct-hit"},
        {21, ":/Sounds/table-kalvira-complete-near-hit"},
        {22, ":/Sounds/table-kalvira-complete-near-miss"},
        {23, ":/Sounds/minigame_coin_fly"},
        {24, ":/Sounds/minigame_completed"},
        {25, ":/Sounds/minigame_grid_jackpot_won_explosion"},
        {26, ":/Sounds/minigame_popup_explosion"},
        {27, ":/Sounds/table_kalvira_zemra_slot_rotate"},
        {28, ":/Sounds/table_kalvira_zemra_thunder"},
        {29, ":/Sounds/rr_prize_won_popup"},
        {30, ":/Sounds/scratch_card_reveal_prize"},
        {31, ":/Sounds/scratch_sound"},
        {32, ":/Sounds/rr_spin_wheel"},
        {33, ":/Sounds/rr_spin_button_clicked"},
        {34, ":/Sounds/rr_wheel_stop"},
    };
    ASSERT_EQ(sounds.size(), 27u);
    for (int type = -3; type <= 37; ++type) {
        const auto it = sounds.find(type);
        const QString expected = it == sounds.end() ? QString() : QString::fromLatin1(it->second);
        EXPECT_EQ(CSoundManager::GetSoundResource(EPokerSoundTypes(type)), expected) << type;
    }
}

TEST_F(SoundManagerTest, OnePlayerPerSoundType)
{
    EXPECT_EQ(m_log.created, 27);
    m_manager.InitSoundObjects(); // existing players are kept
    EXPECT_EQ(m_log.created, 27);
    for (int type = 0; type <= 34; ++type) {
        std::shared_ptr<CPokerSounds> player = m_manager.GetPlayer(EPokerSoundTypes(type));
        const QString resource = CSoundManager::GetSoundResource(EPokerSoundTypes(type));
        ASSERT_EQ(bool(player), !resource.isEmpty()) << type;
        if (player)
            EXPECT_EQ(player->GetSoundResource(), resource);
    }
}

TEST_F(SoundManagerTest, NothingPlaysBeforeTheSettingsArrive)
{
    EXPECT_FALSE(m_manager.GetSoundSettingsSound());
    EXPECT_FALSE(m_manager.GetSoundSettingsLobbySounds());
    EXPECT_FALSE(m_manager.GetSoundSettingsTableSounds());
    EXPECT_DOUBLE_EQ(m_manager.GetSoundSettingsVolume(), 1.0);
    for (int module = -1; module <= 4; ++module)
        for (int type = 0; type <= 34; ++type)
            m_manager.InitSound(EPokerSoundTypes(type), EPokerSoundModule(module));
    EXPECT_TRUE(TakePlays().empty());
}

TEST_F(SoundManagerTest, SwitchesDecideWhichModulePlays)
{
    struct SCase
    {
        bool sound, lobby, table, alert;
        std::vector<int> playingModules; // of 0 lobby, 1 table, 2 alert, 3 always, 4 and -1 unknown
    };
    const SCase cases[] = {
        {false, true, true, true, {}},
        {true, false, false, false, {3}},
        {true, true, false, false, {0, 3}},
        {true, false, true, false, {1, 3}},
        {true, false, false, true, {2, 3}},
        {true, true, true, true, {0, 1, 2, 3}},
    };
    for (const SCase& c : cases) {
        m_manager.SetSoundSettingsSound(c.sound);
        m_manager.SetSoundSettingsLobbySounds(c.lobby);
        m_manager.SetSoundSettingsTableSounds(c.table);
        m_manager.SetSoundSettingsAlert(c.alert);
        std::vector<int> playing;
        for (int module : {-1, 0, 1, 2, 3, 4}) {
            m_manager.InitSound(EPST_FOLD, EPokerSoundModule(module));
            if (!TakePlays().empty())
                playing.push_back(module);
        }
        EXPECT_EQ(playing, c.playingModules) << c.sound << c.lobby << c.table << c.alert;
    }

    // The sound switch on, table sounds off: a table fold is silent, an "always" fold plays.
    m_manager.SetSoundSettingsSound(true);
    m_manager.SetSoundSettingsTableSounds(false);
    m_manager.InitSound(EPST_FOLD, EPSMOD_TABLE);
    EXPECT_TRUE(TakePlays().empty());
    m_manager.InitSound(EPST_FOLD, EPSMOD_ALWAYS);
    EXPECT_EQ(TakePlays(), (std::vector<QString>{":/Sounds/fold"}));
}

TEST_F(SoundManagerTest, DirectPlayCallsIgnoreTheSoundSwitch)
{
    m_manager.SetSoundSettingsSound(false);
    m_manager.PlayTableSound(EPST_FOLD);
    m_manager.PlayLobbySound(EPST_CHECK);
    m_manager.PlayAlertSound(EPST_TIME_UP);
    EXPECT_TRUE(TakePlays().empty());

    m_manager.SetSoundSettingsTableSounds(true);
    m_manager.SetSoundSettingsLobbySounds(true);
    m_manager.SetSoundSettingsAlert(true);
    m_manager.PlayTableSound(EPST_FOLD);
    m_manager.PlayLobbySound(EPST_CHECK);
    m_manager.PlayAlertSound(EPST_TIME_UP);
    m_manager.PlayAlwaysSound(EPST_RAISE);
    m_manager.PlaySound(EPST_PLAYER_TURN_TO_ACT);
    EXPECT_EQ(TakePlays(), (std::vector<QString>{":/Sounds/fold", ":/Sounds/check", ":/Sounds/time_up",
                                                 ":/Sounds/raise", ":/Sounds/player_turn_to_act"}));
}

TEST_F(SoundManagerTest, TypesWithoutSoundDoNothing)
{
    m_manager.SetSoundSettingsSound(true);
    for (int type : {1, 2, 3, 12, 13, 14, 17, 18, -1, 35, 1000}) {
        m_manager.InitSound(EPokerSoundTypes(type), EPSMOD_ALWAYS);
        m_manager.StopSound(EPokerSoundTypes(type));
    }
    EXPECT_TRUE(TakePlays().empty());
    EXPECT_TRUE(m_log.stops.empty());
    m_manager.StopSound(EPST_FOLD);
    EXPECT_EQ(m_log.stops, (std::vector<QString>{":/Sounds/fold"}));
}

TEST_F(SoundManagerTest, EverySoundPlaysAtThePlayersVolume)
{
    m_manager.PlaySound(EPST_CHECK);
    m_manager.SetSoundSettingsVolume(35);
    m_manager.PlaySound(EPST_FOLD);
    m_manager.PlayAlwaysSound(EPST_RAISE);
    m_manager.SetSoundSettingsVolume(0);
    m_manager.PlaySound(EPST_CHECK);
    ASSERT_EQ(m_log.plays.size(), 4u);
    EXPECT_DOUBLE_EQ(m_log.plays[0].second, 1.0);
    EXPECT_DOUBLE_EQ(m_log.plays[1].second, 0.35);
    EXPECT_DOUBLE_EQ(m_log.plays[2].second, 0.35);
    EXPECT_DOUBLE_EQ(m_log.plays[3].second, 0.0);
}

TEST_F(SoundManagerTest, DestroyStopsAndReleasesEveryPlayer)
{
    QPointer<CPokerSounds> fold = m_manager.GetPlayer(EPST_FOLD).get();
    ASSERT_TRUE(fold);
    WaitForLoads();
    m_manager.Destroy();
    EXPECT_EQ(m_log.stops.size(), 27u);
    EXPECT_FALSE(m_manager.GetPlayer(EPST_FOLD));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fold.isNull()); // deleted through the event loop

    m_manager.PlaySound(EPST_FOLD);
    m_manager.StopSound(EPST_FOLD);
    EXPECT_TRUE(m_log.plays.empty());
    EXPECT_EQ(m_log.stops.size(), 27u);

    CSoundManager fresh;
    fresh.PlaySound(EPST_FOLD); // before InitSoundObjects
    EXPECT_FALSE(fresh.GetPlayer(EPST_FOLD));
}
