#include "driver/interface_probe.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/application.h"
#include "engine/scene/world.h"
#include "presentation/audio/audio_track.h"
#include "presentation/effects/visual_effect.h"
#include "shared_logic/core/shared_logic.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/achievements_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/ships_store_module.h"
#include "shared_logic/modules/skill_tree_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"
#include "support/game_test.h"
#include "ui/markers/hit_marker.h"
#include "ui/markers/reward_markers.h"
#include "ui/tutorial/tutorial_controller.h"

namespace ironwake {
namespace {

using testing::IsEmpty;

class SlowAutoplay : public GameTest {
protected:
    SlowAutoplay() { KnowsTheGame = false; }

    // Effects, marker widgets and sounds are pooled: each is free while its object is inactive. This visits those that
    // are out of their pools, with whether each is still in use: an effect or a widget has routines to run, which
    // end under an inactive parent, and a sound is heard. A sound also says whether it lasts longer than a battle.
    template <class Visit>
    static void ForEachOutOfItsPool(Visit&& visit) {
        for (const Ref<VisualEffect>& effect : Scenes::FindAll<VisualEffect>(Inactive::Include)) {
            if (effect->Object().IsActiveSelf()) visit(effect->Object(), effect->Object().IsActiveInHierarchy(), false);
        }
        for (const Ref<MarkerWidget>& widget : Scenes::FindAll<MarkerWidget>(Inactive::Include)) {
            if (widget->Object().IsActiveSelf()) visit(widget->Object(), widget->Object().IsActiveInHierarchy(), false);
        }
        for (const Ref<AudioTrack>& track : Scenes::FindAll<AudioTrack>(Inactive::Include)) {
            const bool isLong = track->GetComponent<AudioSource>()->Clip->Seconds > kBattleSeconds;
            if (track->Object().IsActiveSelf()) visit(track->Object(), track->IsPlaying(), isLong);
        }
    }

    static void ExpectWhatIsOutOfItsPoolInUse() {
        std::vector<std::string> idle;
        ForEachOutOfItsPool([&](const SceneObject& object, bool isInUse, bool) {
            if (!isInUse) idle.push_back(object.Path());
        });
        EXPECT_THAT(idle, IsEmpty());

        // A widget that is not fading out serves one provider that is visible.
        const auto widgets = Scenes::FindAll<MarkerWidget>(Inactive::Include);
        const auto providers = Scenes::FindAll<MarkerProvider>(Inactive::Include);
        EXPECT_EQ(std::ranges::count_if(widgets, [](const auto& widget) { return widget->Visible(); }),
                  std::ranges::count_if(providers, [](const auto& provider) { return provider->Visible(); }));
    }

    // When the ship has sunk, the battle has been cleared away: all that was out of its pools for it must come back
    // within a battle's length, and the markers that lingered over its wrecks must go.
    void ExpectTheClearedBattleToLeaveNothingBehind() {
        std::vector<Ref<SceneObject>> out;
        ForEachOutOfItsPool([&](SceneObject& object, bool, bool isLong) {
            if (!isLong) out.emplace_back(object);
        });
        std::vector<Ref<SceneObject>> lingering;
        for (const Ref<MarkerProvider>& provider : Scenes::FindAll<MarkerProvider>(Inactive::Include)) {
            if (provider.As<HitMarkerProvider>() || provider.As<RewardMarkerProvider>()) {
                lingering.emplace_back(provider->Object());
            }
        }

        const auto isBack = [](const Ref<SceneObject>& object) { return !object || !object->IsActiveSelf(); };
        const auto hasGone = [](const Ref<SceneObject>& object) { return !object; };
        const Subscription watching = App().OnInput.Subscribe([&] { std::erase_if(out, isBack); });
        for (int second = 0; second < kBattleSeconds; ++second) {
            if (out.empty() && std::ranges::all_of(lingering, hasGone)) break;
            Play("autoplay 1");
        }
        std::erase_if(out, isBack);
        std::erase_if(lingering, hasGone);
        const auto paths = [](const std::vector<Ref<SceneObject>>& objects) {
            std::vector<std::string> paths;
            for (const Ref<SceneObject>& object : objects) paths.push_back(object->Path());
            return paths;
        };
        EXPECT_THAT(paths(out), IsEmpty()) << "have not come back";
        EXPECT_THAT(paths(lingering), IsEmpty()) << "have outlived their wrecks";
    }

    // Longer than the longest that an effect, a marker or a sound of the battle lasts: only music and the sea do.
    static constexpr int kBattleSeconds = 60;
};

// Pools grow to the most that a battle has needed at once, which rises as the player buys weapons and drones; so
// what is checked is that nothing stays out of them.
TEST_F(SlowAutoplay, TenGenerationsPassAndTheSceneStopsGrowing) {
    for (int generation = 1; generation <= 5; ++generation) {
        Play(fmt::format("autoplay 7200 {}", generation));
        ExpectWhatIsOutOfItsPoolInUse();
    }
    ExpectTheClearedBattleToLeaveNothingBehind();
    const size_t objectsHalfway = Global<World>().ObjectCount();
    for (int generation = 6; generation <= 10; ++generation) {
        Play(fmt::format("autoplay 7200 {}", generation));
        ExpectWhatIsOutOfItsPoolInUse();
    }
    Play("expect Generation \"Gen: 11\"");
    ExpectTheClearedBattleToLeaveNothingBehind();
    EXPECT_LT(Global<World>().ObjectCount(), objectsHalfway * 3 / 2);

    for (const FeatureLockDef& row : Get<Definitions>().FeatureLockDefs) {
        EXPECT_TRUE(Get<TutorialController>().IsFinished(row.Feature)) << row.Feature;
    }
    EXPECT_GT(Get<MapModule>().GetMapLevel(), 1);
    EXPECT_GT(Get<AchievementsModule>().ReceivedGoals("spend_gems"), 0);
}

TEST_F(SlowAutoplay, ARichPlayerBuysShipsAndSkills) {
    Play("skip-tutorial");
    Give({.Hard = 3000, .Technology = 10});
    Play("autoplay 600");
    EXPECT_FALSE(Get<ShipsStoreModule>().IsEquipped(ShipsStoreModule::kStartingShip));
    EXPECT_GT(Get<SkillTreeModule>().GetSkillLevel("QuickStart"), 0);
}

class Newcomer : public GameTest {
protected:
    Newcomer() { KnowsTheGame = false; }
};

// The first enemies must appear in the sights, die there, and pay for an upgrade.
TEST_F(Newcomer, EarnsTheFirstUpgradeWithoutAiming) {
    Play("until TutorialFader/Hint 20\n autoplay 0");
    EXPECT_EQ(Get<TemporaryUpgradesModule>().GetUpgradeLevel("WeaponAttack"), 1);
}

// The script, not the automatic player, is to follow the hint; and a hint that never comes fails the line.
TEST_F(Newcomer, CanStopAtTheFirstHintAndLeaveItToTheScript) {
    Play("autoplay-until TutorialFader/Hint 60\n expect TutorialFader/Hint Upgrades");
    EXPECT_EQ(Get<TemporaryUpgradesModule>().GetUpgradeLevel("WeaponAttack"), 0);
    EXPECT_THAT([&] { Play("autoplay-until NoSuchThing 1"); },
                testing::ThrowsMessage<ScriptError>(testing::HasSubstr("did not appear within 1 s of play")));
}

TEST(SlowAutoplayRuns, RepeatForASeed) {
    const auto hashAfterPlay = [](uint32_t seed) {
        TempFolder data;
        std::ostringstream output;
        Driver driver({.DataFolder = data.Path(), .Seed = seed, .DrawsFrames = false}, output);
        driver.RunScript("autoplay 120");
        return ContainerHolder::Container().Require<ISharedLogic>().GetStateControlHash();
    };
    const auto hash = hashAfterPlay(7);
    EXPECT_EQ(hashAfterPlay(7), hash);
    EXPECT_NE(hashAfterPlay(8), hash);
}

}  // namespace
}  // namespace ironwake
