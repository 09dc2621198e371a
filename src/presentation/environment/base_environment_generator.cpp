/*
 * Places copies of randomly picked mountain templates in a circle, as children of this object,
 * each with a random uniform scale.
 */
#include "presentation/environment/base_environment_generator.h"

#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"

namespace ironwake {

REGISTER_COMPONENT(BaseEnvironmentGenerator);

// Mountains from an earlier call are not removed, so a second call adds another ring.
void BaseEnvironmentGenerator::GenerateMountains() {
    for (int i = 0; i < MountainsCount; ++i) {
        const int choice = Random::Range(0, static_cast<int>(MountainTemplates.size()));
        // With 8 mountains the step is 45 degrees, so i = 2 stands a quarter turn from the first.
        const float bearing = 360.0f / static_cast<float>(MountainsCount) * static_cast<float>(i);
        const Vec3 position = AngleAxis(bearing, kUp) * kForward * Radius;
        const Ref<SceneObject> mountain = Instantiate(MountainTemplates.at(choice), position, Quat(), Object());
        mountain->SetLocalScale(Vec3(Random::Range(MinScale, MaxScale)));
    }
}

}  // namespace ironwake
