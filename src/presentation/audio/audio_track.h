#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "foundation/core/collections/react_value.h"
#include "foundation/core/di/injected.h"
#include "foundation/resources/resource_cache.h"

namespace ironwake {

class AudioSource;
class GameSettings;

// Which of the player's two switches silences a track. The sea's ambience counts as an effect.
enum class AudioGroup { SFX, Music };

// One pooled copy of a sound. It fades in and out in real time, and goes back to the pool by deactivating itself: in
// the frame in which its sound has played out, so that a busy battle finds its copies free again.
class AudioTrack final : public Component {
public:
    static constexpr float FadeTime = 1;

    static void Fields(auto& self, auto&& field) { field("group", self.AudioGroup); }

    // Once for each play, as soon as the track is told to stop; not when the pool restarts a busy copy.
    Event<Ref<AudioTrack>> OnFinishedPlaying;

    ironwake::AudioGroup AudioGroup = ironwake::AudioGroup::SFX;
    std::string Name;
    // Whole real seconds since the application started.
    int32_t StartPlayTime = 0;

    // The player's switch for this track's group.
    ReactValue<bool>& AudioSetting() const;

    void Play(bool rise);
    void Stop(bool fade);
    bool IsPlaying() const;
    // Silences the source and tells nobody.
    void StopAudio();

private:
    void Wake() override;
    void OnEnable() override;
    void Update() override;

    void OnSettingChanged(bool isOn);
    float FadeStep() const;
    Routine Rise();
    Routine Fade();

    Ref<AudioSource> _audioSource;
    float _originalVolume = 1;
    int _originalPriority = 0;
    bool _isStopped = false;
    std::string _sceneName;

    Injected<GameSettings> _settings;
};

namespace Caches {

inline NameCache<AudioTrack>& Audio() {
    return NameCache<AudioTrack>::Of("Prefabs/Audio");
}

}  // namespace Caches

}  // namespace ironwake
