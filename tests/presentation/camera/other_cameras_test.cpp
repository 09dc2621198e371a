/*
 * Builds small stages from JSON and runs two kinds of camera through whole frames: a stack in
 * which only the top camera sees, and a showcase camera that circles a model. Place writes the
 * template and instantiates it; the tests then act on the components, let frames pass and read
 * back enabled flags, positions and fields of view. Each test is one continuous sequence, so a
 * block starts from the state the block before it left.
 */
#include "engine/assets/templates.h"
#include "engine/input/input.h"
#include "engine/math/rotation.h"
#include "engine/render/cameras/camera.h"
#include "presentation/camera/camera_stack.h"
#include "presentation/camera/orbit_camera_rotate.h"
#include "support/engine_test.h"
#include "support/vector_matchers.h"

namespace ironwake {
namespace {

using testing::ElementsAre;

class OtherCameras : public EngineTest {
protected:
    Ref<SceneObject> Place(std::string_view json) {
        Assets.Write("Stage.json", json);
        return Instantiate(RequireTemplate("Stage"));
    }
};

TEST_F(OtherCameras, OnlyTheTopOfTheStackSeesAndTheLastNeverLeaves) {
    Global<GameInitState>().InitComplete = true;
    const Ref<SceneObject> stage = Place(R"({"CameraStack": {}, "children": {
        "A": {"Camera": {}, "AudioListener": {}, "CameraStackNode": {"stack": "/", "activateOnStart": true}},
        "B": {"Camera": {}, "CameraStackNode": {"stack": "/"}, "CameraSettings": {}}}})");
    CameraStack& stack = *stage->GetComponent<CameraStack>();
    const auto a = stage->Find("A")->GetComponent<Camera>();
    const auto b = stage->Find("B")->GetComponent<Camera>();
    RunFrames(2);
    EXPECT_TRUE(a->IsEnabled() && !b->IsEnabled());

    // Pushing b, a, b leaves a below b: a camera already on the stack moves to the top and gets no
    // second entry. The null push is refused with an error and changes nothing.
    stack.Push(b);
    stack.Push(a);
    stack.Push(b);
    stack.Push(nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't push null to camera stack"));
    EXPECT_THAT(stack.Cameras, ElementsAre(a, b));
    EXPECT_TRUE(!a->IsEnabled() && b->IsEnabled());

    b->FieldOfView = 10;
    b->GetComponent<CameraSettings>()->RestoreSettings();
    EXPECT_EQ(b->FieldOfView, 60);

    // With b destroyed, a is the last camera, so neither Pop nor RemoveCamera may take it away,
    // and it has to see again.
    b->Object().DestroyImmediate();
    stack.Pop();
    stack.RemoveCamera(a);
    EXPECT_THAT(stack.Cameras, ElementsAre(a));
    EXPECT_TRUE(a->IsEnabled());
}

TEST_F(OtherCameras, TheShowcaseCirclesAsLastDraggedAndFliesToADetailAndBack) {
    const Ref<SceneObject> stage = Place(R"({"children": {
        "Model": {},
        "Detail": {"position": [1, 1, -2]},
        "Eye": {"position": [0, 3, -10], "Camera": {},
                "OrbitCameraRotate": {"car": "Model", "floatingSpeed": 10, "verticalConstr": {"min": 1, "max": 5}}}}})");
    SceneObject& eye = *stage->Find("Eye");
    OrbitCameraRotate& orbit = *eye.GetComponent<OrbitCameraRotate>();
    // Flat drops the height, so this is the turn about the up axis in degrees per second.
    const auto turnInASecond = [&] {
        const Vec3 before = Flat(eye.Position());
        RunFor(1);
        return SignedAngle(before, Flat(eye.Position()), kUp);
    };
    RunFrames(1);
    EXPECT_NEAR(turnInASecond(), 10, 0.1);

    Input::Post(InputEvent::Press{{500, 500}});
    RunFrames(1);
    // Twenty pixels to the left turn the circling from 10 to -10. The other coordinate changes by
    // 400, which sends the height from 3 towards its limit of 5; half way is 4.
    Input::Post(InputEvent::Move{{480, 100}});
    RunFrames(1);
    Input::Post(InputEvent::Release{{480, 100}});
    RunFrames(2);
    EXPECT_NEAR(eye.Position().y, 4, 0.01) << "Half way to the limit in one frame";
    EXPECT_NEAR(turnInASecond(), -10, 0.1);

    orbit.SetPhotoMode(true);
    EXPECT_NEAR(turnInASecond(), 0, 0.05);

    const Vec3 left = eye.Position();
    orbit.SetFocus(stage->Find("Detail"));
    orbit.SetFOVMode(FOV_MODE::DECAL);
    RunFor(5);
    EXPECT_TRUE(IsNear(eye.Position(), {1, 1, -2}, 0.01f));
    EXPECT_EQ(eye.GetComponent<Camera>()->FieldOfView, 40);

    // Leaving photo mode is enough to undo the focus and the DECAL field of view, and the circling
    // resumes in the dragged direction.
    orbit.SetPhotoMode(false);
    RunFor(5);
    EXPECT_NEAR(eye.Position().y, left.y, 0.01);
    EXPECT_EQ(eye.GetComponent<Camera>()->FieldOfView, 60);
    EXPECT_NEAR(turnInASecond(), -10, 0.1);
}

}  // namespace
}  // namespace ironwake
