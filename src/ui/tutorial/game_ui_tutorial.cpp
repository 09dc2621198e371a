/*
 * Offers a button's tutorial step to the controller when the component is enabled, when its data
 * is set, and when that exact feature and step is announced. These paths meet in TryAddStep, which
 * stops while the step is locked; the controller drops steps already queued or finished.
 */
#include "ui/tutorial/game_ui_tutorial.h"

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "ui/tutorial/tutorial_controller.h"

namespace ironwake {

REGISTER_COMPONENT(GameUiTutorial);

void GameUiTutorial::SetData(TutorialButtonData data) {
    _data = std::move(data);
    TryAddStep();
}

void GameUiTutorial::OnEnable() {
    WhileEnabled(_tutorialController->OnFeatureUnlocked, &GameUiTutorial::OnFeatureUnlocked);
    TryAddStep();
}

void GameUiTutorial::OnFeatureUnlocked(const std::string& feature, int32_t step) {
    if (HasData() && feature == _data.PositionData->Feature && step == _data.PositionData->Step) TryAddStep();
}

void GameUiTutorial::TryAddStep() {
    if (!HasData() || _tutorialController->IsLocked(_data.PositionData->Feature, _data.PositionData->Step)) return;

    // A button named in the data wins over the one on this object.
    if (!_data.Btn) _data.Btn = GetComponent<Button>();
    _tutorialController->AddTutorial(_data);
}

bool GameUiTutorial::HasData() const {
    if (!_data.PositionData) Log::Error("Data is null");
    return _data.PositionData != nullptr;
}

}  // namespace ironwake
