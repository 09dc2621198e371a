/*
 * Keeps a playlist going: it draws a random entry, plays it as music, and draws again when that
 * track reports its end. The subscription to the current track is the only thing that drives the
 * chain.
 */
#include "presentation/audio/audio_manager.h"

#include <algorithm>

#include "engine/math/random.h"
#include "presentation/audio/audio_system.h"
#include "presentation/audio/audio_track.h"

namespace ironwake {

void AudioManager::Register(const AudioTrackData& entry) {
    if (!entry.TrackName.empty()) _entries.push_back(entry);
}

void AudioManager::Unregister(const AudioTrackData& entry) {
    if (const auto found = std::ranges::find(_entries, entry); found != _entries.end()) _entries.erase(found);
}

std::optional<std::string> AudioManager::GetNextTrackName() const {
    if (Empty()) return std::nullopt;
    const int count = static_cast<int>(_entries.size());
    int index = count > 1 ? Random::Range(0, count) : 0;
    // A repeat moves on to the following entry: of three, index 2 becomes (2 + 1) % 3 = 0. A
    // single entry comes back to itself.
    if (CurrentTrack && CurrentTrack->Name == _entries[index].TrackName) index = (index + 1) % count;
    return _entries[index].TrackName;
}

void AudioManager::PlayNextTrack() {
    _trackEnd.Reset();
    const std::optional<std::string> name = GetNextTrackName();
    CurrentTrack = name ? _audioSystem->PlayMusic(*name) : Ref<AudioTrack>();
    // With no track there is nothing to wait for, and the chain rests until the next call.
    if (CurrentTrack) _trackEnd = CurrentTrack->OnFinishedPlaying.Subscribe([this](const auto&) { PlayNextTrack(); });
}

void AudioManager::StopCurrentTrack() {
    // This comes before Stop, whose finish event would otherwise start another track.
    _trackEnd.Reset();
    if (const Ref<AudioTrack> track = std::exchange(CurrentTrack, {})) track->Stop(true);
}

}  // namespace ironwake
