#include "engine/audio/audio_mixer.h"

#include "engine/audio/audio_source.h"
#include "engine/platform/application.h"

namespace ironwake {

AudioMixer::AudioMixer() {
    App().OnInput.Add([this] { FollowPause(); });
    App().OnSettle.Add([this] { Update(); });
}

void AudioMixer::FollowPause() {
    if (Output && std::exchange(_isPaused, App().IsPaused()) != App().IsPaused()) Output->SetPaused(_isPaused);
}

void AudioMixer::Update() {
    if (!Output) return;
    const SceneObject* listener = Listeners.empty() ? nullptr : &Listeners.back()->Object();

    // A source whose time is up keeps its voice while there are enough, since the device runs a little behind.
    std::ranges::stable_sort(
        Sources, {}, [](const AudioSource* source) { return std::pair(!source->IsPlaying(), source->Priority); });
    for (size_t rank = 0; rank < Sources.size(); ++rank) {
        AudioSource& source = *Sources[rank];
        if (rank < Speakers::kMaxVoices) {
            source.Guarded([&] { source.Sound(*Output, listener); });
        } else {
            source._cue.reset();
            source._voice.reset();
        }
    }
}

}  // namespace ironwake
