#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/big_integer.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "serialization/layouts/progress_states.h"

namespace ironwake {

class AchievementsModule;
class DailyChallengeModule;
class Definitions;
class GenerationModule;
class MapModule;
class TemporaryUpgradesModule;

// Turns what the player does into progress of achievements and daily challenges. Kills and purchases are many, so it
// gathers them, and hands them to the rules in one pack every ten seconds of play.
class ChallengesController final : public Component {
public:
    // A report counts only for goals with the very same parameter, so callers report an event once without one and
    // once with each that applies.
    void AddProgress(const BigInteger& count, std::string_view challengeType, std::string_view parammeter = {});

    // Hands over what has been gathered, now.
    void SendData();

    const std::vector<AchievementState>& Achievements() const;
    std::vector<ChallengeProgressData> DailyChallenges() const;

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine SendDataTask();
    ChallengeData& PendingEntry(std::string_view challengeType, std::string_view parammeter);

    void OnTempUpgradeFinished(const std::string& upgradeId);
    void OnGenerationFinished(int32_t generationId);
    void OnWavePackStarted();
    int64_t UnitsCount() const;

    // For both modules, in the order of first report.
    std::vector<ChallengeData> _pending;
    RoutineHandle _sending;

    Injected<Definitions> _defs;
    Injected<DailyChallengeModule> _dailyChallengeModule;
    Injected<AchievementsModule> _achievementsModule;
    Injected<TemporaryUpgradesModule> _upgradesModule;
    Injected<GenerationModule> _generationModule;
    Injected<MapModule> _mapModule;
};

}  // namespace ironwake
