/*
 * Plays the passage from a sunk ship to the next generation through the real dialogs, driven by
 * short scripts of taps, waits and expectations. The first test goes straight through. The others
 * close or restart the game on the way, then compare the dialogs offered with the counters in the
 * generation and mutation modules and with two preferences that remember an owed choice. Figures
 * are read before a restart and compared after it, so the order of reading, restarting and tapping
 * matters.
 */
#include <algorithm>
#include <map>

#include "battle/ships/ship_controller.h"
#include "engine/scene/time.h"
#include "serialization/serializer.h"
#include "services/challenges_controller.h"
#include "shared_logic/client/command_processor.h"
#include "shared_logic/modules/generation_module.h"
#include "shared_logic/modules/mutations_module.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

using GenerationCycle = GameTest;

bool HasEnemies() {
    return EnemyWavesManager::Instance()->EnemiesDamageableList.Count() > 0;
}

TEST_F(GenerationCycle, TheRealDialogsHoldTheBattleAndLeadIntoTheNextGeneration) {
    ASSERT_TRUE(RunUntil(HasEnemies, 5));
    // Read before the sinking, because the whole passage must raise it by exactly one.
    const int generation = Get<GenerationModule>().GetGeneration();

    ShipController::LocalPlayerShip->SetHealth(0);
    // The wait after the tap is as long as the limit allowed for the first enemies, which gives a
    // battle that is not held the time to show itself.
    Play("wait 1\n tap Continue\n wait 5");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(HasEnemies());

    Play("tap Choose");
    EXPECT_TRUE(RunUntil(HasEnemies, 5));
    EXPECT_EQ(Get<GenerationModule>().GetGeneration(), generation + 1);
    Play("expect-no LoadingScreen");
}

// The game may be closed, or killed, at any moment between the sinking and the choice of a mutation.
class OwedMutation : public GameTest {
protected:
    // Writes nothing while the map is empty, as on the first start of a test. A test that fills
    // the map relies on this running again when it restarts the game.
    void Prepare(Container&) override {
        for (const auto& [key, value] : PresetPrefs) Prefs().SetInt(key, value);
    }

    static int32_t Generation() { return Get<GenerationModule>().GetGeneration(); }
    static int32_t MutationsReceived() { return Get<MutationsModule>().GetMutationsReceivedCount(); }

    // Progress is read only after SendData. An achievement that is not in the list counts as 0, so
    // a first mutation can still be checked as one more than before.
    static BigInteger MutationAchievementProgress() {
        ChallengesController& challenges = Get<ChallengesController>();
        challenges.SendData();
        const auto& achievements = challenges.Achievements();
        const auto mutations = std::ranges::find(achievements, NilableString("mutations"), &AchievementState::Id);
        return mutations == achievements.end() ? BigInteger(0) : mutations->Progress;
    }

    // Those of the generation cycle, in the order sent.
    void RecordCommands() {
        // Reads the newest entry of the buffer, so it relies on the processed command being the
        // last one there. The subscription is made on the processor of the running game, which is
        // why the test calls this again after each new start.
        Get<CommandProcessor>().OnCommandProcessed.Add([this] {
            const Command& command = Get<CommandProcessor>().RAMBuffer.commandsList.back();
            // Only the container is unpacked, for its CommandId. Codes outside kCycle are dropped,
            // so that unrelated commands cannot upset an exact comparison of the order.
            const int32_t code = Serializer::Deserialize<CommandContainer>(command.SerializedCommandData).CommandId;
            if (std::ranges::count(kCycle, code) > 0) Sent.push_back(code);
        });
    }

    static constexpr int32_t kCycle[] = {CommandCode::kOf<GenerationModule_EndGeneration>,
                                         CommandCode::kOf<MutationsModule_AddMutation>,
                                         CommandCode::kOf<GenerationModule_StartGeneration>};

    // The next start, as far as the battle scene.
    void StartAgain() {
        // A failed assertion here returns from this helper only; the calling test goes on.
        Launch();
        ASSERT_TRUE(RunUntil([] { return Global<GameInitState>().InitComplete; }, 10));
        RunFor(0.5);
    }

    std::map<std::string, int32_t> PresetPrefs;
    // Cleared by the test after each comparison, or the second pass would still hold the codes of
    // the first.
    std::vector<int32_t> Sent;
};

TEST_F(OwedMutation, TheNextStartOffersTheChoiceThatTheClosedGameOwed) {
    // One entry for each moment of closing. The second pass carries on from the battle that the
    // first one left, so the figures are read afresh in each pass.
    constexpr std::string_view kStepsBeforeClosing[] = {"", "tap Continue"};
    for (const std::string_view steps : kStepsBeforeClosing) {
        SCOPED_TRACE(steps.empty() ? "over the results" : "over the mutations");
        ASSERT_TRUE(RunUntil(HasEnemies, 5));
        ShipController::LocalPlayerShip->SetHealth(0);
        Play("until ResultsDialog\n wait 1");
        Play(steps);
        // Read after the sinking, which has already moved the generation on: the choice made after
        // the restart must leave this number alone, while the mutations and their achievement each
        // grow by one.
        const int32_t generation = Generation();
        const int32_t received = MutationsReceived();
        const BigInteger achieved = MutationAchievementProgress();

        StartAgain();
        Play("until ChooseMutationDialog\n expect LoadingScreen\n expect-no ResultsDialog\n wait 3");
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(MutationsReceived(), received);
        EXPECT_EQ(MutationAchievementProgress(), achieved);

        // Recording begins just before the tap. EndGeneration is among the recorded kinds, so its
        // absence from the expected list shows that the choice does not end the old generation a
        // second time.
        RecordCommands();
        Play("tap Choose");
        EXPECT_THAT(Sent, testing::ElementsAre(CommandCode::kOf<MutationsModule_AddMutation>,
                                               CommandCode::kOf<GenerationModule_StartGeneration>));
        Sent.clear();
        EXPECT_EQ(MutationsReceived(), received + 1);
        EXPECT_EQ(MutationAchievementProgress(), achieved + 1);
        EXPECT_EQ(Generation(), generation);
        EXPECT_TRUE(RunUntil(HasEnemies, 10));
        Play("expect-no LoadingScreen\n expect-no ChooseMutationDialog");

        // Owed once only.
        Restart();
        Play("wait 3\n expect-no ChooseMutationDialog");
        EXPECT_EQ(MutationsReceived(), received + 1);
    }
}

// Preferences and save reach the disk at different moments, and the save may be replaced by the server's copy. Where
// they disagree, no choice is offered, and the preferences are tidied away.
TEST_F(OwedMutation, APreferenceOutOfStepWithTheSaveOffersNothing) {
    constexpr const char* kGeneration = "MutationOwedForGeneration";
    constexpr const char* kReceived = "MutationOwedAfterReceived";
    ASSERT_TRUE(RunUntil(HasEnemies, 5));
    ShipController::LocalPlayerShip->SetHealth(0);
    Play("until ResultsDialog\n tap Continue\n until ChooseMutationDialog");
    // A key that was not stored reads as -1, which the two comparisons below then report.
    const std::map<std::string, int32_t> owed = {{kGeneration, Prefs().GetInt(kGeneration, -1)},
                                                 {kReceived, Prefs().GetInt(kReceived, -1)}};
    EXPECT_EQ(owed.at(kGeneration), Generation());
    EXPECT_EQ(owed.at(kReceived), MutationsReceived());
    Play("tap Choose");
    const int32_t received = MutationsReceived();

    // Left by a game killed after the choice was saved, and by one killed after the sinking but before its save.
    const std::pair<const char*, std::map<std::string, int32_t>> kPresets[] = {
        {"a newer save", owed},
        {"an older save", {{kGeneration, Generation() + 1}, {kReceived, received}}},
    };
    // Each preset disagrees with the save in one number. If the game stored generation 2 with 0
    // received, the save after the choice says 2 and 1, so the first preset is behind in
    // mutations; the second says 3 and 1, ahead in generation.
    for (const auto& [name, preset] : kPresets) {
        SCOPED_TRACE(name);
        PresetPrefs = preset;
        Restart();
        Play("wait 3\n expect-no ChooseMutationDialog");
        EXPECT_EQ(MutationsReceived(), received);
        // Prepare wrote both keys for this start, so their absence now means that the game removed
        // them.
        EXPECT_FALSE(Prefs().HasKey(kGeneration));
        EXPECT_FALSE(Prefs().HasKey(kReceived));
    }
}

TEST_F(OwedMutation, AnOrdinaryStartGoesStraightIntoTheBattle) {
    ASSERT_TRUE(RunUntil(HasEnemies, 5));
    const int32_t received = MutationsReceived();
    Restart();
    Play("wait 3\n expect-no ChooseMutationDialog\n expect-no ResultsDialog");
    EXPECT_GT(Time::Scale(), 0);
    EXPECT_EQ(MutationsReceived(), received);
}

}  // namespace
}  // namespace ironwake
