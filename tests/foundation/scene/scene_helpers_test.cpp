/*
 * Checks small scene components and helper functions: motion, links, camera-sized planes, colour
 * proxies, rectangles, graphs, disposal and circling. Most cases describe a hierarchy in JSON, let
 * Place write and instantiate it, run some frames and then read the transforms or components. The
 * JSON names the component types and their fields, so renaming either means changing these strings
 * too. Misconfigured objects are expected to log an error, which the test collects with
 * TakeErrors.
 */
#include "engine/assets/templates.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/renderer.h"
#include "foundation/scene/graph_data.h"
#include "foundation/scene/lifetime_components.h"
#include "foundation/scene/simple_motion.h"
#include "foundation/scene/transform_extensions.h"
#include "support/engine_test.h"
#include "support/vector_matchers.h"

namespace ironwake {
namespace {

using testing::ElementsAre;

class SceneHelpers : public EngineTest {
protected:
    Ref<SceneObject> Place(std::string_view json) {
        // The counter gives each template its own file, so a second Place in a test doesn't
        // overwrite the first.
        const std::string name = "Subject" + std::to_string(++_count);
        Assets.Write(name + ".json", json);
        return Instantiate(RequireTemplate(name));
    }

private:
    int _count = 0;
};

TEST_F(SceneHelpers, ASlideEndsOnItsTargetAndResetsToWhereItFirstBegan) {
    const auto object = Place(R"({"position": [1, 0, 0], "SimpleMoveTransform": {"offset": [0, 10, 0]}})");
    const auto instant = Place(R"({"SimpleMoveTransform": {"offset": [0, 10, 0], "moveTime": 0}})");
    RunFor(0.4);
    // After 0.4 seconds the slide has covered 4 of 10, which means that the default duration is
    // one second. A duration of 0 must put the object on its target at once.
    EXPECT_TRUE(IsNear(object->Position(), {1, 4, 0}));
    EXPECT_EQ(instant->Position().y, 10);
    RunFor(1);
    // The comparison is exact: after 1.4 seconds the object must stand on the target, with no
    // overshoot from the last frame.
    EXPECT_EQ(object->Position(), Vec3(1, 10, 0));

    // Reset goes back to the first position and starts the slide again. Had it begun from the
    // current one, y would be 12 after 0.2 seconds, not 2.
    object->GetComponent<SimpleMoveTransform>()->Reset();
    RunFor(0.2);
    EXPECT_TRUE(IsNear(object->Position(), {1, 2, 0}));
}

TEST_F(SceneHelpers, AFollowerKeepsItsOwnHeadingUnlessToldOtherwise) {
    const auto rig = Place(R"({"children": {
        "Radar": {"position": [5, 0, 0], "SimpleRotateTransform": {"speed": [0, 90, 0]}},
        "Gull": {"LinkTransform": {"target": "Radar", "offset": [0, 0, 2]}},
        "Beam": {"LinkTransform": {"target": "Radar", "isInheritRotation": true}}}})");
    RunFor(1);
    // The radar has turned by 90 degrees, but the offset isn't turned with it, or the gull would
    // be at (7, 0, 0).
    EXPECT_TRUE(IsNear(rig->Find("Gull")->Position(), {5, 0, 2}));
    EXPECT_TRUE(IsNear(rig->Find("Gull")->Forward(), kForward));
    EXPECT_TRUE(IsNear(rig->Find("Beam")->Forward(), kRight));
}

TEST_F(SceneHelpers, APlaneFillsItsCamerasView) {
    const auto camera =
        Place(R"({"Camera": {}, "children": {"Plane": {"position": [0, 0, 7], "CameraSizedPlane": {}}}})");
    Place(R"({"CameraSizedPlane": {}})");
    RunFrames(3);
    // The plane spans half a unit to each side, so this is its upper right corner. It has to land
    // on the viewport corner (1, 1), at the depth of 7 that the plane was given.
    const Vec3 corner = camera->Find("Plane")->TransformPoint({0.5f, 0.5f, 0});
    EXPECT_TRUE(IsNear(camera->GetComponent<Camera>()->WorldToViewportPoint(corner), {1, 1, 7}));
    EXPECT_THAT(TakeErrors(), ElementsAre("CameraSizedPlane needs reference to Camera or be child of Camera"));
}

TEST_F(SceneHelpers, AnAnimatedColourReachesOnlyItsOwnMaterial) {
    Assets.Write("Paint.json", R"({"shader": "Unlit/VertexColor"})");
    const auto buoy =
        Place(R"({"MeshRenderer": {"material": "Paint"}, "ColorAnimationProxy": {"animatedColor": "#000000"}})");
    EXPECT_EQ(buoy->GetComponent<Renderer>()->SharedMaterial->GetColor("_Color"), kBlack);
    // The proxy must colour a copy that belongs to the renderer. The loaded asset is shared, so
    // changing it would repaint everything else that uses Paint.
    EXPECT_EQ(Resources::Require<Material>("Paint")->GetColor("_Color"), kWhite);

    // The renderer has a single material, so index 1 is the first one out of range.
    Place(R"({"MeshRenderer": {"material": "Paint"}, "ColorAnimationProxy": {"materialIdx": 1}})");
    EXPECT_THAT(TakeErrors(), ElementsAre("Material id is outside of range"));
}

TEST_F(SceneHelpers, AWidgetTakesItsAnimatedColourAndAnothersRectangle) {
    const auto canvas = Place(R"({"Canvas": {}, "children": {
        "Model": {"RectTransform": {"size": [200, 50], "offset": [30, 40]}},
        "Twin": {"Label": {}, "UIColorAnimationProxy": {"animatedColor": "#000000"}}}})");
    RunFrames(1);
    EXPECT_EQ(canvas->Find("Twin")->GetComponent<Graphic>()->GetColor(), kBlack);

    RectTransform& model = RectTransform::Of(*canvas->Find("Model"));
    RectTransform& twin = RectTransform::Of(*canvas->Find("Twin"));
    // The target comes first and the source second.
    CopyFromRectTransform(twin, model);
    EXPECT_EQ(twin.ScreenRect(), model.ScreenRect());
}

TEST_F(SceneHelpers, AGraphFollowsTheHierarchyAndLinksAcrossItBothWays) {
    const auto graph = Place(R"({"GraphRoot": {}, "children": {"A": {"GraphNode": {}, "children": {
        "B": {"GraphNode": {"additionalChildren": "C"}}, "C": {"GraphNode": {}}}}}})");
    const auto root = graph->GetComponent<GraphRoot>();
    // Nodes are listed in the order of the hierarchy, with the root node at 0.
    const auto [a, b, c] = std::tuple(root->Root(), root->Nodes().at(1), root->Nodes().at(2));
    EXPECT_THAT(a->Children(), ElementsAre(b, c));
    EXPECT_THAT(b->Children(), ElementsAre(c));
    // The extra link makes B and C children of each other, but it doesn't add B to the parents of
    // C.
    EXPECT_THAT(c->Children(), ElementsAre(b));
    EXPECT_THAT(c->Parents(), ElementsAre(a));
}

TEST_F(SceneHelpers, AResourceIsLetGoWithItsComponent) {
    const auto object = Place(R"({"DeactivateSceneObjectOnStart": {}})");
    AddOrRemoveComponent<DisposableHandler>(true, *object);
    // The second call must not add a second handler, as the count of components below confirms.
    AddOrRemoveComponent<DisposableHandler>(true, *object);
    // After this line Content holds the one strong reference, so the weak pointer expires exactly
    // when the handler lets go of it.
    const std::weak_ptr<void> resource = object->GetComponent<DisposableHandler>()->Content = std::make_shared<int>();
    AddOrRemoveComponent<DisposableHandler>(false, *object);
    RunFrames(1);
    EXPECT_TRUE(resource.expired());
    EXPECT_EQ(object->Components().size(), 1u);
    EXPECT_FALSE(object->IsActiveSelf());
}

TEST_F(SceneHelpers, CirclingATargetDependsOnTheSideThatItLiesOn) {
    const auto ship = SceneObject::Create("Ship");
    EXPECT_TRUE(IsNear(GetNearestPositionAroundTarget(*ship, {10, 0, 0}, 4, 0, true), {6, 0, 0}));
    EXPECT_TRUE(IsNear(GetNearestPositionAroundTarget(*ship, {10, 0, 0}, 4, 90, true), {10, 0, 4}));
    // From this side the nearest point is (-6, 0, 0), and turning it the same way as before would
    // end at z = -4. The expected 4 shows that the direction of the turn flips with the side of
    // the target.
    EXPECT_TRUE(IsNear(GetNearestPositionAroundTarget(*ship, {-10, 0, 0}, 4, 90, true), {-10, 0, 4}));
    EXPECT_TRUE(IsNear(GetNearestPositionAroundTarget(*ship, {10, 0, 0}, 4, 90, false), {10, 0, -4}));
}

}  // namespace
}  // namespace ironwake
