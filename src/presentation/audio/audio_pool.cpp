/*
 * Hands out copies of sound templates from one list that is searched by name and only grows.
 * GetTrack reuses a copy where it can and otherwise adds one.
 */
#include "presentation/audio/audio_pool.h"

#include "engine/assets/component_type.h"
#include "presentation/audio/audio_system.h"
#include "presentation/audio/audio_track.h"

namespace ironwake {

REGISTER_COMPONENT(AudioPool);

Ref<AudioTrack> AudioPool::GetTrack(std::string_view trackName, bool forceSingle) {
    Ref<AudioTrack> track = FindReusable(trackName, forceSingle);
    if (!track) track = AddTrack(trackName);
    // Switching off and on makes OnEnable run even for a busy copy, which clears its stopped state
    // for the new play.
    track->Object().SetActive(false);
    track->Object().SetActive(true);
    return track;
}

Ref<AudioTrack> AudioPool::AddTrack(std::string_view trackName) {
    const Ref<AudioTrack> track = Instantiate(AudioSystem::GetTrack(trackName), Ref(Object()));
    track->Object().Name = track->Name = trackName;
    return _pool.emplace_back(track);
}

Ref<AudioTrack> AudioPool::FindReusable(std::string_view trackName, bool forceSingle) const {
    Ref<AudioTrack> oldest;
    int busyCount = 0;
    for (const Ref<AudioTrack>& track : _pool) {
        if (track->Name != trackName) continue;
        if (forceSingle || !track->Object().IsActiveInHierarchy()) return track;
        if (!oldest || track->StartPlayTime < oldest->StartPlayTime) oldest = track;
        ++busyCount;
    }
    // Ten busy copies still give nothing, so an eleventh is added; with eleven the oldest is
    // taken. Start times are whole seconds, and among equals the earlier in the pool wins.
    return busyCount > MAX_SOUND_COUNT ? oldest : Ref<AudioTrack>();
}

}  // namespace ironwake
