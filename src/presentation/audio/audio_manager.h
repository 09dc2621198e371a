#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/scene/ref.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class AudioSystem;
class AudioTrack;

struct AudioTrackData {
    std::string TrackName;
    // Playlists carry it, but draw evenly.
    int32_t Priority = 0;

    bool operator==(const AudioTrackData&) const = default;
};

// A playlist: when one of its tracks ends it draws another, never the same one twice running.
class AudioManager {
public:
    // Nothing while the playlist is stopped or its group is switched off.
    Ref<AudioTrack> CurrentTrack;

    // An entry without a name is ignored.
    void Register(const AudioTrackData& entry);
    void Unregister(const AudioTrackData& entry);
    bool Empty() const { return _entries.empty(); }

    std::optional<std::string> GetNextTrackName() const;
    void PlayNextTrack();
    void StopCurrentTrack();

private:
    std::vector<AudioTrackData> _entries;
    Subscription _trackEnd;
    Injected<AudioSystem> _audioSystem;
};

}  // namespace ironwake
