#pragma once

#include "presentation/effects/ships/water_ring.h"
#include "presentation/effects/visual_effect.h"

namespace ironwake {

// Shows a ring on the sea around a mine, for as long as the mine is active.
class MineDetectedRadiusEffect final : public VisualEffect {
public:
    static void Fields(auto& self, auto&& field) {
        field("disappearDuration", self.DisappearDuration);
        field("reappearDuration", self.ReappearDuration);
        field("ring", self.DetectedDistance);
    }

    // The ring fades in over the first half of the one, and out over the other.
    float DisappearDuration = 3;
    float ReappearDuration = 3;
    Ref<Renderer> DetectedDistance;
    Ref<SceneObject> Target;

private:
    void Wake() override;
    void Update() override;
    Routine PlayTask() override;

    Routine DisappearTask();
    Routine ReappearTask();

    WaterRing _ring;
};

}  // namespace ironwake
