/*
 * Checks that constraints built from a template copy the chosen axes of a source's pose and keep
 * the result once the source is gone.
 */
#include "engine/scene/constraints.h"

#include "engine/assets/templates.h"
#include "engine/math/rotation.h"
#include "support/engine_test.h"
#include "support/vector_matchers.h"

namespace ironwake {
namespace {

using ConstraintTest = EngineTest;

TEST_F(ConstraintTest, FollowsOnlyTheChosenAxesAndOutlivesItsSource) {
    Assets.Write("Holder.json", R"({"PositionConstraint": {"axes": {"y": false}, "offset": [1, 0, 0]},
                                    "RotationConstraint": {"axes": {"x": false, "z": false}}})");
    const Ref<SceneObject> holder = Instantiate(RequireTemplate("Holder"));
    const Ref<SceneObject> ship = SceneObject::Create("Ship");
    ship->SetPose({5, -2, 7}, FromEuler(10, 90, 20));
    for (const Ref<Constraint>& constraint : holder->GetComponents<Constraint>()) constraint->Source = ship;

    // Destroy waits for the end of a frame, so the first frame still follows the ship and the
    // second runs without it. Position ends at 5 + 1 = 6 and 7, with y left at 0.
    ship->Destroy();
    RunFrames(2);
    EXPECT_TRUE(IsNear(holder->Position(), {6, 0, 7}));
    EXPECT_TRUE(IsNear(ToEuler(holder->Rotation()), {0, 90, 0}));
}

}  // namespace
}  // namespace ironwake
