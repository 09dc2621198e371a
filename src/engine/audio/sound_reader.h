#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sf_private_tag;

namespace ironwake {

// Decodes a mono or stereo sound file piece by piece.
class SoundReader {
public:
    // Throws, naming the file, when it cannot be played.
    explicit SoundReader(const std::string& path);

    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    int64_t Frames() const { return _frames; }
    double Seconds() const { return static_cast<double>(_frames) / _sampleRate; }

    // The next frames, channels interleaved: fewer at the end of the file, and then none.
    std::vector<float> Read(int64_t frames);
    void Rewind();

private:
    std::shared_ptr<sf_private_tag> _file;
    int _channels = 0;
    int _sampleRate = 0;
    int64_t _frames = 0;
};

}  // namespace ironwake
