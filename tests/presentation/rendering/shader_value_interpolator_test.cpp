/*
 * Checks the glitch effect that plays over a window's graphics as it opens. A small window
 * template is written for each test, and Open collects its graphics before starting the effect on
 * them. The windows share one static count of running effects, which is why the tests follow it
 * through finishing, disabling, destroying and restarting.
 */
#include "presentation/rendering/shader_value_interpolator.h"

#include "engine/assets/templates.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace ironwake {
namespace {

class WindowFlicker : public EngineTest {
protected:
    WindowFlicker() {
        Assets.Write("Window.json", R"({
            "Canvas": {},
            "ShaderValueInterpolator": {"material": {"shader": "Canvas/Glitch"}, "shaderValue": "_Glitch", "playInStart": false},
            "children": {"WindowBG": {"Image": {}, "active": false}, "Panel": {"Image": {}}, "Title": {"Label": {"size": 48}}}})");
        // With game time stopped, the effect can finish only if it runs on unscaled time.
        Time::SetScale(0);
    }

    static Ref<ShaderValueInterpolator> Open() {
        const auto window = Instantiate(LoadTemplate<ShaderValueInterpolator>("Window"));
        window->SearchAllByHand();
        window->DoAnimations();
        return window;
    }

    static int Running() { return ShaderValueInterpolator::CurrInterpolations(); }

    static int WhiteRows() {
        const Bitmap picture = Global<FrameRenderer>().Capture();
        int rows = 0;
        // Each bright row adds one, so an undisturbed white window gives the full 720.
        for (int y = 0; y < picture.Size.Height; ++y) rows += picture.At(10, y).R > 0.9f;
        return rows;
    }
};

TEST_F(WindowFlicker, RunsOverAllButBackgroundsAndLeavesNothingBehind) {
    const auto window = Open();
    // Two of the three children count, as WindowBG is left out.
    ASSERT_EQ(window->graphics.size(), 2u);
    EXPECT_EQ(window->graphics[1].intensityFactor, 1.5f);

    RunFrames(25);
    EXPECT_LT(WhiteRows(), 500);
    RunFrames(35);
    EXPECT_EQ(WhiteRows(), 720);
    EXPECT_FALSE(window->graphics[1].graphic->GetMaterial());
    EXPECT_EQ(Running(), 0);
}

TEST_F(WindowFlicker, EachOfThreePlacesIsGivenBackExactlyOnce) {
    const auto first = Open();
    const auto second = Open();
    const auto third = Open();
    // Three windows already hold the three places, so the fourth gets no material.
    EXPECT_FALSE(Open()->graphics[0].graphic->GetMaterial());

    first->SetEnabled(false);
    second->Object().DestroyImmediate();
    EXPECT_EQ(Running(), 1);

    // Started over, with only a row that still waits, and with no row at all.
    third->graphics = {{.graphic = third->graphics[0].graphic, .waitTime = 3}};
    third->DoAnimations();
    EXPECT_EQ(Running(), 1);
    third->WindowOnOnHide();
    third->graphics.clear();
    // With no rows there is nothing to finish later, so no place may stay taken.
    third->DoAnimations();
    EXPECT_EQ(Running(), 0);

    RunFor(4);
    EXPECT_EQ(Running(), 0);
}

}  // namespace
}  // namespace ironwake
