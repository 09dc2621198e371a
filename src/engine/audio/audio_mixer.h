#pragma once

#include <memory>
#include <vector>

#include "engine/audio/speakers.h"

namespace ironwake {

class AudioListener;
class AudioSource;

// Shares the voices of the speakers among the sources that play, as Global<AudioMixer>().
class AudioMixer {
public:
    AudioMixer();

    // The game is silent until this is set, which only a run in a real window does.
    std::unique_ptr<Speakers> Output;

    // Started and not yet stopped; enabled.
    std::vector<AudioSource*> Sources;
    std::vector<AudioListener*> Listeners;

private:
    void FollowPause();
    void Update();

    bool _isPaused = false;
};

}  // namespace ironwake
