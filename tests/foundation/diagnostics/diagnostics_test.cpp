/*
 * Checks the tools that watch a running game: lag statistics, a host probe, debug lines, icon
 * export and tagged log lines. Frame rates are set by the tests, so times follow from the number
 * of frames run. Drawing is judged by counting pixels of one exact colour in captured or exported
 * pictures.
 */
#include "engine/assets/templates.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_scene.h"
#include "engine/scene/scenes.h"
#include "foundation/diagnostics/debug_line_drawer.h"
#include "foundation/diagnostics/dns_probe.h"
#include "foundation/diagnostics/framerate_statistics_manager.h"
#include "foundation/logging/console_lines.h"
#include "foundation/logging/typed_logger.h"
#include "foundation/math/nav_paths.h"
#include "support/engine_test.h"

namespace ironwake {
namespace {

using testing::ElementsAre;
using Diagnostics = EngineTest;

TEST_F(Diagnostics, ConsecutiveSlowPeriodsAreOneLag) {
    const auto statistics = Spawn<FramerateStatisticsManager>();
    App().TargetFrameRate = 5;
    // Ten frames at 5 a second take two seconds, which is several slow periods in a row but must
    // count as a single lag.
    RunFrames(10);
    EXPECT_EQ(statistics->TotalLagsCount(), 1);
    EXPECT_NEAR(statistics->MaxLagDuration(), 1, 1e-3);

    App().TargetFrameRate = 50;
    RunFrames(50);
    EXPECT_NEAR(statistics->MaxLagDuration(), 1.1, 1e-3);
    // Ten slow frames in two seconds and fifty quick ones in one make 60 frames in 3 seconds, so
    // the average is 20 and not the mean of the two rates.
    EXPECT_NEAR(statistics->MediumFramerate(), 20, 1e-2);
}

TEST_F(Diagnostics, TenFramesASecondStillCountAsALag) {
    const auto statistics = Spawn<FramerateStatisticsManager>();
    App().TargetFrameRate = 10;
    RunFrames(5);
    EXPECT_EQ(statistics->TotalLagsCount(), 1);
}

TEST_F(Diagnostics, AHostProbeReportsOnceAndLeaves) {
    // Neither of these asks a name server.
    for (const auto& [host, resolves] : {std::pair("127.0.0.1", true), {"", false}}) {
        std::vector<bool> results;
        // The probe stands in the scene until it has answered. Nothing else is spawned here, so an
        // empty scene means that it is done.
        DnsResolverTest::TestHost(host, [&](bool result) { results.push_back(result); });
        while (!Scenes::Roots().empty()) RunFrames(1);
        EXPECT_THAT(results, ElementsAre(resolves));
        // Only the host that can't be resolved leaves an error.
        EXPECT_EQ(TakeErrors().empty(), resolves);
    }
}

int CountPixels(const Bitmap& picture, Color color) {
    int count = 0;
    for (int y = 0; y < picture.Size.Height; ++y) {
        // The comparison adds 1 for a match and 0 otherwise. It is exact, so blended pixels don't
        // count.
        for (int x = 0; x < picture.Size.Width; ++x) count += picture.At(x, y) == color;
    }
    return count;
}

TEST_F(Diagnostics, DebugLinesLastAFrameAWhileOrUntilCleared) {
    // Smoothing would mix the thin lines with the background and leave few or no pixels of the
    // pure colours.
    Global<RenderQuality>().Smoothing = EdgeSmoothing::Off;
    Spawn<Camera>()->Object().Tag = "MainCamera";
    const Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
    const auto shown = [&] {
        const Bitmap frame = Global<FrameRenderer>().Capture();
        return std::tuple(CountPixels(frame, red) > 0, CountPixels(frame, green) > 0, CountPixels(frame, blue) > 0);
    };
    // The legs are 3 and 4 long, which gives the 7 below.
    const NavMeshPath course{{{-1, 2, 5}, {2, 2, 5}, {2, 2, 9}}, NavMeshPathStatus::Complete};
    EXPECT_EQ(GetLength(course), 7);

    // The last argument decides whether a line is permanent: red is gone after the run below,
    // while green stays until it is cleared.
    DebugLineDrawer::DrawLine({-1, 0, 5}, {1, 0, 5}, red, false);
    DebugLineDrawer::DrawLine({-1, 1, 5}, {1, 1, 5}, green, true);
    DrawDebug(course, blue, 1);
    EXPECT_EQ(shown(), std::tuple(true, true, true));
    RunFor(2);
    EXPECT_EQ(shown(), std::tuple(false, true, true));
    DebugLineDrawer::ClearPermanentLines();
    // The picture is taken after another frame, once the cleared lines have dropped out.
    RunFrames(1);
    EXPECT_EQ(shown(), std::tuple(false, false, false));
}

TEST_F(Diagnostics, EachIconShowsOnlyItsOwnModel) {
    Assets.Write("Booth.json", R"({"tag": "MainCamera", "Camera": {},
        "SaveItemIconToPNG": {"models": ["Near", "Far"], "width": 32, "height": 24},
        "children": {
            "Near": {"position": [0, 0, 3], "MeshRenderer": {"mesh": "Cube", "material": {"shader": "Unlit/VertexColor"}}},
            "Far": {"position": [0, 0, 8], "MeshRenderer": {"mesh": "Cube", "material": {"shader": "Unlit/VertexColor"}}}}})");
    Instantiate(RequireTemplate("Booth"));
    // The icons are written while frames run, so the files can be read only after this.
    RunFrames(3);

    const auto icon = [&](const std::string& file) { return Bitmap::FromPng(ReadFile(Data.Path(file)).value(), file); };
    EXPECT_EQ(icon("Near.png").Size, PixelSize(32, 24));
    EXPECT_GT(CountPixels(icon("Far.png"), kWhite), 0);
    // The same cube looks smaller from further away. Had the near cube stayed visible in the
    // second picture, its pixels would have made this count at least as large.
    EXPECT_LT(CountPixels(icon("Far.png"), kWhite), CountPixels(icon("Near.png"), kWhite));
}

TEST_F(Diagnostics, LoggersTagTheirLines) {
    const TypedLogger<Camera> logger;
    logger.LogFormat(LogLevel::Warning, "{0} of {1}", 1, 2);
    // Given an object, the logger tags the line with the object's path in place of the type name.
    logger.LogFormat(LogLevel::Warning, *SceneObject::Create("Mast"), "{0} m", 9);
    LogUtils::FrameLog("now");
    EXPECT_THAT(Logged.Warnings, ElementsAre("ironwake::Camera: 1 of 2", "/Mast: 9 m"));
    EXPECT_THAT(Logged.Infos, ElementsAre("0 >> now"));
}

}  // namespace
}  // namespace ironwake
