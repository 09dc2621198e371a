#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/event.h"
#include "engine/canvas/alignment.h"
#include "engine/scene/scene_object.h"

namespace ironwake {

class Button;

// What one step of the tutorial says, and how it looks. Each is a file in assets/Tutorial/.
struct PositionData {
    std::string Feature;
    int32_t Step = 0;
    std::string InfoKey;
    // From the button to the hint.
    Vec2 Offset{0};
    Alignment InfoAligment;
    float MaskSize = 300;
    // In real seconds.
    float ShowDelay = 0;

    static void Fields(auto& self, auto&& field) {
        field("feature", self.Feature);
        field("step", self.Step);
        field("infoKey", self.InfoKey);
        field("offset", self.Offset);
        field("infoAligment", self.InfoAligment);
        field("maskSize", self.MaskSize);
        field("showDelay", self.ShowDelay);
    }
};

// A step, and the button whose press finishes it.
struct TutorialButtonData {
    std::shared_ptr<ironwake::PositionData> PositionData;
    Ref<Button> Btn;

    // Goes through the button's locker, when it has one.
    Subscription Subsribe(std::function<void()> callback) const;
    bool CanBePressed() const;
};

// A step in the tutorial's queue.
struct TutorialStepData {
    TutorialButtonData Data;
    // Empty once the step has left the queue.
    std::function<void()> CompleteAction;
    // Holds that action on the button while the step is shown.
    Subscription Press;
};

}  // namespace ironwake
