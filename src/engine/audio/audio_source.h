#pragma once

#include "engine/audio/speakers.h"
#include "engine/scene/component.h"

namespace ironwake {

// A sound among the assets, as an .ogg or a .wav file. Only its length is read until it is heard.
struct AudioClip {
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    std::string File;
    double Seconds = 0;
};

// Plays a clip from its object, whatever the time scale. Whether it is playing is read off the clock and not off
// the sound device, so that the game behaves the same with and without one.
class AudioSource final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("clip", self.Clip);
        field("volume", self.Volume);
        field("priority", self.Priority);
        field("loop", self.Loop);
        field("is3D", self.Is3D);
        field("minDistance", self.MinDistance);
        field("maxDistance", self.MaxDistance);
    }

    // Clip and Loop are read by Play; the others at all times.
    std::shared_ptr<AudioClip> Clip;
    float Volume = 1;
    // When there are more sounds than voices, those with the largest numbers fall silent.
    int Priority = 128;
    bool Loop = false;

    // A 3D sound comes from its object's direction. From MinDistance to MaxDistance it is half as loud for each
    // doubling of the distance.
    bool Is3D = false;
    float MinDistance = 10;
    float MaxDistance = 500;

    // Starts from the beginning. A disabled source stays silent, and disabling one stops it.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    friend class AudioMixer;

    void OnDisable() override { Stop(); }
    void Sound(Speakers& speakers, const SceneObject* listener);

    double _endTime = 0;
    // The file that waits for a voice.
    std::optional<std::string> _cue;
    std::optional<Speakers::Voice> _voice;
};

// The player's ears, usually on the camera. The one that was enabled last hears; with none, all sounds are 2D.
class AudioListener final : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ironwake
