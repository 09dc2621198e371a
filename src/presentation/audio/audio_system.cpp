/*
 * Turns a track's name into a playing copy. Every play method ends in the longer PlaySound3D,
 * which asks the pool for a copy, places it and starts it.
 */
#include "presentation/audio/audio_system.h"

#include "engine/assets/component_type.h"
#include "presentation/audio/audio_pool.h"
#include "presentation/audio/audio_track.h"

namespace ironwake {

REGISTER_COMPONENT(AudioSystem);

Ref<AudioTrack> AudioSystem::PlaySound2D(std::string_view trackName, bool forceSingle, bool rise) {
    return PlaySound3D(trackName, forceSingle, rise, Vec3(0));
}

Ref<AudioTrack> AudioSystem::PlaySound3D(std::string_view trackName, bool forceSingle, bool rise, Vec3 position) {
    // The switch is checked on the template before the pool is asked, so a silenced sound makes no
    // copy.
    if (!CanPlayTrack(trackName)) return {};
    const Ref<AudioTrack> track = _audioPool->GetTrack(trackName, forceSingle);
    track->Object().SetPosition(position);
    track->Play(rise);
    return track;
}

Ref<AudioTrack> AudioSystem::PlayMusic(std::string_view trackName) {
    // Music is forced single, so a track that is still fading out is started again rather than
    // doubled.
    return PlaySound2D(trackName, true, true);
}

bool AudioSystem::CanPlayTrack(std::string_view trackName) {
    return GetTrack(trackName)->AudioSetting().Val();
}

Ref<AudioTrack> AudioSystem::GetTrack(std::string_view trackName) {
    return Caches::Audio().Get(std::string(trackName));
}

}  // namespace ironwake
