/*
 * Opens a sound file through libsndfile, refuses what cannot be played, and hands out its samples
 * as floats from a position that Read advances and Rewind resets.
 */
#include "engine/audio/sound_reader.h"

#include <fmt/core.h>
#include <sndfile.h>

#include <stdexcept>

namespace ironwake {

SoundReader::SoundReader(const std::string& path) {
    SF_INFO format{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &format);
    if (!file) throw std::runtime_error(fmt::format("Cannot read the sound {}: {}", path, sf_strerror(nullptr)));
    // Owned from here on, so the throws below still close the file.
    _file.reset(file, sf_close);

    if (format.channels > 2) throw std::runtime_error(fmt::format("The sound {} is neither mono nor stereo", path));
    if (format.frames == SF_COUNT_MAX) throw std::runtime_error(fmt::format("The sound {} is cut short", path));
    _channels = format.channels;
    _sampleRate = format.samplerate;
    _frames = format.frames;
}

std::vector<float> SoundReader::Read(int64_t frames) {
    std::vector<float> samples(frames * _channels);
    // The call returns frames, not samples: 100 stereo frames make 200 floats.
    samples.resize(sf_readf_float(_file.get(), samples.data(), frames) * _channels);
    return samples;
}

void SoundReader::Rewind() {
    sf_seek(_file.get(), 0, SEEK_SET);
}

}  // namespace ironwake
