/*
 * Plays generated tones through the mixer and measures what comes out, with a recorder in place of
 * real speakers. The helpers build WAV files in memory, and the fixture writes a short and a long
 * one as assets. Play starts a source on its own object, then ListenFor runs frames, draws the
 * matching samples from the recorder and returns the peaks of the last frame. ConnectRecorder has
 * to come before the first ListenFor, which reads from that output.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace ironwake {
namespace {

// Lowest byte first: 8000 is 0x1F40, so two bytes give 0x40, then 0x1F. A negative sample wraps to
// unsigned, and its low two bytes are the right 16-bit value.
std::string LittleEndian(uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i);
    return text;
}

// A steady tone, as a 16-bit mono WAV file.
std::string Tone(int seconds) {
    constexpr int kRate = 8000;
    std::string samples;
    for (int i = 0; i < seconds * kRate; ++i) samples += LittleEndian(RoundToInt(8000 * std::sin(i * 0.3f)), 2);
    // These fields add up to the 16 bytes announced for the format: PCM, one channel, the rate,
    // bytes per second, bytes per sample and bits per sample.
    const std::string format = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(kRate, 4) +
                               LittleEndian(2 * kRate, 4) + LittleEndian(2, 2) + LittleEndian(16, 2);
    // The first size counts what follows it: 36 bytes of headers and the samples. One second is
    // 16000 bytes of samples, so it says 16036.
    return "RIFF" + LittleEndian(36 + samples.size(), 4) + "WAVEfmt " + LittleEndian(16, 4) + format + "data" +
           LittleEndian(samples.size(), 4) + samples;
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        Assets.Write("Shot.wav", Tone(1));
        Assets.Write("Music.wav", Tone(10));
    }

    static void ConnectRecorder() { Global<AudioMixer>().Output = Speakers::OpenRecorder(); }

    static Ref<AudioSource> Play(std::string_view clip, bool loop = false) {
        const Ref<AudioSource> source = Spawn<AudioSource>();
        source->Clip = Resources::Require<AudioClip>(clip);
        source->Loop = loop;
        source->Play();
        return source;
    }

    // Plays on, and gives the last frame's peak in the left and the right ear.
    Vec2 ListenFor(float seconds) {
        std::vector<float> samples;
        // Each frame's samples are taken even though just the last are kept, so that the recording
        // keeps step with the game.
        for (int frame = 0; frame < RoundToInt(seconds * 30); ++frame) {
            RunFrames(1);
            samples = Global<AudioMixer>().Output->Record(Speakers::kSampleRate / 30);
        }
        Vec2 peak(0);
        // Samples alternate left and right. The peak is the highest positive value, and a frame
        // holds about 12 waves of the tone, so there is one to find.
        for (size_t i = 0; i < samples.size(); i += 2) peak = glm::max(peak, Vec2(samples[i], samples[i + 1]));
        return peak;
    }

    // The tone peaks near 8000 / 32768, or 0.24, at full volume, far above this.
    static constexpr float kAudible = 0.01f;
};

TEST_F(AudioTest, WithoutADeviceATrackEndsOnTimeWhateverTheTimeScale) {
    Time::SetScale(0);
    const Ref<AudioSource> once = Play("Shot");
    const Ref<AudioSource> looping = Play("Shot", true);
    // The clip lasts 1 second: 0.9 is just before its end, and 0.2 more is just after.
    RunFor(0.9);
    EXPECT_TRUE(once->IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
    looping->Object().SetActive(false);
    EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(AudioTest, KeptAndStreamedSoundsAreHeardToTheirEndOrLoop) {
    ConnectRecorder();
    for (auto [clip, seconds] : {std::pair("Shot", 1.0f), std::pair("Music", 10.0f)}) {
        for (bool loop : {false, true}) {
            const Ref<AudioSource> source = Play(clip, loop);
            EXPECT_GT(ListenFor(seconds - 0.1f).x, kAudible) << clip;
            // By now the clip is 0.4 seconds past its end, so only a loop can still be heard.
            EXPECT_EQ(ListenFor(0.5f).x > kAudible, loop) << clip;
            source->Stop();
            EXPECT_LT(ListenFor(0.2f).x, kAudible) << clip;
        }
    }
}

TEST_F(AudioTest, A3DSoundComesFromItsSideAndFadesWithDistance) {
    ConnectRecorder();
    // Facing right, the listener has the place behind the origin at its right ear, which is y in
    // the peaks.
    Spawn<AudioListener>()->Object().LookAt(kRight);
    const Ref<AudioSource> source = Play("Shot", true);
    source->Is3D = true;

    source->Object().SetPosition(-kForward * source->MinDistance);
    const Vec2 close = ListenFor(0.3f);
    EXPECT_GT(close.y, 2 * close.x);
    source->Object().SetPosition(-kForward * source->MinDistance * 2.0f);
    // Twice the minimum distance gives half the loudness.
    EXPECT_NEAR(ListenFor(0.3f).y / close.y, 0.5, 0.02);
}

TEST_F(AudioTest, TheLeastImportantSoundGivesWay) {
    ConnectRecorder();
    Play("Shot", true)->Priority = 200;
    // Counting from 1 leaves room for the sound above, so the voices are now exactly used up.
    // These are silent, and whatever is heard is the first.
    for (size_t i = 1; i < Speakers::kMaxVoices; ++i) Play("Shot", true)->Volume = 0;
    EXPECT_GT(ListenFor(0.2f).x, kAudible);
    // One voice too many pushes out the sound with priority 200: a higher number matters less.
    Play("Shot", true)->Volume = 0;
    EXPECT_LT(ListenFor(0.2f).x, kAudible);
}

TEST_F(AudioTest, EverySoundOfTheGameDecodes) {
    const std::vector<std::string> sounds = Resources::List("Audio", ".ogg");
    ASSERT_FALSE(sounds.empty());
    for (const std::string& sound : sounds) {
        SoundReader reader(Resources::Require<AudioClip>(sound)->File);
        EXPECT_GT(std::ranges::max(reader.Read(reader.SampleRate())), 0) << sound;
    }
}

TEST_F(AudioTest, ABrokenFileIsNamed) {
    Assets.Write("Broken.ogg", "not a sound");
    EXPECT_THAT([] { Resources::Load<AudioClip>("Broken"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Broken.ogg")));
}

}  // namespace
}  // namespace ironwake
