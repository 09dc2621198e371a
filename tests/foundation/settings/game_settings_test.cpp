/*
 * Follows settings from their switches through the stored preferences to the render quality, using
 * Restart to show what outlives a session. A changed switch reaches the renderer only through
 * ApplySettings or the next start.
 */
#include "foundation/settings/game_settings.h"

#include "engine/render/render_scene.h"
#include "foundation/settings/prefs_cached.h"
#include "support/engine_test.h"

namespace ironwake {
namespace {

using Settings = EngineTest;

TEST_F(Settings, EachSwitchSurvivesARestart) {
    const std::array switches = {&GameSettings::MaxGraphics, &GameSettings::MusicEnable, &GameSettings::SoundsEnable};
    for (size_t flipped = 0; flipped <= switches.size(); ++flipped) {
        GameSettings& settings = *Spawn<GameSettings>();
        // The passes build on each other: pass n begins with the first n switches already off, and
        // the last one just checks. MaxGraphics is the first switch, so the coarser level holds
        // from pass 1 on.
        for (size_t i = 0; i < switches.size(); ++i) EXPECT_EQ((settings.*switches[i]).Val(), i >= flipped);
        EXPECT_EQ(Global<RenderQuality>().MaximumLodLevel, flipped == 0 ? 0 : 1);

        if (flipped < switches.size()) (settings.*switches[flipped]).SetVal(false);
        Restart();
    }
}

TEST_F(Settings, RenderersHearOfLowQualityOnlyOnceItIsApplied) {
    EXPECT_EQ(GameSettings::GraphicsLevel(), 2);
    const Ref<GameSettings> settings = Spawn<GameSettings>();
    EXPECT_EQ(GameSettings::GraphicsLevel(), 1);
    EXPECT_FALSE(Prefs().HasKey("GraphicsLevel"));

    std::vector<std::pair<int, int>> seen;
    GameSettings::OnSettingApplied().Add(
        [&] { seen.emplace_back(GameSettings::GraphicsLevel(), Global<RenderQuality>().MaximumLodLevel); });
    settings->MaxGraphics.SetVal(false);
    EXPECT_EQ(Global<RenderQuality>().MaximumLodLevel, 0);
    GameSettings::ApplySettings();
    // The listener already sees the new level of detail, so the event must be raised after the
    // quality is set.
    EXPECT_THAT(seen, testing::ElementsAre(std::pair(0, 1)));
}

TEST_F(Settings, ACachedPreferenceKeepsItsFirstDefault) {
    EXPECT_EQ(PrefsCached::GetInt("Bells", 5), 5);
    // The first call fixed the value at 5, so a later default of 7 is ignored.
    EXPECT_EQ(PrefsCached::GetInt("Bells", 7), 5);
    PrefsCached::SetInt("Bells", 8);
    EXPECT_EQ(PrefsCached::GetInt("Bells"), 8);
    Restart();
    EXPECT_EQ(PrefsCached::GetInt("Bells"), 8);
}

}  // namespace
}  // namespace ironwake
