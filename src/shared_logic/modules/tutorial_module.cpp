/*
 * Remembers for each feature how many tutorial steps are done, as a single number, so finishing a
 * step also counts the ones before it as finished.
 */
#include "shared_logic/modules/tutorial_module.h"

#include <algorithm>

#include "foundation/core/collections/list_search.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/maths/hollin_mathf.h"
#include "shared_logic/modules/player_module.h"

namespace ironwake {

bool TutorialModule::IsFinished(std::string_view featureId, int32_t step) const {
    const TutorialState* tutorial = FindBy(State.TutorialStates, &TutorialState::FeatureId, featureId);
    // Steps count from 0: with FinishedSteps at 2, steps 0 and 1 are done and step 2 is not.
    return tutorial && step < tutorial->FinishedSteps;
}

bool TutorialModule::IsFinished(std::string_view featureId) const {
    const auto steps = std::ranges::count(_defs->FeatureLockDefs, featureId, &FeatureLockDef::Feature);
    // Asks for the last step: a feature with three lock rows is finished once step 2 is.
    return IsFinished(featureId, static_cast<int32_t>(steps) - 1);
}

void TutorialModule::FinishStep(const NilableString& featureId, int32_t step) {
    const int32_t finishedSteps = HollinMathf::WrappingAdd(step, 1);
    if (TutorialState* tutorial = FindBy(State.TutorialStates, &TutorialState::FeatureId, featureId)) {
        // Finishing an earlier step again must not take progress back.
        tutorial->FinishedSteps = std::max(tutorial->FinishedSteps, finishedSteps);
    } else {
        State.TutorialStates.push_back({featureId, finishedSteps});
    }
    OnStepFinished.Schedule(featureId, step);
}

void TutorialModule::CheckTutorialProress() {
    const int32_t bestWave = _playerModule->MaxFinishedWave();
    for (const FeatureLockDef& row : _defs->FeatureLockDefs) {
        // The best wave must lie beyond the row's: a row for wave 5 is skipped from 6 on. One
        // outgrown row finishes the whole feature, so its later rows skip nothing again.
        if (row.Wave < bestWave && !IsFinished(row.Feature)) SkipTutorial(row.Feature);
    }
}

}  // namespace ironwake
