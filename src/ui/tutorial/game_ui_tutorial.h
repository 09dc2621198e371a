#pragma once

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "ui/tutorial/tutorial_step.h"

namespace ironwake {

class TutorialController;

// Binds a button to a step of the tutorial. While enabled, it offers the step whenever that is open and not yet done.
// On the button itself, a template only names the step: `"GameUiTutorial": "Tutorial/Map_0"`.
class GameUiTutorial final : public Component {
public:
    static constexpr std::string_view kMainField = "positionData";

    static void Fields(auto& self, auto&& field) {
        field("positionData", self._data.PositionData);
        field("btn", self._data.Btn);
    }

    void SetData(TutorialButtonData data);
    void TryAddStep();

private:
    void OnEnable() override;
    void OnFeatureUnlocked(const std::string& feature, int32_t step);
    bool HasData() const;

    TutorialButtonData _data;
    Injected<TutorialController> _tutorialController;
};

}  // namespace ironwake
