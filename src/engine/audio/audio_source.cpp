/*
 * Plays clips by the clock: Play notes an end time and a cue and lists the source with the mixer,
 * whose update calls Sound to turn the cue into a voice and keep it going. IsPlaying compares
 * times alone, so a sound ends on time even if it never got a voice.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/component_type.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/time.h"

namespace ironwake {

REGISTER_COMPONENT(AudioSource);
REGISTER_COMPONENT(AudioListener);

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    for (const char* extension : {".ogg", ".wav"}) {
        const auto file = Resources::Locate(path + extension);
        if (file) return std::make_shared<AudioClip>(AudioClip{*file, SoundReader(*file).Seconds()});
    }
    return nullptr;
}

void AudioSource::Play() {
    // Stopping first takes the source off the mixer's list, so playing again cannot list it twice.
    Stop();
    if (!Clip || !IsActiveAndEnabled()) return;
    _endTime = Loop ? kInfinity : Time::Unscaled() + Clip->Seconds;
    _cue = Clip->File;
    Global<AudioMixer>().Sources.push_back(this);
}

void AudioSource::Stop() {
    _endTime = 0;
    _cue.reset();
    _voice.reset();
    if (auto* mixer = ExistingGlobal<AudioMixer>()) std::erase(mixer->Sources, this);
}

bool AudioSource::IsPlaying() const {
    return Time::Unscaled() < _endTime;
}

void AudioSource::Sound(Speakers& speakers, const SceneObject* listener) {
    // The cue is emptied before the voice is made, so a file that fails to open is tried once per
    // Play.
    if (const auto file = std::exchange(_cue, std::nullopt)) _voice.emplace(speakers, *file, std::isinf(_endTime));
    if (!_voice) return;
    if (!Is3D || !listener) return _voice->Update(Clamp01(Volume), std::nullopt);

    const Vec3 offset = listener->InverseTransformDirection(Object().Position() - listener->Position());
    const float distance = std::min(Length(offset), MaxDistance);
    // With the default distances, 40 units away gives 10 / 40 = 0.25, and from 500 on it stays at
    // 0.02.
    const float falloff = distance > MinDistance ? MinDistance / distance : 1;
    _voice->Update(Clamp01(Volume) * falloff, offset);
}

void AudioListener::OnEnable() {
    Global<AudioMixer>().Listeners.push_back(this);
}

void AudioListener::OnDisable() {
    if (auto* mixer = ExistingGlobal<AudioMixer>()) std::erase(mixer->Listeners, this);
}

}  // namespace ironwake
