#pragma once

#include <vector>

#include "base/big_integer.h"
#include "engine/scene/component.h"
#include "presentation/audio/audio_manager.h"

namespace ironwake {

class GameSettings;
class MoneyModule;

// Whether a screen or a dialog hides the battle. Overlays and the loading screen do not count.
class IMenuVisibility {
public:
    virtual ~IMenuVisibility() = default;

    virtual bool IsMenuVisible() const = 0;
};

struct AudioData {
    std::vector<AudioTrackData> AmbientTracks;
    std::vector<AudioTrackData> IdleMusicTracks;
    std::vector<AudioTrackData> BattleMusicTracks;
};

// What is always heard: the sea, and over it music that cross-fades between battle and menus. It also rings the
// till whenever the player earns something.
class SceneAudioManager final : public Component {
public:
    // Also starts the ambience and the menu music afresh.
    void Register(const AudioData& data);
    void Unregister(const AudioData& data);

    void PlayAmbient();
    void PlayMusic();
    void UpdateInGameAudio();
    bool IsInBattle() const;
    AudioManager& GetMusicManager() { return _inBattle ? _battleMusicManager : _idleMusicManager; }

private:
    void Wake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override { UpdateInGameAudio(); }

    void ForEachEntry(const AudioData& data, void (AudioManager::*change)(const AudioTrackData&));
    void OnMusicSettingChanged(bool isEnable);
    void OnSoundSettingChanged(bool isEnable);
    void OnMoneyChanged(const BigInteger& change);

    AudioManager _ambientManager;
    AudioManager _idleMusicManager;
    AudioManager _battleMusicManager;
    AudioManager* _currentMusicManager = nullptr;
    bool _inBattle = false;

    Injected<GameSettings> _settings;
    Injected<MoneyModule> _moneyModule;
    Injected<IMenuVisibility> _menus;
    Injected<AudioSystem> _audioSystem;
};

}  // namespace ironwake
