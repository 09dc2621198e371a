/*
 * Plays sounds through OpenAL, on a real device or into memory. A voice is one OpenAL source: a
 * short sound plays from a buffer that is decoded once and shared by path, a longer one streams
 * through a queue that Update refills. Speakers and voices share ownership of the Device, so the
 * context and the kept buffers last until the final one is gone.
 */
#include "engine/audio/speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>

#include "base/log.h"

namespace ironwake {
namespace {

constexpr double kLongestKeptSeconds = 8;
// Two seconds are queued ahead, which bridges the longest frame of a scene load.
constexpr int kStreamBuffers = 8;
constexpr int kStreamBuffersPerSecond = 4;

ALuint MakeBuffer(const SoundReader& reader, const std::vector<float>& samples) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), reader.SampleRate());
    return buffer;
}

ALint SourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

// OpenAL lets go of a queued buffer only once it counts as played, so those still to be heard stay
// in the queue.
void DropPlayedBuffers(ALuint source) {
    for (ALint played = SourceValue(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
    }
}

}  // namespace

struct Speakers::Device {
    Device(ALCdevice* handle, const ALCint* attributes)
        : Handle(handle), Context(alcCreateContext(handle, attributes)) {
        if (!Context) return;
        alcMakeContextCurrent(Context);
        // Volumes arrive with the distance already taken off.
        alDistanceModel(AL_NONE);
    }

    ~Device() {
        // Each voice holds the device, so no source uses these buffers any more. They must go
        // while the context is still current, and the context before its device is closed.
        for (auto& [path, buffer] : Kept) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (Context) alcDestroyContext(Context);
        alcCloseDevice(Handle);
    }

    static std::unique_ptr<Speakers> Start(ALCdevice* handle, const ALCint* attributes) {
        if (!handle) return nullptr;
        auto device = std::make_shared<Device>(handle, attributes);
        // Without a context the device goes out of scope here, which closes the handle.
        return device->Context ? std::make_unique<Speakers>(std::move(device)) : nullptr;
    }

    ALCdevice* Handle;
    ALCcontext* Context;
    std::map<std::string, ALuint> Kept;
};

std::unique_ptr<Speakers> Speakers::Open() {
    auto speakers = Device::Start(alcOpenDevice(nullptr), nullptr);
    if (!speakers) Log::Warning("There is no sound device, so the game plays silently");
    return speakers;
}

std::unique_ptr<Speakers> Speakers::OpenRecorder() {
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};
    return Device::Start(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

void Speakers::SetPaused(bool isPaused) {
    if (isPaused) {
        alcDevicePauseSOFT(_device->Handle);
    } else {
        alcDeviceResumeSOFT(_device->Handle);
    }
}

std::vector<float> Speakers::Record(int frames) {
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(_device->Handle, samples.data(), frames);
    return samples;
}

Speakers::Voice::Voice(Speakers& speakers, const std::string& path, bool loop)
    : _device(speakers._device), _loop(loop) {
    // The file is opened before the source is generated, so a reader that throws leaves no source
    // behind.
    if (!_device->Kept.contains(path)) {
        SoundReader reader(path);
        if (reader.Seconds() > kLongestKeptSeconds) {
            _stream = std::move(reader);
        } else {
            _device->Kept[path] = MakeBuffer(reader, reader.Read(reader.Frames()));
        }
    }

    alGenSources(1, &_source);
    // A stream gets no AL_LOOPING, which would repeat the queued buffers; FeedStream rewinds the
    // file instead.
    if (_stream) return;
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_device->Kept[path]));
    alSourcei(_source, AL_LOOPING, loop);
}

Speakers::Voice::~Voice() {
    alSourceStop(_source);
    // Stopping has marked the whole queue as played, so this frees all of it. A kept buffer is
    // left alone, since other voices may share it.
    if (_stream) DropPlayedBuffers(_source);
    alDeleteSources(1, &_source);
}

void Speakers::Voice::Update(float volume, std::optional<Vec3> direction) {
    // OpenAL's listener looks along -z.
    const Vec3 place = direction.value_or(Vec3(0));
    alSource3f(_source, AL_POSITION, place.x, place.y, -place.z);
    // Set explicitly because OpenAL Soft by default gives only mono sounds a direction.
    alSourcei(_source, AL_SOURCE_SPATIALIZE_SOFT, direction.has_value());
    alSourcef(_source, AL_GAIN, volume);

    if (_stream) {
        FeedStream();
    } else if (!_hasStarted) {
        // Done once, as playing a source that already plays starts it over.
        alSourcePlay(_source);
        _hasStarted = true;
    }
}

void Speakers::Voice::FeedStream() {
    // Asked first: a source that has run dry counts even the buffers queued afterwards as played.
    const bool isPlaying = SourceValue(_source, AL_SOURCE_STATE) == AL_PLAYING;
    DropPlayedBuffers(_source);

    // A quarter of a second: 11025 frames at 44100 Hz.
    const int frames = _stream->SampleRate() / kStreamBuffersPerSecond;
    ALint queued = SourceValue(_source, AL_BUFFERS_QUEUED);
    for (; queued < kStreamBuffers; ++queued) {
        std::vector<float> samples = _stream->Read(frames);
        // A looping stream continues from the start within the same pass. If the file yields
        // nothing even then, the break below keeps this from spinning.
        if (samples.empty() && _loop) {
            _stream->Rewind();
            samples = _stream->Read(frames);
        }
        if (samples.empty()) break;
        const ALuint buffer = MakeBuffer(*_stream, samples);
        alSourceQueueBuffers(_source, 1, &buffer);
    }
    // Starts the stream the first time and again after it ran dry. Once a sound has ended nothing
    // is queued, so it stays stopped.
    if (!isPlaying && queued > 0) alSourcePlay(_source);
}

}  // namespace ironwake
