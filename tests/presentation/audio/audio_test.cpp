/*
 * Tests playback in a running game: the pooled sound tracks, the music that depends on the menu,
 * and the switches that mute a group. Most checks look at the tracks that are playing under the
 * pool object, found by the start of their name, while the test of the switches also measures the
 * mixed signal. Fades and clips take game time, so the order of waiting and measuring matters
 * throughout.
 */
#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "foundation/settings/game_settings.h"
#include "presentation/audio/audio_pool.h"
#include "presentation/audio/audio_system.h"
#include "presentation/audio/audio_track.h"
#include "presentation/audio/scene_audio_manager.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The fixture itself stands in for the menu in the container, so a test opens the menu just by
// setting IsMenuOpen.
class Audio : public GameTest, private IMenuVisibility {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ContainerHolder::Container().RegisterInstance<IMenuVisibility>(*this);
        // Music fades over about a second, so this wait lets the opening fade end before a test
        // begins.
        RunFor(1.2);
    }

    // The volumes of the playing tracks whose names begin so.
    static std::vector<float> Volumes(std::string_view name) {
        std::vector<float> volumes;
        for (const Ref<AudioTrack>& track : Get<AudioPool>().Object().GetComponentsInChildren<AudioTrack>()) {
            if (track->Name.starts_with(name) && track->IsPlaying()) {
                volumes.push_back(track->GetComponent<AudioSource>()->Volume);
            }
        }
        return volumes;
    }

    // The root mean square of what the speakers give out in the second after things have settled.
    double Loudness() {
        constexpr int kFrames = 30;
        RunFor(1.2);
        double sum = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            RunFrames(1);
            // Each of the 30 frames records its share of one second. The sum is divided by twice
            // the sample rate because there are two channels.
            for (const float sample : Global<AudioMixer>().Output->Record(Speakers::kSampleRate / kFrames)) {
                sum += sample * sample;
            }
        }
        return std::sqrt(sum / (2 * Speakers::kSampleRate));
    }

    bool IsMenuOpen = false;

private:
    bool IsMenuVisible() const override { return IsMenuOpen; }
};

TEST_F(Audio, EverySoundFileHasATrack) {
    for (const std::string& path : Resources::List("Audio", ".ogg")) {
        // The listed paths begin with the folder, while tracks are named without it.
        const Ref<AudioTrack> track = Get<AudioSystem>().PlaySound2D(path.substr(path.find('/') + 1), true, false);
        EXPECT_THAT(track->GetComponent<AudioSource>()->Clip->File, testing::EndsWith(path + ".ogg"));
    }
    EXPECT_THROW(Get<AudioSystem>().PlaySound2D("Kazoo"), std::out_of_range);
}

TEST_F(Audio, ASoundHasElevenCopiesAtMostAndTheyComeBack) {
    for (int i = 0; i < 20; ++i) Get<AudioSystem>().PlaySound2D("Purchase");
    EXPECT_THAT(Volumes("Purchase"), SizeIs(11));

    // All eleven copies are busy, yet this call still has to return a track. Once that has ended,
    // having reported it once, the next request gets the same copy back.
    const Ref<AudioTrack> track = Get<AudioSystem>().PlaySound2D("Purchase", true, false);
    int endings = 0;
    track->OnFinishedPlaying.Add([&](const auto&) { ++endings; });
    EXPECT_TRUE(RunUntil([&] { return !track->Object().IsActiveInHierarchy(); }, 10));
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(Get<AudioSystem>().PlaySound2D("Purchase", false, false), track);
}

// In a busy battle dozens of sounds end each second: each copy must be free again as soon as it is silent, or the
// pool fills up with copies that have played out.
TEST_F(Audio, ACopyIsFreeAgainAsSoonAsItsSoundHasEnded) {
    std::vector<Ref<AudioTrack>> copies;
    double longest = 0;
    for (const char* name : {"Hit", "Explosion", "TurretShot", "Splash", "Purchase", "Click"}) {
        // Eight copies stay below the limit of eleven, so each request gets a copy of its own.
        for (int i = 0; i < 8; ++i) copies.push_back(Get<AudioSystem>().PlaySound2D(name, false, false));
        longest = std::max(longest, copies.back()->GetComponent<AudioSource>()->Clip->Seconds);
    }
    RunFor(longest + 0.1);
    for (const Ref<AudioTrack>& copy : copies) EXPECT_FALSE(copy->Object().IsActiveSelf()) << copy->Name;

    // Inactive copies are counted too, so the second round of hits must reuse the old ones to
    // leave the total unchanged.
    const size_t pooled = Get<AudioPool>().Object().GetComponentsInChildren<AudioTrack>(Inactive::Include).size();
    for (int i = 0; i < 8; ++i) Get<AudioSystem>().PlaySound2D("Hit");
    EXPECT_EQ(Get<AudioPool>().Object().GetComponentsInChildren<AudioTrack>(Inactive::Include).size(), pooled);
}

TEST_F(Audio, AMenuCrossFadesTheMusic) {
    IsMenuOpen = true;
    RunFor(0.5);
    // Halfway through the fade both tracks are near 0.5. The tolerance leaves room for the frame
    // in which the change is noticed.
    EXPECT_THAT(Volumes("BattleMusic"), ElementsAre(testing::FloatNear(0.5, 0.1)));
    EXPECT_THAT(Volumes("IdleMusic"), ElementsAre(testing::FloatNear(0.5, 0.1)));
    RunFor(0.6);
    EXPECT_THAT(Volumes("BattleMusic"), IsEmpty());
    EXPECT_THAT(Volumes("IdleMusic"), ElementsAre(1));
}

TEST_F(Audio, APlaylistNeverRepeatsATrack) {
    const AudioManager& playlist = Get<SceneAudioManager>().GetMusicManager();
    for (int i = 0; i < 6; ++i) {
        const Ref<AudioTrack> ending = playlist.CurrentTrack;
        ending->StopAudio();
        // Stopping the track makes the playlist move on. A repeat of the same track would keep
        // this condition false until the time runs out.
        ASSERT_TRUE(RunUntil([&] { return playlist.CurrentTrack != ending; }, 5));
        EXPECT_TRUE(playlist.CurrentTrack->IsPlaying());
    }
}

TEST_F(Audio, OnlyAGainRingsTheTill) {
    // Sounds may still be ringing from the start of the game, so the test compares with this
    // count. It steps no frames before the last check, so none of them can fade out in between.
    const size_t ringing = Volumes("MoneyGain").size();
    Give({.Soft = 1000});
    SharedLogicCommand::ChestsModule_Ironwake::GiveRewardFromChest("chest_gems");
    EXPECT_THAT(Volumes("MoneyGain"), SizeIs(ringing + 1));
    ASSERT_TRUE(SharedLogicCommand::TemporaryUpgradesModule::Upgrade("WeaponAttack", 1));
    // The upgrade goes through, but the count stays where the chest left it.
    EXPECT_THAT(Volumes("MoneyGain"), SizeIs(ringing + 1));
}

TEST_F(Audio, EachSwitchSilencesItsOwnGroup) {
    // The recorder takes the place of the output, so that Loudness can read back the mixed
    // samples.
    Global<AudioMixer>().Output = Speakers::OpenRecorder();
    ASSERT_TRUE(Global<AudioMixer>().Output);
    GameSettings& settings = Get<GameSettings>();

    settings.SoundsEnable.SetVal(false);
    // With sounds off there is no track to return. The music must still be heard, while the
    // ambient sound goes with the sounds.
    EXPECT_FALSE(Get<AudioSystem>().PlaySound2D("Click", false, false));
    EXPECT_GT(Loudness(), 1e-3);
    EXPECT_THAT(Volumes("Ambient"), IsEmpty());

    settings.MusicEnable.SetVal(false);
    // This first measurement is thrown away: it gives the rest of the music over two seconds to
    // die down before silence is checked.
    Loudness();
    EXPECT_LT(Loudness(), 1e-6);

    settings.SoundsEnable.SetVal(true);
    EXPECT_GT(Loudness(), 1e-3);
    // The ambient sound has to come back by itself at full volume, without a new request from the
    // test.
    EXPECT_THAT(Volumes("Ambient"), ElementsAre(1));
    EXPECT_THAT(Volumes("BattleMusic"), IsEmpty());

    settings.MusicEnable.SetVal(true);
    EXPECT_THAT(Volumes("BattleMusic"), SizeIs(1));
}

}  // namespace
}  // namespace ironwake
