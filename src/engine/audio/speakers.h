#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound_reader.h"
#include "engine/math/vector.h"

namespace ironwake {

// The sound device. It only makes heard what it is given: nothing in the game depends on it.
class Speakers {
    struct Device;

public:
    static constexpr size_t kMaxVoices = 96;
    // Of a recording.
    static constexpr int kSampleRate = 44100;

    // One sound that is heard for as long as this lives. Short sounds are decoded once and kept; long ones are
    // streamed from their file.
    class Voice {
    public:
        Voice(Speakers& speakers, const std::string& path, bool loop);
        Voice(const Voice&) = delete;
        Voice& operator=(const Voice&) = delete;
        ~Voice();

        // Starts the sound and keeps it going: call it every frame. `direction` is in the listener's own space,
        // and nothing for a sound that comes from no place.
        void Update(float volume, std::optional<Vec3> direction);

    private:
        void FeedStream();

        std::shared_ptr<Device> _device;
        std::optional<SoundReader> _stream;
        unsigned _source = 0;
        bool _loop;
        bool _hasStarted = false;
    };

    // Null when the machine has no sound device.
    static std::unique_ptr<Speakers> Open();
    // Speakers that play into memory, at the pace of Record.
    static std::unique_ptr<Speakers> OpenRecorder();

    void SetPaused(bool isPaused);
    // The next frames of a recorder's output, left and right interleaved.
    std::vector<float> Record(int frames);

    explicit Speakers(std::shared_ptr<Device> device) : _device(std::move(device)) {}

private:
    std::shared_ptr<Device> _device;
};

}  // namespace ironwake
