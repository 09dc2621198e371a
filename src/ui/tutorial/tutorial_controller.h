#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "ui/tutorial/tutorial_step.h"

namespace ironwake {

class ConfigIronwake;
class Definitions;
class MoneyModule;
class PlayerModule;
class TutorialModule;
class UIManager;
struct FeatureLockDef;

// Opens the game to a newcomer one feature at a time. It knows which features are still locked, announces those that
// open, and shows the steps that their buttons then offer, one after another.
class TutorialController final : public Component {
public:
    using StepFinished = std::function<void(const TutorialButtonData&)>;

    // The feature and the step. An open first step is announced again and again until it is finished.
    Event<std::string, int32_t> OnFeatureUnlocked;

    // A step that is queued or finished already is ignored.
    void AddTutorial(const TutorialButtonData& tutorialData, StepFinished onFinished = {});

    // Skips the whole feature that is being taught. False when there is none.
    bool SkipTutorial();

    bool IsFinished(std::string_view feature) const;
    bool IsFinished(std::string_view feature, int32_t step) const;
    // A step without a lock row never opens.
    bool IsLocked(std::string_view feature, int32_t step) const;

private:
    using Step = std::shared_ptr<TutorialStepData>;

    void Wake() override;
    void OnEnable() override;

    bool LacksCurrency(const FeatureLockDef& def) const;
    void AnnounceOpenFeatures();

    void ShowNext();
    Routine ShowStep(Step step);
    bool HideMenus();
    void FinishStep(Step step);
    void Remove(const Step& step);

    Injected<MoneyModule> _moneyModule;
    Injected<TutorialModule> _tutorialModule;
    Injected<PlayerModule> _playerModule;
    Injected<ConfigIronwake> _configIronwake;
    Injected<UIManager> _uiManager;
    Injected<Definitions> _defs;

    // The first is shown, or about to be.
    std::vector<Step> _steps;
};

}  // namespace ironwake
