/*
 * Plays one copy of a sound and reports its end. Enabling resets the state, Play starts the
 * source, and Stop raises the finish event before it fades or deactivates the object. Update calls
 * Stop when the sound has run out or the scene has changed, and so does the player's switch when
 * it goes off.
 */
#include "presentation/audio/audio_track.h"

#include "engine/assets/component_type.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "foundation/settings/game_settings.h"

namespace ironwake {

REGISTER_COMPONENT(AudioTrack);

ReactValue<bool>& AudioTrack::AudioSetting() const {
    return AudioGroup == ironwake::AudioGroup::Music ? _settings->MusicEnable : _settings->SoundsEnable;
}

void AudioTrack::Play(bool rise) {
    // A fade left over from the last play would keep lowering the volume and then deactivate the
    // copy.
    StopAllRoutines();
    StartPlayTime = static_cast<int32_t>(Time::Real());
    if (rise) {
        StartRoutine(Rise());
        return;
    }
    _audioSource->Volume = _originalVolume;
    _audioSource->Priority = _originalPriority;
    _audioSource->Play();
}

void AudioTrack::Stop(bool fade) {
    if (std::exchange(_isStopped, true)) return;
    // A listener may play this copy again during the event. The pool then reactivates it and
    // OnEnable clears the flag, which the check below looks at.
    OnFinishedPlaying.Raise(this);
    // A playlist of one track has just started this very copy again.
    if (!_isStopped) return;

    StopAllRoutines();
    if (fade) {
        StartRoutine(Fade());
    } else {
        Object().SetActive(false);
    }
}

bool AudioTrack::IsPlaying() const {
    return _audioSource->IsPlaying();
}

void AudioTrack::StopAudio() {
    _audioSource->Stop();
}

void AudioTrack::Wake() {
    _audioSource = GetComponent<AudioSource>();
    // The source's own levels are kept here, because fades and Update change them.
    _originalVolume = _audioSource->Volume;
    _originalPriority = _audioSource->Priority;
}

void AudioTrack::OnEnable() {
    _isStopped = false;
    _sceneName = Scenes::CurrentName();
    WhileEnabled(AudioSetting().OnValueChanged, &AudioTrack::OnSettingChanged);
}

// A fade that outlasts the sound has nothing left to fade.
void AudioTrack::Update() {
    // A sound that ran out by itself still has to be reported, so it goes through Stop. One
    // already stopped only needs deactivating.
    if (!IsPlaying()) return _isStopped ? Object().SetActive(false) : Stop(false);
    if (_isStopped) return;
    // When voices run short, the oldest sounds give way.
    ++_audioSource->Priority;
    if (_sceneName != Scenes::CurrentName()) Stop(true);
}

void AudioTrack::OnSettingChanged(bool isOn) {
    if (!isOn) Stop(true);
}

float AudioTrack::FadeStep() const {
    // At a volume of 0.8 and a frame of 0.02 seconds the step is 0.016, so the full volume takes
    // 50 frames, or one second, whatever its size.
    return _originalVolume * Time::UnscaledDelta() / FadeTime;
}

Routine AudioTrack::Rise() {
    // Zeroed before the source starts, so that no moment is heard at full volume.
    _audioSource->Volume = 0;
    _audioSource->Play();
    while (_audioSource->Volume < _originalVolume) {
        co_await NextFrame();
        _audioSource->Volume = std::min(_audioSource->Volume + FadeStep(), _originalVolume);
    }
}

Routine AudioTrack::Fade() {
    // The fade begins at the present volume, so a track stopped in mid-rise does not jump up
    // first.
    while (_audioSource->Volume > 0) {
        co_await NextFrame();
        _audioSource->Volume = std::max(_audioSource->Volume - FadeStep(), 0.0f);
    }
    Object().SetActive(false);
}

}  // namespace ironwake
