/*
 * Draws with a small shader written in the test, reads the pixels back and compares colours, to
 * pin down how materials, shader variants, pooled textures and saved pictures behave. The fixture
 * holds one GlobalScope for the length of a test, so a shader global set in one does not colour
 * the next. The tests outside the fixture manage this themselves: one runs two scopes in turn, and
 * one leaves the work to a child process.
 */
#include "engine/render/gpu/graphics_device.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/globals.h"
#include "engine/platform/window.h"
#include "support/color_matchers.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace ironwake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// Fills the target with _Paint, or with its complement in pass 1 or under INVERTED, so the colour
// read back tells which variant ran. The default red turns into (0, 1, 1).
constexpr const char* kPaintSource = R"(#include "Include/Screen"
uniform vec4 _Paint = vec4(1, 0, 0, 1);
#ifdef FRAGMENT
void main() {
#if PASS == 1 || defined(INVERTED)
    fragColor = 1.0 - _Paint;
#else
    fragColor = _Paint;
#endif
}
#endif)";

// The shader reads no texture, so the source may be null, and one pixel stands for the evenly
// filled target.
Color Painted(const Material& material, int pass = 0) {
    RenderTexture target({.Size = {2, 2}});
    Global<GraphicsDevice>().Blit(nullptr, &target, material, pass);
    return Global<GraphicsDevice>().ReadPixels(&target).At(0, 0);
}

class Graphics : public testing::Test {
    GlobalScope _globals;
};

TEST_F(Graphics, AMaterialsValueHoldsOverAGlobalAndAGlobalOverTheDefault) {
    Material material(std::make_shared<Shader>("Paint", kPaintSource));
    EXPECT_EQ(material.GetColor("_Paint"), kRed);
    EXPECT_THAT(Painted(material), LooksLike(kRed));

    Shader::Globals().SetColor("_Paint", kGreen);
    const auto copy = material.Copy();
    // Painting the original after this shows that the copy's value did not reach it: it has none
    // of its own and takes the global green.
    copy->SetColor("_Paint", kBlue);
    EXPECT_THAT(Painted(*copy), LooksLike(kBlue));
    EXPECT_THAT(Painted(material), LooksLike(kGreen));
}

TEST_F(Graphics, KeywordsAndPassesChooseAVariant) {
    Material material(std::make_shared<Shader>("Paint", kPaintSource));
    EXPECT_THAT(Painted(material, 1), LooksLike(Color{0, 1, 1}));
    material.EnableKeyword("INVERTED");
    EXPECT_THAT(Painted(material), LooksLike(Color{0, 1, 1}));
    material.DisableKeyword("INVERTED");
    EXPECT_THAT(Painted(material), LooksLike(kRed));
}

TEST_F(Graphics, APictureStaysUprightFromTextureToScreenToFile) {
    const auto texture = std::make_shared<Texture>(Bitmap({1, 2}), TextureSampling{.Filter = FilterMode::Point});
    GraphicsDevice& device = Global<GraphicsDevice>();
    // Draws once before the edits, so the second draw passes only if changed pixels reach a
    // texture already in use.
    device.Blit(texture, nullptr);
    texture->EditPixels().Set(0, 0, kRed);
    texture->EditPixels().Set(0, 1, kBlue);
    device.Blit(texture, nullptr);

    const TempFolder folder;
    device.ReadPixels(nullptr).SavePng(folder.Path("shot.png"));
    const Bitmap shot = Bitmap::FromPng(*ReadFile(folder.Path("shot.png")), "shot");
    EXPECT_THAT(shot.At(10, 10), LooksLike(kRed));
    EXPECT_THAT(shot.At(10, shot.Size.Height - 10), LooksLike(kBlue));
    EXPECT_THAT([&] { shot.SavePng(folder.Path("absent/shot.png")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("absent/shot.png")));
}

TEST_F(Graphics, ATemporaryTextureIsReusedOnlyOnceItIsLetGo) {
    auto first = RenderTexture::Temporary({.Size = {8, 8}});
    const auto second = RenderTexture::Temporary({.Size = {8, 8}});
    EXPECT_NE(first, second);

    // The exchange drops the only owner in this test, so the weak pointer stays alive only through
    // the pool.
    const std::weak_ptr<RenderTexture> released = std::exchange(first, nullptr);
    // Another depth makes another kind of texture, so the free one must not be handed out.
    EXPECT_NE(RenderTexture::Temporary({.Size = {8, 8}, .DepthBits = 16}), released.lock());
    // The temporary owner ends with this line. The pointer is only compared, never followed.
    const RenderTexture* reused = RenderTexture::Temporary({.Size = {8, 8}}).get();
    EXPECT_EQ(reused, released.lock().get());

    // Each call stands for a frame in which nobody asks for the texture; after 60 the pool must
    // have given it up.
    for (int frame = 0; frame < 60; ++frame) RenderTexture::TrimPool();
    EXPECT_TRUE(released.expired());
    EXPECT_FALSE(Global<Window>().IsOpen());
}

TEST_F(Graphics, ShaderFaultsNameTheShaderAndThePlace) {
    EXPECT_THAT([] { Shader::Find("No/Such"); }, ThrowsMessage<std::runtime_error>(HasSubstr("No/Such")));
    EXPECT_THAT([] { Shader("Odd", "\n#pragma blend Sideways"); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("'Odd', line 2"), HasSubstr("Sideways"))));

    const LogCapture log;
    const Material broken(std::make_shared<Shader>("Broken", "#include \"Include/Screen\"\nnonsense;"));
    Painted(broken);
    Painted(broken);
    EXPECT_THAT(log.Errors, ElementsAre(AllOf(HasSubstr("'Broken'"), HasSubstr("0:2("))));
}

TEST(GraphicsContext, AssetsOutliveTheContextTheyWereDrawnWith) {
    std::shared_ptr<Material> material;
    for (int game = 0; game < 2; ++game) {
        const GlobalScope globals;
        // Made in the first round only. In the second the device that built its program is gone,
        // so the shader must be built again.
        if (!material) material = std::make_shared<Material>(std::make_shared<Shader>("Paint", kPaintSource));
        EXPECT_THAT(Painted(*material), LooksLike(kRed)) << game;
    }
}

TEST(GraphicsContextDeathTest, AMissingDriverIsAnErrorThatSaysSo) {
    // Runs the child as a fresh start of the test program, so no window or driver state is
    // inherited. The environment is changed in the child alone.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto openWithoutDriver = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        try {
            Global<GraphicsDevice>();
        } catch (const std::runtime_error& error) {
            // EXPECT_EXIT looks for the text in what the child writes to standard error, so the
            // message has to be logged before the exit.
            Log::Exception(error);
            std::exit(1);
        }
    };
    EXPECT_EXIT(openWithoutDriver(), testing::ExitedWithCode(1), "OpenGL ES 3.0");
}

}  // namespace
}  // namespace ironwake
