#include "services/challenges_controller.h"

#include <algorithm>

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/achievements_module.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/daily_challenge_module.h"
#include "shared_logic/modules/generation_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"

namespace ironwake {

using namespace Constants::ChallengeTypes;

namespace {

constexpr float kSendPeriod = 10;

// Two counts up to this cannot overflow when added.
constexpr int64_t kMaxCount = (int64_t{1} << 62) - 1;

// These statistics say where the player stands rather than what was just done: levels 1, 2 and 3 make 3, not 6.
bool IsAbsolute(std::string_view challengeType) {
    return challengeType == ReachUpgradeLevel || challengeType == ReachUnitsCount || challengeType == ReachGeneration ||
           challengeType == ReachWavePack;
}

}  // namespace

REGISTER_COMPONENT(ChallengesController);

void ChallengesController::AddProgress(const BigInteger& count, std::string_view challengeType,
                                       std::string_view parammeter) {
    if (count > kMaxCount) return;
    const int64_t reported = count.ToInt64();
    int64_t& pending = PendingEntry(challengeType, parammeter).Count;
    if (IsAbsolute(challengeType)) {
        pending = std::max(pending, reported);
    } else if (pending <= kMaxCount) {
        pending += reported;
    }
}

void ChallengesController::SendData() {
    // Taken first: whoever hears of the progress may report more.
    const std::vector<ChallengeData> pack = std::exchange(_pending, {});
    if (pack.empty()) return;
    SharedLogicCommand::DailyChallengeModule::AddProgressPack(pack);
    SharedLogicCommand::AchievementsModule::AddProgressPack(pack);
}

const std::vector<AchievementState>& ChallengesController::Achievements() const {
    return _achievementsModule->AchievementsList();
}

std::vector<ChallengeProgressData> ChallengesController::DailyChallenges() const {
    return _dailyChallengeModule->DailyChallenges();
}

void ChallengesController::Wake() {
    SharedLogicCommand::DailyChallengeModule::UpdateDailyChallenges();
    SharedLogicCommand::AchievementsModule::UpdateAchievements();
}

void ChallengesController::OnEnable() {
    WhileEnabled(_upgradesModule->OnUpgraded, &ChallengesController::OnTempUpgradeFinished);
    WhileEnabled(_generationModule->OnGenerationFinished, &ChallengesController::OnGenerationFinished);
    WhileEnabled(_mapModule->OnWaveStart, &ChallengesController::OnWavePackStarted);
    _sending = StartRoutine(SendDataTask());
}

void ChallengesController::OnDisable() {
    _sending.Stop();
}

Routine ChallengesController::SendDataTask() {
    while (true) {
        co_await Seconds(kSendPeriod);
        SendData();
    }
}

ChallengeData& ChallengesController::PendingEntry(std::string_view challengeType, std::string_view parammeter) {
    for (ChallengeData& entry : _pending) {
        if (entry.ChallengeType == challengeType && entry.ChallengeParammeter == parammeter) return entry;
    }
    ChallengeData& entry = _pending.emplace_back();
    entry.ChallengeType = std::string(challengeType);
    if (!parammeter.empty()) entry.ChallengeParammeter = std::string(parammeter);
    return entry;
}

void ChallengesController::OnTempUpgradeFinished(const std::string& upgradeId) {
    const UpgradeDef* def = _defs->UpgradeDefs.Find(upgradeId);
    if (!def) return Log::Error("Cant find def for upgrade: {}", upgradeId);

    if (def->Category == "Ship" || def->Category == "Flagship") {
        AddProgress(_upgradesModule->GetUpgradesInGroup(def->Category), ReachUpgradeLevel, def->Category);
    } else if (def->Category == "Units") {
        AddProgress(_upgradesModule->GetUpgradesInGroup(def->Group), ReachUpgradeLevel, def->Group);
        if (def->Parammeter == "Count") AddProgress(UnitsCount(), ReachUnitsCount);
    }
}

void ChallengesController::OnGenerationFinished(int32_t generationId) {
    AddProgress(int64_t{generationId} + 1, ReachGeneration);
}

void ChallengesController::OnWavePackStarted() {
    AddProgress(int64_t{_mapModule->GetAllComplitedWavesInGenerate()} + 1, ReachWavePack);
}

int64_t ChallengesController::UnitsCount() const {
    int64_t count = 0;
    for (const UpgradeDef& def : _defs->UpgradeDefs) {
        if (def.Category == "Units" && def.Parammeter == "Count") count += _upgradesModule->GetUpgradeLevel(def.Id);
    }
    return count;
}

}  // namespace ironwake
