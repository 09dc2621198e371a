#include "battle/ships/ship_controller.h"
#include "driver/interface_probe.h"
#include "engine/scene/time.h"
#include "services/analytics/analytics_prefs.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

class Results : public GameTest {
protected:
    void Sink() {
        ShipController::LocalPlayerShip->SetHealth(0);
        Play("wait 0.3");
    }
};

TEST_F(Results, SinkingLeadsThroughResultsAndAMutationToTheNextBattle) {
    Sink();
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
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(ShipController::LocalPlayerShip->IsDead());

    Sink();
    Play(R"(expect ResultsDialog "Attempts: 2")");
    EXPECT_EQ(FindShown("ResultsRow").size(), 7u);
}

TEST_F(Results, TheRowsReadTheStoredTotals) {
    Prefs().SetInt(AnalyticsPrefs::kSecondsInGame, 3590);
    Prefs().SetInt(AnalyticsPrefs::kAttemptKills, 1500);
    Prefs().SetString(AnalyticsPrefs::kAttemptDamage, "123456789012");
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
