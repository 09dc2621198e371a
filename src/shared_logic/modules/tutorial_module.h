#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "serialization/layouts/progress_states.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

class PlayerModule;

// How far the player has come in the tutorial of each feature. A feature has one step for each of its lock rows.
class TutorialModule final : public SharedLogicModule<TutorialModuleState> {
public:
    // The step that stands for all of a feature's steps.
    static constexpr int32_t kWholeFeature = 999;

    // The feature and the step.
    ScheduledAction<std::string, int32_t> OnStepFinished{ScheduledActionCaller()};

    bool IsFinished(std::string_view featureId, int32_t step) const;
    bool IsFinished(std::string_view featureId) const;

    std::vector<std::string_view> QueryNames() const override { return {"IsFinished"}; }

private:
    friend CommandDispatcher;
    void FinishStep(const NilableString& featureId, int32_t step);
    void SkipTutorial(const NilableString& featureId) { FinishStep(featureId, kWholeFeature); }
    // Finishes the tutorials that the player has outgrown.
    void CheckTutorialProress();

    Injected<PlayerModule> _playerModule;
};

}  // namespace ironwake
