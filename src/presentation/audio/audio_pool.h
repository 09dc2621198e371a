#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ironwake {

class AudioTrack;

// Keeps the copies of every sound, so that a busy battle makes no new objects.
class AudioPool final : public Component {
public:
    // A sound gets another copy while it has no more than this, which makes eleven.
    static constexpr int MAX_SOUND_COUNT = 10;

    // An active, silent copy: a free one, a new one, or the one started longest ago. With `forceSingle` it is always
    // the first, busy or not.
    Ref<AudioTrack> GetTrack(std::string_view trackName, bool forceSingle);
    Ref<AudioTrack> AddTrack(std::string_view trackName);

private:
    Ref<AudioTrack> FindReusable(std::string_view trackName, bool forceSingle) const;

    std::vector<Ref<AudioTrack>> _pool;
};

}  // namespace ironwake
