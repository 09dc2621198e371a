#pragma once

#include <string_view>

#include "battle/stage/battle_effects.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class AudioPool;
class AudioTrack;

// Plays every sound of the game, by the name of its template in "Prefabs/Audio". An unknown name throws.
class AudioSystem final : public Component, public IBattleSounds {
public:
    void PlaySound2D(std::string_view trackName) override { PlaySound2D(trackName, false, false); }
    void PlaySound3D(std::string_view trackName, Vec3 position) override {
        PlaySound3D(trackName, false, false, position);
    }

    // These give nothing when the player has switched the track's group off. `forceSingle` restarts a track that is
    // playing rather than adding to it, and `rise` fades it in.
    Ref<AudioTrack> PlaySound2D(std::string_view trackName, bool forceSingle, bool rise);
    Ref<AudioTrack> PlaySound3D(std::string_view trackName, bool forceSingle, bool rise, Vec3 position);
    Ref<AudioTrack> PlayMusic(std::string_view trackName);

    static bool CanPlayTrack(std::string_view trackName);
    // The template, not a copy.
    static Ref<AudioTrack> GetTrack(std::string_view trackName);

private:
    Injected<AudioPool> _audioPool;
};

}  // namespace ironwake
