/*
 * Exercises rendering pieces on a small stage: an orange cube against black, whose right edge lies
 * at a known column. Effects are attached as camera components or hooked in for one picture, and
 * pixels just inside, at and beyond that edge are then compared. Other tests write a small
 * template, let it start for a frame and look at the result in the picture or in the scene. The
 * screenshot tests also change the process's working folder and have to put it back.
 */
#include <filesystem>
#include <functional>
#include <numeric>

#include "engine/assets/templates.h"
#include "engine/input/input.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gpu/graphics_device.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "presentation/rendering/buffers/buffer_generators.h"
#include "presentation/rendering/buffers/screen_shot_maker.h"
#include "presentation/rendering/hollin_mesh_combiner.h"
#include "presentation/rendering/post/post_process_controller.h"
#include "presentation/rendering/scenery/scenery_details.h"
#include "support/color_matchers.h"
#include "support/engine_test.h"
#include "support/vector_matchers.h"

namespace ironwake {
namespace {

constexpr Color kOrange{1, 0.5f, 0};
// The cube fills the middle of the picture, as far right as this.
constexpr int kCubeEdge = 729;

// The pieces that the battle does without, at work on an orange cube against black.
class Showroom : public EngineTest {
protected:
    Showroom() {
        // The folder is added before the template is asked for, so that the lookup can reach the
        // test assets.
        Resources::AddFolder(AssetsFolder() + "/../tests/assets");
        Stage = Instantiate(RequireTemplate("Showroom"));
        RunFrames(1);
    }

    static Bitmap Picture() { return Global<FrameRenderer>().Capture(); }
    static Bitmap PixelsOf(const std::shared_ptr<RenderTexture>& texture) {
        return Global<GraphicsDevice>().ReadPixels(texture.get());
    }

    static Bitmap PictureThrough(auto effect) {
        // The hook lives until the function returns, after the picture is taken, so the effect
        // touches this one picture only.
        const Subscription hook = Camera::Main()->OnRenderImage.Subscribe(effect);
        return Picture();
    }

    Ref<SceneObject> Place(std::string_view json) {
        // The file name is fixed, so a second call in a test replaces the first exhibit's
        // template.
        Assets.Write("Exhibit.json", json);
        return Instantiate(RequireTemplate("Exhibit"));
    }

    Ref<SceneObject> Stage;
};

TEST(BlurKernel, PairsItsTapsAndKeepsTheBrightness) {
    // The iterations are the centre tap plus the remaining taps taken in pairs, rounded up: radius
    // 4 gives 1 + 2 = 3, and radius 10 gives 1 + 5 = 6.
    for (const auto& [radius, iterations] : {std::pair{1, 2}, {3, 3}, {4, 3}, {10, 6}}) {
        const BlurKernel kernel = BlurKernel::OfRadius(radius);
        EXPECT_EQ(kernel.Iterations, iterations) << radius;
        // The first weight is the centre, used once, while the others are used on both sides.
        // Doubling the sum and taking the centre off once must therefore give 1, or the blur would
        // change the brightness.
        EXPECT_NEAR(2 * std::accumulate(kernel.Weights.begin(), kernel.Weights.end(), 0.0f) - kernel.Weights[0], 1,
                    1e-5);
    }
    // An odd radius leaves the first neighbour unpaired at exactly 1. An even one merges
    // neighbours 1 and 2 into a single tap between them, nearer to the heavier one.
    EXPECT_EQ(BlurKernel::OfRadius(3).Offsets[1], 1);
    EXPECT_NEAR(BlurKernel::OfRadius(4).Offsets[1], 1.3, 0.01);
}

TEST_F(Showroom, TheBattleControllerGradesOrPassesThePictureThrough) {
    const auto controller = Camera::Main()->Object().AddComponent<PostProcessController>();
    EXPECT_THAT(Picture().At(640, 360), LooksLike(kOrange));

    // Blur and bloom with their default settings and a neutral table must leave the colour as it
    // was.
    controller->Blur.emplace();
    controller->Bloom.emplace();
    ColorCorrectionModule& grading = controller->ColorCorrection.emplace();
    grading.LUT = Resources::Require<Texture>("Textures/Grading/neutral");
    EXPECT_THAT(Picture().At(640, 360), LooksLike(kOrange));

    // Aberration shifts the red channel outwards, so just past the cube's edge there is red
    // without any green.
    grading.Aberration = 2;
    EXPECT_THAT(Picture().At(kCubeEdge + 4, 360), LooksLike(Color{1, 0, 0}));

    // Reset so that the next check sees the desaturation alone.
    grading.Aberration = 0;
    grading.Desaturation = 1;
    // With the usual luminance weights orange becomes about 0.3 + 0.59 * 0.5, which is close to
    // 0.6 in all three channels.
    EXPECT_THAT(Picture().At(640, 360), LooksLike(Color{0.6f, 0.6f, 0.6f}));
}

TEST_F(Showroom, TheMenuControllerTakesABlurredSnapshotAndKeepsItWhileTheSceneIsPaused) {
    const auto menu = Camera::Main()->Object().AddComponent<MenuPostProcessController>();
    menu->Blur.emplace().GaussianBlur = true;
    menu->Blur->Intensity = 1;
    menu->Bloom.emplace();
    menu->Selection.emplace();
    menu->ColorCorrection.emplace();
    // The request is met by the next picture drawn, so it has to come before the capture below.
    menu->RequestBlurSnapshot();
    // Still sharp close to the edge: the blur goes into the snapshot and not onto the screen.
    EXPECT_THAT(Picture().At(kCubeEdge - 4, 360), LooksLike(kOrange));

    menu->PauseRenderingMainBuffer();
    EXPECT_THAT(Picture().At(640, 360), LooksLike(kBlack));
    const Bitmap snapshot = PixelsOf(menu->BlurSnapshotBuffer.RenderTexture());
    EXPECT_EQ(snapshot.Size, (PixelSize{640, 360}));
    // The snapshot is half size, so the edge is at column 364 and this pixel is five columns
    // beyond it. Orange found there, at partial strength, can only have come from the blur.
    EXPECT_NEAR(snapshot.At(kCubeEdge / 2 + 5, 180).R, 0.3, 0.15);

    menu->ContinueRenderingMainBuffer();
    EXPECT_THAT(Picture().At(640, 360), LooksLike(kOrange));
}

TEST_F(Showroom, BloomGlowsBeyondABrightEdge) {
    BlurModule blur;
    blur.GaussianBlur = true;
    blur.Intensity = 1;
    BloomModule bloom;
    bloom.Intensity = 2;
    bloom.Threshold = 0.1f;
    const Bitmap picture = PictureThrough([&](const auto& source, RenderTexture* destination) {
        // Bloom needs both the sharp source and its blurred copy, in that order, so the blur is
        // first drawn into a temporary target of the same size.
        const auto blurred = RenderTexture::Temporary({.Size = source->Size()});
        blur.ProcessImage(blurred.get(), {source});
        bloom.ProcessImage(destination, {source, blurred});
    });
    EXPECT_GT(picture.At(kCubeEdge + 8, 360).R, 0.3f);
    // The glow has to fade out: 100 columns away nothing of it may be left.
    EXPECT_THAT(picture.At(kCubeEdge + 100, 360), LooksLike(kBlack));
}

TEST_F(Showroom, TheSelectionIsOutlined) {
    SelectionModule selection;
    selection.FillColor = {0, 1, 1, 0};
    const Bitmap picture = PictureThrough(
        [&](const auto& source, RenderTexture* destination) { selection.ProcessImage(destination, {source}); });
    // Only the rim takes the fill colour; the inside of the selected cube and the distant
    // background stay as they were.
    EXPECT_THAT(picture.At(640, 360), LooksLike(kOrange));
    EXPECT_THAT(picture.At(kCubeEdge, 360), LooksLike(selection.FillColor));
    EXPECT_THAT(picture.At(kCubeEdge + 40, 360), LooksLike(kBlack));
}

TEST_F(Showroom, TheChestViewIsDrawnOffTheScreenAndNotPublished) {
    // The picture itself is not needed: drawing a frame is what fills the chest's texture.
    Picture();
    EXPECT_THAT(PixelsOf(ChestRTGenerator::Instance()->RenderTexture()).At(400, 180), LooksLike(kOrange));
    EXPECT_FALSE(Shader::Globals().GetTexture("_MapName"));
}

// Runs a step of its own where the frame's updates run, in the order of joining.
class UpdateStep final : public Component {
public:
    // Has to be set before the next frame runs, as Update calls it unchecked and an empty function
    // throws.
    std::function<void()> Step;

private:
    void Update() override { Step(); }
};

TEST_F(Showroom, TheScreenshotKeyWritesANumberedPictureAndGivesBackTheTarget) {
    Assets.Write("Tools.json", R"({"ScreenShotMaker": {"renderTexture": {"size": [640, 360], "depthBits": 24}}})");
    const auto sentinel = RenderTexture::Temporary({.Size = {8, 8}});
    // This step joins before the maker and so binds the small target ahead of it in the frame. The
    // step spawned after the maker then records what the maker left bound.
    Spawn<UpdateStep>()->Step = [&] { Global<GraphicsDevice>().SetTarget(sentinel.get()); };
    const auto maker = Instantiate(LoadTemplate<ScreenShotMaker>("Tools"));
    RenderTexture* targetAfterwards = nullptr;
    Spawn<UpdateStep>()->Step = [&] { targetAfterwards = Global<GraphicsDevice>().Target(); };
    RunFrames(1);
    // Set after the first frame, so that the maker has already started when it gets its number.
    maker->index = 7;

    const auto workingFolder = std::filesystem::current_path();
    // The picture is written relative to the working folder, so the process is moved into the
    // test's data folder and moved back right after the frames.
    std::filesystem::current_path(Data.Path());
    Input::Post(InputEvent::KeyDown{Key::E});
    // The second frame shows that one key press takes one picture: there is no screenshot8.png and
    // the number stops at 8.
    RunFrames(2);
    std::filesystem::current_path(workingFolder);

    const Bitmap picture = Bitmap::FromPng(ReadFile(Data.Path("screenshot7.png")).value(), "");
    EXPECT_EQ(picture.Size, (PixelSize{640, 360}));
    EXPECT_THAT(picture.At(320, 180), LooksLike(kOrange));
    EXPECT_EQ(maker->index, 8);
    EXPECT_FALSE(Camera::Main()->TargetTexture);
    EXPECT_EQ(targetAfterwards, sentinel.get());
    EXPECT_FALSE(std::filesystem::exists(Data.Path("screenshot8.png")));
}

// As while the game loads, before the player's ship has brought its camera.
TEST_F(Showroom, TheScreenshotKeyTakesNothingWithoutAMainCamera) {
    Assets.Write("Tools.json", R"({"ScreenShotMaker": {"renderTexture": {"size": [64, 36]}}})");
    const auto maker = Instantiate(LoadTemplate<ScreenShotMaker>("Tools"));
    // A disabled camera no longer counts as the main one, which the next line confirms before the
    // key is pressed.
    Camera::Main()->SetEnabled(false);
    ASSERT_FALSE(Camera::Main());
    RunFrames(1);
    const int index = maker->index;

    const auto workingFolder = std::filesystem::current_path();
    std::filesystem::current_path(Data.Path());
    Input::Post(InputEvent::KeyDown{Key::E});
    RunFrames(2);
    std::filesystem::current_path(workingFolder);

    EXPECT_EQ(maker->index, index);
    EXPECT_FALSE(std::filesystem::exists(Data.Path(fmt::format("screenshot{}.png", index))));
}

TEST_F(Showroom, ATargetThatGoesWhileBoundLeavesTheScreen) {
    GraphicsDevice& device = Global<GraphicsDevice>();
    auto texture = std::make_shared<RenderTexture>(RenderTextureLayout{.Size = {8, 8}});
    // The device is given a bare pointer, so the texture's destruction has to unbind it or the
    // device would keep a dangling target.
    device.SetTarget(texture.get());
    EXPECT_EQ(device.Target(), texture.get());
    texture.reset();
    EXPECT_FALSE(device.Target());
}

TEST_F(Showroom, CombinedPartsDrawAsOneAndStillMove) {
    const Ref<SceneObject> model = Place(R"({
        "position": [-2, 0, 0],
        "HollinMeshCombiner": {"useOnlyMeshesWithSameMaterial": true, "excludedTransforms": ["Spare"]},
        "children": {
            "Hull": {"MeshRenderer": {"mesh": "Cube", "material": "Materials/Scenery"}},
            "Turret": {"position": [0, 1, 0], "MeshRenderer": {"mesh": "Cube", "material": "Materials/Scenery"}},
            "Flag": {"MeshRenderer": {"mesh": "Quad", "material": "Materials/ShipBody"}},
            "Spare": {"children": {"Boat": {"MeshRenderer": {"mesh": "Quad", "material": "Materials/Scenery"}}}}}})");
    RunFrames(1);
    std::vector<std::string> separate;
    for (const auto& part : model->GetComponentsInChildren<MeshRenderer>()) {
        if (part->IsEnabled()) separate.push_back(part->Object().Name);
    }
    // Hull and Turret share a material and were merged, so their own renderers are off. Flag has
    // another material and Boat lies under the excluded Spare, so both still draw for themselves.
    EXPECT_THAT(separate, testing::ElementsAre("Flag", "Boat"));

    EXPECT_THAT(Picture().At(980, 360), LooksLike(kBlack));
    // The moved part must show up at the column that was black before, which proves that the
    // merged mesh follows its transforms.
    model->Find("Turret")->SetPosition({2, 0, 0});
    EXPECT_GT(Picture().At(980, 360).R, 0.3f);
}

TEST_F(Showroom, ABillboardFacesTheCameraAndACoarseModelBorrowsItsLightmap) {
    // The lightmap scale is zero, so each point of the surface samples the same spot at the
    // offset. Fine has no mesh of its own, so the green seen below is drawn by Coarse with the
    // borrowed lightmap.
    const Ref<SceneObject> group = Place(R"({"position": [2, 0, 0], "children": {
        "Fine": {"MeshRenderer": {"material": {"shader": "Unlit/Lightmapped", "_Lightmap": "Textures/Grading/neutral",
                                               "_LightmapScaleOffset": [0, 0, 0.002, 0.97]}}},
        "Coarse": {"MeshRenderer": {"mesh": "Cube", "material": {"shader": "Unlit/Lightmapped"}},
                   "CopyLightmapIronwake": {}, "LookOnCamera": {}}}})");
    group->GetComponentInChildren<CopyLightmapIronwake>()->Rebake();
    EXPECT_THAT(Picture().At(980, 360), LooksLike(Color{0, 1, 0}));

    Camera::Main()->Object().LookAt({3, 1, 0});
    // The billboard turns during a frame's update, so one frame must pass after the camera has
    // moved.
    RunFrames(1);
    EXPECT_TRUE(IsNear(group->Find("Coarse")->Forward(), -Camera::Main()->Object().Forward()));
}

}  // namespace
}  // namespace ironwake
