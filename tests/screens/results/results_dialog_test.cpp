/*
 * Sinks the player's ship and follows what comes after: the results, a mutation choice and the
 * next battle. One test counts the materials that the opening flicker puts on a window, and
 * another checks how stored totals are formatted. The totals live in the preferences and must be
 * written before Sink, since the dialog opens from there.
 */
#include "screens/results/results_dialog.h"
#include "battle/ships/ship_controller.h"
#include "driver/interface_probe.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/scene/time.h"
#include "presentation/rendering/shader_value_interpolator.h"
#include "screens/progression/choose_mutation_dialog.h"
#include "services/analytics/analytics_prefs.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

class Results : public GameTest {
protected:
    void Sink() {
        // Zero health is enough to sink the ship. The short wait gives the results time to come
        // up.
        ShipController::LocalPlayerShip->SetHealth(0);
        Play("wait 0.3");
    }
};

TEST_F(Results, SinkingLeadsThroughResultsAndAMutationToTheNextBattle) {
    Sink();
    // Back is pressed on the results and on the mutation choice and must close neither, because
    // Continue and Choose are tapped right after it.
    Play(R"(expect LoadingScreen
            expect ResultsDialog "Attempts: 1"
            back
            tap Continue
            wait 0.3
            expect-no ResultsDialog
            back
            tap Choose
            wait 2
            expect-no LoadingScreen)");
    // The next battle has to run at normal speed with a living ship.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(ShipController::LocalPlayerShip->IsDead());

    Sink();
    Play(R"(expect ResultsDialog "Attempts: 2")");
    EXPECT_EQ(FindShown("ResultsRow").size(), 7u);
}

// Both windows of a sinking open with a flicker, which leaves the window as it was drawn.
TEST_F(Results, TheResultsAndTheMutationChoiceFlickerInAndSettle) {
    const auto flickerOf = [](Component& window) {
        const Ref<ShaderValueInterpolator> flicker = window.GetComponent<ShaderValueInterpolator>();
        EXPECT_TRUE(flicker);
        return flicker;
    };
    // Counts the graphics that carry a material of their own. During the flicker that is each
    // graphic in the list, afterwards none.
    const auto wornMaterials = [](const ShaderValueInterpolator& flicker) {
        int worn = 0;
        for (const GraphicRow& row : flicker.graphics) worn += row.graphic->GetMaterial() != nullptr;
        return worn;
    };

    Sink();
    Play("expect ResultsDialog");
    const auto results = flickerOf(*Get<UIManager>().Get<ResultsDialog>());
    // Without a lower bound, an empty list would satisfy the comparison of worn materials with the
    // list's size.
    EXPECT_GE(results->graphics.size(), 10u);
    EXPECT_EQ(ShaderValueInterpolator::CurrInterpolations(), 1);
    EXPECT_EQ(wornMaterials(*results), static_cast<int>(results->graphics.size()));
    Play("wait 2");
    // The count is static, so zero means that no flicker is still running on any window.
    EXPECT_EQ(ShaderValueInterpolator::CurrInterpolations(), 0);
    EXPECT_EQ(wornMaterials(*results), 0);

    Play("tap Continue\n until ChooseMutationDialog");
    const auto choice = flickerOf(*Get<UIManager>().Get<ChooseMutationDialog>());
    EXPECT_EQ(ShaderValueInterpolator::CurrInterpolations(), 1);
    EXPECT_GT(wornMaterials(*choice), 0);
    Play("wait 2");
    EXPECT_EQ(ShaderValueInterpolator::CurrInterpolations(), 0);
}

TEST_F(Results, TheRowsReadTheStoredTotals) {
    // 3590 seconds are 59 minutes and 50 seconds. The row drops the seconds instead of rounding up
    // to an hour.
    Prefs().SetInt(AnalyticsPrefs::kSecondsInGame, 3590);
    Prefs().SetInt(AnalyticsPrefs::kAttemptKills, 1500);
    // Shortened to whole billions, 123B, while 1500 kills keep one decimal as 1.5k.
    Prefs().SetString(AnalyticsPrefs::kAttemptDamage, "123456789012");
    // A stored text that is no number must read as 0 and not upset the dialog.
    Prefs().SetString(AnalyticsPrefs::kAttemptDroneDamage, "plenty");
    Sink();
    Play(R"(expect ResultsRow#2 "59 min"
            expect ResultsRow#3 1.5k
            expect ResultsRow#4 123B
            expect ResultsRow#5 "Drone damage: 0"
            expect ResultsRow#7 "Upgrades bought: 0")");
}

}  // namespace
}  // namespace ironwake
