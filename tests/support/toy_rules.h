/*
 * Gives one command effects in two modules: Hire first starts a sub-wave in EnemyWavesModule, then
 * records the captain, and three actions are scheduled on the way, one of them ordered. Both
 * modules get their partners by injection, so MakeCore lists them together with the random module.
 * LoadCore builds the same core from saved bytes.
 */
#pragma once

#include <stdexcept>

#include "shared_logic/core/module_description.h"
#include "shared_logic/core/shared_logic_default.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/kz_random_module.h"

// Two tiny modules that answer to real commands, for testing the engine apart from the game's rules.
namespace ironwake::toy {

class EnemyWavesModule final : public SharedLogicModule<EnemyWavesState> {
public:
    ScheduledAction<> OnAlarm{ScheduledActionCaller()};
    OrderedScheduledAction<int32_t> OnSubWaveStart{OrderedScheduledActionCaller()};

    // Draws on the injected random module, although MakeCore lists that one after this.
    void MakeDefaultState() override { State.CurrentNumSubWave = _random->RandomInt(200); }

    void StartSubWave() {
        // Schedules the number after the increment: from 5, listeners get 6.
        OnSubWaveStart.Schedule(++State.CurrentNumSubWave);
        OnAlarm.Schedule();
    }

private:
    // Lets the dispatcher call the private commands below.
    friend CommandDispatcher;
    void CompleteSubWave() { State.CurrentNumSubWave = _random->RandomInt(1000); }
    std::string GiveRewardShipKill(float factor) { return fmt::format("{} at {}", factor, CommandTimestamp().Year()); }

    Injected<KZRandomModule> _random;
};

class CaptainsModule final : public SharedLogicModule<CaptainsModuleState> {
public:
    ScheduledAction<std::string> OnCaptainHired{ScheduledActionCaller()};

    std::vector<std::string_view> QueryNames() const override { return {"IsHired"}; }

private:
    friend CommandDispatcher;

    bool Hire(const std::string& captainId) {
        _waves->StartSubWave();
        State.HiredCaptains.push_back({captainId});
        OnCaptainHired.Schedule(captainId);
        return true;
    }

    // Fails halfway.
    bool Board(const std::string& captainId) {
        // Written before the throw, so a test can tell whether a failed command leaves its change
        // behind.
        State.BoardCaptain = captainId;
        throw std::runtime_error("mutiny");
    }

    Injected<EnemyWavesModule> _waves;
};

inline std::shared_ptr<SharedLogicDefault> MakeCore(UserProfile state = {.UserId = Guid().ToBytes()}) {
    // Described once and shared by every core made here.
    static const ModuleType kModules[] = {DescribeModule<CaptainsModule>(), DescribeModule<EnemyWavesModule>(),
                                          DescribeModule<KZRandomModule>()};
    return std::make_shared<SharedLogicDefault>(kModules, std::move(state), Definitions());
}

inline std::shared_ptr<SharedLogicDefault> LoadCore(ByteSpan saved) {
    return MakeCore(Serializer::Deserialize<UserProfile>(saved));
}

}  // namespace ironwake::toy
