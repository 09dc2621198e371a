/*
 * Captures frames of the canvas as bitmaps and checks pixels at telling places, along with the
 * atlas and the picture decoding behind them. Most tests build a screen, let Draw store the
 * capture in Picture, and then look up colours by an object's name. Places are fractions of the
 * object's rectangle, so the same checks hold at more than one resolution. Draw has to follow a
 * change before pixels are read, because Picture keeps the last capture. The atlas and decoding
 * tests go beneath the canvas and compare textures and bytes directly.
 */
#include "engine/canvas/drawing/atlas.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gpu/graphics_device.h"
#include "engine/render/gpu/png_file.h"
#include "support/canvas_test.h"
#include "support/color_matchers.h"

namespace ironwake {
namespace {

class CanvasDrawing : public CanvasTest {
protected:
    void Draw() { Picture = Global<FrameRenderer>().Capture(); }

    // At a place within an object's rectangle, or beyond it.
    Color ColorAt(std::string_view name, Vec2 fraction) {
        // Fractions count from the lower left corner, so {0.6, 0.95} is near the top.
        const Vec2 point = Get<RectTransform>(name).ScreenRect().PointAt(fraction);
        return Picture.At(FloorToInt(point.x), FloorToInt(point.y));
    }

    int CountPixels(std::string_view name, Color color) {
        const auto [left, bottom, width, height] = Box(name);
        int count = 0;
        // Walks the box row by row: i % width is the column and i / width the row. Alpha is left
        // out of the comparison, so only the visible colour counts.
        for (int i = 0; i < width * height; ++i) {
            count +=
                Distance(Vec3(ToVec4(Picture.At(left + i % width, bottom + i / width))), Vec3(ToVec4(color))) < 0.05f;
        }
        return count;
    }

    Bitmap Picture;
};

class GalleryDrawing : public CanvasDrawing, public testing::WithParamInterface<int> {};

TEST_P(GalleryDrawing, TellingPixelsAreRight) {
    // The parameter is the height, and the width follows at 16 to 9: 720 gives 1280 and 1080 gives
    // 1920. It is set before the gallery is built.
    Global<Window>().InitialSize = {GetParam() * 16 / 9, GetParam()};
    Resources::AddFolder(AssetsFolder() + "/../tests/assets");
    Root = Instantiate(RequireTemplate("Gallery"));
    RunFrames(2);
    Draw();
    // With IRONWAKE_SHOTS set to a folder, the picture is also saved there for looking at by eye.
    if (const char* folder = std::getenv("IRONWAKE_SHOTS"))
        Picture.SavePng(fmt::format("{}/gallery{}.png", folder, GetParam()));

    const Color backdrop = *ParseColor("#205070");
    const Color magenta{1, 0, 1};
    EXPECT_THAT(ColorAt("Panel", {0.001f, 0.001f}), LooksLike(backdrop)) << "a sliced corner is round";
    EXPECT_THAT(ColorAt("F", {0.6f, 0.95f}), LooksLike(magenta));
    // The same column that was magenta near the row's top must not be near its bottom.
    EXPECT_THAT(ColorAt("F", {0.6f, 0.05f}), testing::Not(LooksLike(magenta))) << "the list clips its last row";
    EXPECT_THAT(ColorAt("Pie", {0.45f, 0.2f}), LooksLike(Color{0, 1, 0}));
    EXPECT_THAT(ColorAt("Pie", {0.3f, 0.6f}), LooksLike(backdrop));
    // Yellow shows through the hole, and the blue cover remains at its corner.
    EXPECT_THAT(ColorAt("Hole", {0.5f, 0.5f}), LooksLike(Color{1, 1, 0}));
    EXPECT_THAT(ColorAt("Hole", {0.05f, 0.05f}), LooksLike(Color{0, 0, 1}));
    // White at half strength over the backdrop lies halfway between the two.
    EXPECT_THAT(ColorAt("Faded", {0.02f, 0.02f}), LooksLike(Lerp(backdrop, kWhite, 0.5f)));
    EXPECT_GT(CountPixels("Body", *ParseColor("#5BD67A")), 100) << "rich Latin text";
    EXPECT_GT(CountPixels("Body", *ParseColor("#FFB938")), 20) << "rich Cyrillic text";
    // At least 100 pixels of the area must differ from the backdrop, since where the sparks are is
    // not fixed.
    EXPECT_LT(CountPixels("Sparks", backdrop), Box("Sparks")[2] * Box("Sparks")[3] - 100);
    // Pictures from one atlas are drawn together, and a raw image in between splits them, so a
    // higher count means that batching broke.
    EXPECT_EQ(Global<GraphicsDevice>().Statistics.DrawCalls, 3) << "the atlas before and after the one raw image";
}

INSTANTIATE_TEST_SUITE_P(Heights, GalleryDrawing, testing::Values(720, 1080));

TEST_F(CanvasDrawing, EveryKindOfChangeShowsInTheNextFrame) {
    Show(R"("Bar": {"Image": {}, "Button": {}})");
    Image& bar = Get<Image>("Bar");
    // The steps build on one another and must stay in this order. Each gives a change and the
    // colour then expected in the middle of the screen, at x 960.
    const std::pair<std::function<void()>, Color> steps[] = {{[] {}, kWhite},
                                                             {[&] {
                                                                  // A pressed button darkens its image to 0.8, and the
                                                                  // release in the next step brings white back.
                                                                  Send(InputEvent::Press{{5, 5}});
                                                              },
                                                              {0.8f, 0.8f, 0.8f}},
                                                             {[&] {
                                                                  Send(InputEvent::Release{{5, 5}});
                                                              },
                                                              kWhite},
                                                             {[&] {
                                                                  bar.SetColor({1, 0, 0});
                                                              },
                                                              {1, 0, 0}},
                                                             {[&] { bar.SetFillAmount(0.4f); }, kBlack},
                                                             {[&] {
                                                                  // Filled to 0.4, the bar ends at 768, short of the
                                                                  // middle. Moved by 500 it runs from 500 to 1268 and
                                                                  // covers the middle again.
                                                                  bar.Frame().SetAnchoredPosition({500, 0});
                                                              },
                                                              {1, 0, 0}},
                                                             {[&] { bar.SetFade(0.5f); }, {0.5f, 0, 0}},
                                                             {[&] { bar.Object().SetActive(false); }, kBlack}};
    for (int step = 0; const auto& [change, color] : steps) {
        change();
        RunFrames(1);
        Draw();
        EXPECT_THAT(Picture.At(960, 540), LooksLike(color)) << "step " << step++;
    }
}

TEST_F(CanvasDrawing, TextSurvivesTheAtlasFillingUp) {
    Show(
        R"("Still": {"RectTransform": {"anchor": "top", "size": [0, 100]}, "Label": {"text": "Still here", "size": 60}},
            "Huge": {"RectTransform": {"margins": {"top": 100}}, "Label": {"text": "ABCDEFGH IJKLMNO PQRSTUV"}})");
    Draw();
    // Counted while there is still room, as the measure for the captures below.
    const int inked = CountPixels("Still", kWhite);
    // Eight sizes, each needing large new letters, so that the atlas runs out of room. If Still's
    // letters were lost or overwritten in the process, its count of white pixels would change.
    for (float size = 240; size < 256; size += 2) {
        Get<Label>("Huge").SetFontSize(size);
        Draw();
        EXPECT_EQ(CountPixels("Still", kWhite), inked) << size;
    }
}

TEST_F(CanvasDrawing, APictureWithATextureOfItsOwnKeepsItWhenTheAtlasIsClearedUnderIt) {
    Atlas atlas;
    const std::shared_ptr<Sprite> ship = Sprite::Named("Prefabs/Ships/ship_tempest/Preview");
    // Holding this pointer keeps the texture alive, so a new one cannot get the same address and
    // pass for it at the end.
    const std::shared_ptr<Texture> own = atlas.Place(ship, 1).Page;
    ASSERT_TRUE(own);
    EXPECT_NE(own, atlas.Place(ship, 0.5f).Page) << "a half-size copy shares the page";
    EXPECT_EQ(atlas.Place(ship, 0.5f).Page->Size(), (PixelSize{2048, 2048}));

    atlas.Clear();
    // Placing it again also marks it as used in the frame that is about to finish.
    EXPECT_EQ(atlas.Place(ship, 1).Page, own) << "still drawn in the frame of the clearing";
    atlas.FinishFrame();
    // From here a whole frame passes without the picture being placed, and that is when a clearing
    // lets go of its texture.
    atlas.Clear();
    atlas.FinishFrame();
    EXPECT_NE(atlas.Place(ship, 1).Page, own) << "no longer drawn, then read afresh";
}

TEST_F(CanvasDrawing, PicturesDecodedSideBySideAreEachTheirOwn) {
    // Opens the window, without which the decoding below would not run ahead.
    Draw();
    ASSERT_TRUE(Global<Window>().IsOpen()) << "without a window nothing is decoded ahead";
    std::vector<std::string> files;
    for (const std::string& path : Resources::List("Sprites", ".png"))
        files.push_back(*Resources::Locate(path + ".png"));
    ASSERT_GT(files.size(), 20U);
    // Every file is asked for before the first result is taken, so that many are being decoded at
    // once.
    for (const std::string& file : files) PngFile::DecodeAhead(file, PngFile::Alpha::Premultiplied);
    for (const std::string& file : files) {
        const Bitmap ahead = PngFile::Decode(file, PngFile::Alpha::Premultiplied);
        // A second decoding of the same file is the measure: bytes that got mixed up with another
        // picture's would differ.
        EXPECT_EQ(ahead.Bytes, PngFile::Decode(file, PngFile::Alpha::Premultiplied).Bytes) << file;
    }
}

TEST_F(CanvasDrawing, AMissingSpriteIsAnErrorThatNamesItAndItsObject) {
    Show(R"("Icon": {"Image": {"sprite": "no_such_icon"}})");
    // The whole text is compared, and it must be the one error: the sprite's name tells what is
    // missing, the object's path where.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("There is no sprite 'no_such_icon' for /Screen1/Icon"));
}

}  // namespace
}  // namespace ironwake
