/*
 * Puts a few coloured squares or a whole sample scene before a camera, captures a picture and
 * compares single pixels or counts, while some tests only ask for projected points or visibility.
 * World points are turned into pixels by the main camera, so the picture and the projection are
 * checked against each other. The camera fixture fixes the window at 200 by 100 before anything is
 * drawn, and the pixel numbers in its tests depend on that size and on the field of view.
 */
#include "engine/render/cameras/camera.h"

#include <cstdlib>

#include "engine/math/rotation.h"
#include "engine/platform/window.h"
#include "engine/render/cameras/command_buffer.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gpu/graphics_device.h"
#include "engine/render/meshes/lod_group.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/render_scene.h"
#include "support/color_matchers.h"
#include "support/engine_test.h"
#include "support/sample_seascape.h"
#include "support/vector_matchers.h"

namespace ironwake {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// Needs a main camera that still stands where it stood when the picture was taken, and a point
// inside the view, since the pixel is not clamped to the picture.
Color ColorAt(const Bitmap& picture, Vec3 worldPoint) {
    const Vec3 pixel = Camera::Main()->WorldToScreenPoint(worldPoint);
    return picture.At(FloorToInt(pixel.x), FloorToInt(pixel.y));
}

// A camera at the origin that looks along +z with a view as high as it is far.
class CameraTest : public EngineTest {
protected:
    CameraTest() {
        Global<Window>().InitialSize = {200, 100};
        Eye->Object().Tag = "MainCamera";
        // Half the height over the distance is the tangent of half the angle, here 0.5. At depth
        // 10 the view is therefore 10 units high and, in a 200 by 100 window, 20 wide, which makes
        // 10 pixels a unit.
        Eye->FieldOfView = 2 * std::atan(0.5f) * kRadToDeg;
    }

    static Ref<MeshRenderer> Square(Vec3 position, Color color, const char* shader = "Unlit/VertexColor") {
        const auto square = Spawn<MeshRenderer>();
        square->Object().SetPosition(position);
        square->SharedMesh = Resources::Require<Mesh>("Quad");
        square->SharedMaterial = std::make_shared<Material>(Shader::Find(shader));
        square->SharedMaterial->SetColor("_Color", color);
        square->SharedMaterial->SetColor("_TintColor", color);
        return square;
    }

    static Bitmap Picture() { return Global<FrameRenderer>().Capture(); }

    Ref<Camera> Eye = Spawn<Camera>();
};

TEST_F(CameraTest, PointsAndRaysAgreeWithoutAWindow) {
    // At 10 pixels a unit, x is 100 + 50 and y is 50 - 25, counted upwards from the bottom. The
    // third number is the depth.
    EXPECT_TRUE(IsNear(Eye->WorldToScreenPoint({5, -2.5f, 10}), Vec3(150, 25, 10)));
    // Behind the camera the division by a negative depth mirrors the point: 0.5 + 5 / -20 is 0.25.
    // The depth keeps its sign, so callers can tell.
    EXPECT_TRUE(IsNear(Eye->WorldToViewportPoint({5, 0, -10}), Vec3(0.25f, 0.5f, -10)));

    Eye->Object().SetPose({3, 4, 5}, FromEuler(20, 130, 10));
    Eye->Object().SetLocalScale(Vec3(3));
    // Pixel (30, 80) is 0.15 of the width and 0.8 of the height. The camera's scale of 3 must not
    // leak into either direction of the conversion. Depth is left out because 40 is measured along
    // a slanting ray.
    const Vec3 found = Eye->WorldToViewportPoint(Eye->ScreenPointToRay({30, 80}).PointAt(40));
    EXPECT_TRUE(IsNear(Vec3(found.x, found.y, 0), Vec3(0.15f, 0.8f, 0)));
    EXPECT_FALSE(Global<Window>().IsOpen());
}

TEST_F(CameraTest, OnlyWhatIsInViewAndOnItsLayersIsVisibleOrDrawn) {
    Eye->CullingMask = ~LayerMask::Of(4);
    // Smoothing may add draws of its own, which would spoil the count of draw calls below.
    Global<RenderQuality>().Smoothing = EdgeSmoothing::Off;
    // At depth 10 the right edge of the view is at x = 10. The square at 10.4 still reaches over
    // it with its left side, while the one at 10.6 lies wholly outside. The last two are behind
    // the camera and too far away.
    const std::pair<Vec3, bool> places[] = {{{0, 0, 10}, true},
                                            {{10.4f, 0, 10}, true},
                                            {{10.6f, 0, 10}, false},
                                            {{0, 0, -10}, false},
                                            {{0, 0, 1001}, false}};
    for (const auto& [place, isVisible] : places) EXPECT_EQ(Square(place, kRed)->IsVisible(), isVisible) << place.x;

    const auto masked = Square({0, 0, 10}, kRed);
    masked->Object().Layer = 4;
    EXPECT_FALSE(masked->IsVisible());
    Picture();
    // The first two squares remain in the scene and are drawn; the three out of view and the
    // masked one cost no call.
    EXPECT_EQ(Global<GraphicsDevice>().Statistics.DrawCalls, 2);
}

TEST_F(CameraTest, TransparentThingsBlendFromFarToNearOverTheSkyAndBehindSolids) {
    Square({0, 0, 2}, kRed.WithAlpha(0.5f), "Particles/Alpha");
    const auto far = Square({0, 0, 3}, kBlue.WithAlpha(0.5f), "Particles/Alpha");
    const auto sky = Square({0, 0, 4}, kGreen, "Unlit/Sky");
    // Disabled, so that only the command buffer draws it.
    sky->SetEnabled(false);
    Eye->CommandBuffers.push_back(std::make_shared<CommandBuffer>(
        CommandBuffer{"Sky", {{sky->SharedMesh, sky->Object().LocalToWorld(), sky->SharedMaterial}}}));
    // Green under half blue gives (0, 0.5, 0.5), and half red over that gives (0.5, 0.25, 0.25).
    EXPECT_THAT(ColorAt(Picture(), kForward), LooksLike(Color{0.5f, 0.25f, 0.25f}));

    // A higher sorting order outweighs distance, so blue now comes last: half red over green is
    // (0.5, 0.5, 0), and half blue over that is (0.25, 0.25, 0.5).
    far->SortingOrder = 1;
    EXPECT_THAT(ColorAt(Picture(), kForward), LooksLike(Color{0.25f, 0.25f, 0.5f}));

    // The solid stands between the two, hiding blue and sky even though blue is sorted last. Only
    // red blends over it: (1, 0.5, 0.5).
    Square({0, 0, 2.5f}, kWhite);
    EXPECT_THAT(ColorAt(Picture(), kForward), LooksLike(Color{1, 0.5f, 0.5f}));
}

TEST_F(CameraTest, FrontFacesSurviveMirrors) {
    const auto square = Square({0, 1, 4}, kRed);
    // A negative scale reverses the winding of the triangles, yet the square must not be culled as
    // a back face. At depth 4 the view is 4 high, so y = 1 lands on row 75.
    square->Object().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(Picture().At(100, 75), LooksLike(kRed));

    // Mirroring the view moves the square to row 25 and reverses its winding too. Unlike an
    // object's scale, this is not made up for until InvertCulling is set.
    Eye->ViewOverride = Eye->WorldToCamera() * ComposeMatrix(Vec3(0), Quat(), {1, -1, 1});
    EXPECT_THAT(Picture().At(100, 25), LooksLike(kBlack));
    Eye->InvertCulling = true;
    EXPECT_THAT(Picture().At(100, 25), LooksLike(kRed));
}

TEST_F(CameraTest, HooksRunInOrderAndTheImageHookMakesThePicture) {
    // _Color stays white and only the tint is green, so the green that the image hook finds shows
    // that the replacement shader drew the square.
    Square({0, 0, 2}, kWhite)->SharedMaterial->SetColor("_TintColor", kGreen);
    Eye->ReplacementShader = Shader::Find("Unlit/Texture");
    std::string calls;
    const auto early = Spawn<Camera>();
    // Spawned after Eye, but the lower order makes it draw first.
    early->Order = -1;
    early->OnPostRender.Add([&] { calls += "early "; });
    Eye->OnPreCull.Add([&] { calls += "cull "; });
    Eye->OnPreRender.Add([&] { calls += "before "; });
    Eye->OnPostRender.Add([&] { calls += "after "; });
    // The source holds what the camera has drawn, and what the hook puts into the destination
    // becomes the picture: green goes in, blue comes out.
    Eye->OnRenderImage.Add([&](const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) {
        calls += "image";
        EXPECT_THAT(Global<GraphicsDevice>().ReadPixels(source.get()).At(100, 50), LooksLike(kGreen));
        Global<GraphicsDevice>().Blit(Texture::Solid(kBlue), destination);
    });
    EXPECT_THAT(ColorAt(Picture(), kForward), LooksLike(kBlue));
    EXPECT_EQ(calls, "early cull before after image");
}

TEST_F(CameraTest, ACoveredWindowSkipsTheCamerasWhosePictureCannotShow) {
    std::string calls;
    const auto mirror = Spawn<Camera>();
    mirror->TargetTexture = RenderTexture::Temporary({.Size = {8, 8}});
    mirror->OnlyFeedsWorld = true;
    const auto preview = Spawn<Camera>();
    preview->TargetTexture = RenderTexture::Temporary({.Size = {8, 8}});
    Eye->OnPostRender.Add([&] { calls += "screen "; });
    mirror->OnPostRender.Add([&] { calls += "mirror "; });
    preview->OnPostRender.Add([&] { calls += "preview "; });
    Square({0, 0, 2}, kRed);

    // Skips the camera that draws to the window and the one that only feeds the world. The preview
    // has a texture of its own and no such mark, so it must still run.
    Global<FrameRenderer>().IsWindowCovered = true;
    EXPECT_THAT(Picture().At(100, 50), LooksLike(kBlack));
    EXPECT_EQ(calls, "preview ");
    Global<FrameRenderer>().IsWindowCovered = false;
    EXPECT_THAT(Picture().At(100, 50), LooksLike(kRed));
}

TEST_F(CameraTest, EachKindOfSmoothingSoftensASlantedEdge) {
    Square({0, 0, 2}, kWhite)->Object().SetRotation(FromEuler(0, 0, 15));
    for (const auto smoothing : {EdgeSmoothing::Off, EdgeSmoothing::Filter, EdgeSmoothing::Multisample}) {
        Global<RenderQuality>().Smoothing = smoothing;
        const Bitmap picture = Picture();
        // Counts bytes, not pixels. White on black without smoothing leaves hardly any values
        // between the two ends, while a softened edge leaves many.
        const auto greys =
            std::ranges::count_if(picture.Bytes, [](uint8_t value) { return value > 40 && value < 215; });
        EXPECT_EQ(greys > 100, smoothing != EdgeSmoothing::Off) << static_cast<int>(smoothing);
        EXPECT_THAT(ColorAt(picture, kForward), LooksLike(kWhite));
    }
}

TEST_F(CameraTest, DetailFallsWithDistanceAndWithTheQualitySetting) {
    const auto group = Spawn<LodGroup>();
    const auto fine = Square(Vec3(0), kRed);
    const auto both = Square(Vec3(0), kRed);
    for (const auto& part : {fine, both}) part->Object().SetParent(group->Object());
    // The levels are set while the group has no size, so its extent must not be taken from the
    // scale of that moment. The scale of 2 afterwards is what counts.
    group->Object().SetLocalScale(Vec3(0));
    group->SetLevels({{0.45f, {fine, both}}, {0.1f, {both}}});
    group->Object().SetLocalScale(Vec3(2));

    // The group is 2 high and the view as high as the distance. At 4 it fills 0.5, over 0.45, and
    // shows level 0; at 5 it fills 0.4 and shows level 1; at 21 it fills 0.095, under 0.1, and
    // shows nothing. A quality setting of 1 rules out level 0, and 5 is held to the last level.
    const std::tuple<float, int, bool, bool> cases[] = {
        {4, 0, true, true}, {5, 0, false, true}, {21, 0, false, false}, {4, 1, false, true}, {4, 5, false, true}};
    for (const auto& [distance, finestLevel, showsFine, showsBoth] : cases) {
        group->Object().SetPosition({0, 0, distance});
        Global<RenderQuality>().MaximumLodLevel = finestLevel;
        EXPECT_EQ(std::pair(fine->IsVisible(), both->IsVisible()), std::pair(showsFine, showsBoth)) << distance;
    }
}

TEST_F(CameraTest, EachPartOfASkinnedMeshFollowsItsBone) {
    MeshBuilder builder;
    std::vector<Ref<SceneObject>> bones;
    std::vector<Mat4> bindPoses;
    for (const int bone : {0, 1}) {
        bones.push_back(SceneObject::Create("Bone"));
        // Both cubes are bound behind the camera, so the moved one shows only if visibility
        // follows the bones as well.
        bones.back()->SetPosition({2 * bone, 0, -8});
        builder.Append(*Resources::Require<Mesh>("Cube"), bones.back()->LocalToWorld(), bone);
        bindPoses.push_back(Inverse(bones.back()->LocalToWorld()));
    }
    const auto mesh = builder.Build();
    const auto skin = Spawn<SkinnedMeshRenderer>();
    // Two bones need two bind poses, and the mesh has none yet.
    EXPECT_THROW(skin->SetSkin(mesh, bones), std::invalid_argument);
    mesh->BindPoses = bindPoses;
    skin->SetSkin(mesh, bones);
    skin->SharedMaterial = std::make_shared<Material>(Shader::Find("Unlit/VertexColor"));

    bones[1]->SetPosition({-3, 1, 8});
    const Bitmap picture = Picture();
    EXPECT_THAT(ColorAt(picture, {-3, 1, 8}), LooksLike(kWhite));
    // The first cube was built 2 units to the left of the second. It would show here if the whole
    // mesh had followed the second bone.
    EXPECT_THAT(ColorAt(picture, {-5, 1, 8}), LooksLike(kBlack));
}

using SeascapeTest = EngineTest;

// Set IRONWAKE_SHOTS to a folder to look at the pictures.
TEST_F(SeascapeTest, LooksRightAtBothScreenSizes) {
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1920, 1080}}) {
        Restart();
        // Set after the restart and before the capture, the first point at which this test needs a
        // picture of that size.
        Global<Window>().InitialSize = size;
        const Ref<SceneObject> scene = MakeSampleSeascape(Assets);
        const Bitmap picture = Global<FrameRenderer>().Capture();
        if (const char* folder = std::getenv("IRONWAKE_SHOTS")) {
            picture.SavePng(fmt::format("{}/seascape-{}.png", folder, size.Height));
        }
        ASSERT_EQ(picture.Size, size);

        // The sea is the yardstick for hull and smoke. Margins instead of exact colours leave room
        // for small differences in rendering.
        const Color sea = ColorAt(picture, {4, 0, 5});
        EXPECT_GT(sea.B, sea.R + 0.3f);
        EXPECT_GT(ColorAt(picture, {0, 0.6f, 0}).R, sea.R + 0.15f) << "hull";
        EXPECT_LT(ColorAt(picture, {0, 3.3f, -3.5f}).B, sea.B - 0.1f) << "smoke";
        EXPECT_GT(ColorAt(picture, {-2, 1, 11}).R, 0.6f) << "splash";
        EXPECT_GT(ColorAt(picture, {-8, 5.5f, 6.2f}).R, 0.8f) << "tracer";
        EXPECT_GT(ColorAt(picture, {-15, 1.25f, 12.5f}).R, 0.6f) << "beam";

        const Ref<SceneObject> monitor = scene->Find("Eye/Monitor");
        // Points in the monitor's own space, so the checks follow it if it is moved in the scene.
        EXPECT_THAT(ColorAt(picture, monitor->TransformPoint({0, 0.35f, 0})), LooksLike(Color{0, 0.75f, 0}));
        EXPECT_GT(ColorAt(picture, monitor->TransformPoint({0, -0.3f, 0})).R, 0.3f) << "buoy";
    }
}

}  // namespace
}  // namespace ironwake
