#pragma once

#include "PokerCommon/Sound/EPokerSoundTypes.h"

#include <QString>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class CPokerSounds;

// Plays the client's sound effects by type, gated by who asks and the
// player's sound switches; every sound plays at the player's volume.
// The switches are written by the settings thread and read by others.
class CSoundManager
{
public:
    // Makes the player of one sound resource; the manager owns what it returns.
    using TPlayerFactory = std::function<CPokerSounds*(const QString& resource)>;

    CSoundManager();
    ~CSoundManager();
    CSoundManager(const CSoundManager&) = delete;
    CSoundManager& operator=(const CSoundManager&) = delete;

    // The sound resource of a type; empty for a type without sound.
    static QString GetSoundResource(EPokerSoundTypes type);

    // On the GUI thread: creates one player per type that has a sound.
    void InitSoundObjects();
    // Stops every player, hands it to the event loop for deletion, forgets it.
    void Destroy();

    void InitSound(EPokerSoundTypes type, EPokerSoundModule module);
    void PlayLobbySound(EPokerSoundTypes type);
    void PlayTableSound(EPokerSoundTypes type);
    void PlayAlertSound(EPokerSoundTypes type);
    void PlayAlwaysSound(EPokerSoundTypes type);
    void PlaySound(EPokerSoundTypes type);
    void StopSound(EPokerSoundTypes type);

    void SetSoundSettingsAlert(bool on) { m_bAlert = on; }
    void SetSoundSettingsAlertTurnOnFocus(bool on) { m_bAlertTurnOnFocus = on; }
    void SetSoundSettingsAlertTurnNotOnFocus(bool on) { m_bAlertTurnNotOnFocus = on; }
    void SetSoundSettingsLobbySounds(bool on) { m_bLobbySounds = on; }
    void SetSoundSettingsTableSounds(bool on) { m_bTableSounds = on; }
    void SetSoundSettingsSound(bool on) { m_bSound = on; }
    // A percentage from 0 to 100.
    void SetSoundSettingsVolume(double percent) { m_dVolume = percent / 100.0; }

    bool GetSoundSettingsLobbySounds() const { return m_bLobbySounds; }
    bool GetSoundSettingsTableSounds() const { return m_bTableSounds; }
    bool GetSoundSettingsSound() const { return m_bSound; }
    bool GetSoundSettingsAlert() const { return m_bAlert; }
    bool GetSoundSettingsAlertTurnOnFocus() const { return m_bAlertTurnOnFocus; }
    bool GetSoundSettingsAlertTurnNotOnFocus() const { return m_bAlertTurnNotOnFocus; }
    double GetSoundSettingsVolume() const { return m_dVolume; }

    // Seam for tests and other players; set before InitSoundObjects.
    void SetPlayerFactory(TPlayerFactory factory);
    // The player of a type, or null.
    std::shared_ptr<CPokerSounds> GetPlayer(EPokerSoundTypes type) const;

private:
    static constexpr int kTypeCount = EPST_LAST + 1;

    std::atomic<double> m_dVolume{1.0};
    std::atomic<bool> m_bAlert{false};
    std::atomic<bool> m_bAlertTurnOnFocus{false};
    std::atomic<bool> m_bAlertTurnNotOnFocus{false};
    std::atomic<bool> m_bLobbySounds{false};
    std::atomic<bool> m_bTableSounds{false};
    std::atomic<bool> m_bSound{false};

    // A player is released through deleteLater once nobody uses it, so a
    // play or stop in flight on another thread never meets a deleted player.
    mutable std::mutex m_PlayersMutex;
    std::array<std::shared_ptr<CPokerSounds>, kTypeCount> m_Players;
    TPlayerFactory m_fnFactory;
};
