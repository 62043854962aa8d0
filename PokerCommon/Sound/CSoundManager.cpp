#include "PokerCommon/Sound/CSoundManager.h"

#include "lobby/Sound/CPokerSounds.h"

namespace {

const char* SoundResourceOf(int type)
{
    switch (type) {
    case 0: return ":/Sounds/mission_complete";
    case 4: return ":/Sounds/bet_and_call";
    case 5: return ":/Sounds/check";
    case 6: return ":/Sounds/chip_drag";
    case 7: return ":/Sounds/fold";
    case 8: return ":/Sounds/post_ante";
    case 9: return ":/Sounds/post_blinds";
    case 10: return ":/Sounds/raise";
    case 11: return ":/Sounds/time_up";
    case 15: return ":/Sounds/poker_Elite";
    case 16: return ":/Sounds/poker_loyalty_acheive";
    case 19: return ":/Sounds/player_turn_to_act";
    case 20: return ":/Sounds/table-kalvira-complete-direct-hit";
    case 21: return ":/Sounds/table-kalvira-complete-near-hit";
    case 22: return ":/Sounds/table-kalvira-complete-near-miss";
    case 23: return ":/Sounds/minigame_coin_fly";
    case 24: return ":/Sounds/minigame_completed";
    case 25: return ":/Sounds/minigame_grid_jackpot_won_explosion";
    case 26: return ":/Sounds/minigame_popup_explosion";
    case 27: return ":/Sounds/table_kalvira_zemra_slot_rotate";
    case 28: return ":/Sounds/table_kalvira_zemra_thunder";
    case 29: return ":/Sounds/rr_prize_won_popup";
    case 30: return ":/Sounds/scratch_card_reveal_prize";
    case 31: return ":/Sounds/scratch_sound";
    case 32: return ":/Sounds/rr_spin_wheel";
    case 33: return ":/Sounds/rr_spin_button_clicked";
    case 34: return ":/Sounds/rr_wheel_stop";
    default: return nullptr;
    }
}

void ReleasePlayer(CPokerSounds* player)
{
    if (player)
        player->deleteLater();
}

} // namespace

CSoundManager::CSoundManager()
    : m_fnFactory([](const QString& resource) { return new CPokerSounds(resource); })
{
}

CSoundManager::~CSoundManager()
{
    Destroy();
}

QString CSoundManager::GetSoundResource(EPokerSoundTypes type)
{
    const char* resource = SoundResourceOf(type);
    return resource ? QString::fromLatin1(resource) : QString();
}

void CSoundManager::SetPlayerFactory(TPlayerFactory factory)
{
    std::lock_guard<std::mutex> lock(m_PlayersMutex);
    m_fnFactory = std::move(factory);
}

void CSoundManager::InitSoundObjects()
{
    std::lock_guard<std::mutex> lock(m_PlayersMutex);
    for (int type = 0; type < kTypeCount; ++type) {
        const char* resource = SoundResourceOf(type);
        if (!resource || m_Players[type])
            continue;
        m_Players[type] = std::shared_ptr<CPokerSounds>(m_fnFactory(QString::fromLatin1(resource)), &ReleasePlayer);
    }
}

void CSoundManager::Destroy()
{
    std::array<std::shared_ptr<CPokerSounds>, kTypeCount> players;
    {
        std::lock_guard<std::mutex> lock(m_PlayersMutex);
        players.swap(m_Players);
    }
    for (std::shared_ptr<CPokerSounds>& player : players) {
        if (!player)
            continue;
        player->StopSound();
        player.reset();
    }
}

std::shared_ptr<CPokerSounds> CSoundManager::GetPlayer(EPokerSoundTypes type) const
{
    if (type < 0 || type >= kTypeCount)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_PlayersMutex);
    return m_Players[type];
}

void CSoundManager::InitSound(EPokerSoundTypes type, EPokerSoundModule module)
{
    if (!m_bSound)
        return;
    bool play = false;
    switch (module) {
    case EPSMOD_LOBBY:
        play = m_bLobbySounds;
        break;
    case EPSMOD_TABLE:
        play = m_bTableSounds;
        break;
    case EPSMOD_ALERT:
        play = m_bAlert;
        break;
    case EPSMOD_ALWAYS:
        play = true;
        break;
    default:
        break;
    }
    if (play)
        PlaySound(type);
}

void CSoundManager::PlayLobbySound(EPokerSoundTypes type)
{
    if (m_bLobbySounds)
        PlaySound(type);
}

void CSoundManager::PlayTableSound(EPokerSoundTypes type)
{
    if (m_bTableSounds)
        PlaySound(type);
}

void CSoundManager::PlayAlertSound(EPokerSoundTypes type)
{
    if (m_bAlert)
        PlaySound(type);
}

void CSoundManager::PlayAlwaysSound(EPokerSoundTypes type)
{
    PlaySound(type);
}

void CSoundManager::PlaySound(EPokerSoundTypes type)
{
    if (std::shared_ptr<CPokerSounds> player = GetPlayer(type))
        player->PlayWidgetSound(m_dVolume);
}

void CSoundManager::StopSound(EPokerSoundTypes type)
{
    // The player is held outside the lock: a stop from another thread waits
    // for the GUI thread, which may itself be releasing the players.
    if (std::shared_ptr<CPokerSounds> player = GetPlayer(type))
        player->StopSound();
}
