/*
 * Builds small scenes from JSON with Show, runs them for a few frames and checks what the
 * library's components leave on sprites, pictures, boxes, labels and cameras. Objects are reached
 * by the names they have in the JSON. Some results are read straight after a call and others after
 * RunFrames, so moving a frame changes what a test proves.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/drawing/sprite.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/render/cameras/blur_effect.h"
#include "engine/render/cameras/camera.h"
#include "support/canvas_test.h"
#include "ui/library/followers.h"
#include "ui/library/pop_up_background_anim.h"
#include "ui/library/sprites_database.h"
#include "ui/library/texture_loaders.h"

namespace ironwake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using LibraryComponents = CanvasTest;

TEST_F(LibraryComponents, SpritesAreFoundInAtlasesThenLooseInAnyCase) {
    Show(R"("Icons": {"SpritesDatabase": {
        "defaultSprite": "sprite_missing", "atlases": "Sprites/Currencies", "sprites": "Chest_gold"}})");
    SpritesDatabase& icons = Get<SpritesDatabase>("Icons");
    // A loose sprite matches in whatever case, so CHEST_GOLD finds Chest_gold. An atlas sprite
    // needs its exact name: Coin_soft misses coin_soft, falls back to the default sprite and logs
    // the one error expected below.
    const std::pair<const char*, const char*> cases[] = {{"coin_soft", "coin_soft"},
                                                         {"Chest_gold", "Chest_gold"},
                                                         {"CHEST_GOLD", "Chest_gold"},
                                                         {"Coin_soft", "sprite_missing"}};
    for (auto [name, found] : cases) EXPECT_EQ(icons.GetSprite(name)->Name(), found) << name;
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't find sprite with name: 'Coin_soft'"));
}

TEST_F(LibraryComponents, PicturesArriveLaterUnlessPreloaded) {
    // Both pictures start inactive so that the test decides when loading begins. The preloader
    // lists star after a name that fails to load, which shows that one failure does not stop the
    // rest.
    Show(R"("Late": {"active": false, "RawImage": {}, "RawImageLoader": {"assetName": "Textures/Particles/glow"}},
            "Ready": {"active": false, "RawImage": {}, "RawImageLoader": {"assetName": "Textures/Particles/star"}},
            "Cache": {"TexturePreloader": {"assetNames": ["Textures/Atlantis", "Textures/Particles/star"]}})");
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Textures/Atlantis")));

    int loads = 0;
    Get<RawImageLoader>("Late").OnImageLoaded.Add([&] { ++loads; });
    for (const char* name : {"Late", "Ready"}) Root->Find(name)->SetActive(true);
    // No frame has run since the activation, so this texture must have come from the preloader.
    EXPECT_TRUE(Get<RawImage>("Ready").GetTexture());
    EXPECT_EQ(Get<RawImage>("Late").GetColor(), kBlack);

    RunFrames(2);
    // Asking again for a picture already in place must not raise OnImageLoaded a second time.
    Get<RawImageLoader>("Late").LoadTexture();
    RunFrames(2);
    EXPECT_EQ(Get<RawImage>("Late").GetColor(), kWhite);
    EXPECT_EQ(loads, 1);
}

TEST_F(LibraryComponents, FollowersKeepToTheirTargets) {
    Show(R"("Left": {"RectTransform": {"size": 100, "offset": [-300, 0]}},
            "Right": {"RectTransform": {"size": 60, "offset": [300, 50]}},
            "Pin": {"RectTransform": {"size": 60}, "Anchor2d": {"target": "Right"}},
            "Items": {"SlotItemAligner": {"slots": ["Left", "Right"], "setSize": true}, "children": {
                "First": {"RectTransform": {"size": 10}}, "Second": {}, "Third": {"RectTransform": {"size": 10}}}})");
    RunFrames(1);
    EXPECT_EQ(Box("Pin"), Box("Right"));
    EXPECT_EQ(Box("First"), Box("Left"));
    EXPECT_EQ(Box("Second"), Box("Right"));
    // Two slots serve three items, so Third keeps its own size in the middle of the window: 960 -
    // 10 / 2 = 955 and 540 - 10 / 2 = 535.
    EXPECT_THAT(Box("Third"), ElementsAre(955, 535, 10, 10));

    Get<SlotItemAligner>("Items").OverrideSlots({Root->Find("Right")});
    EXPECT_EQ(Box("First"), Box("Right"));
    // An empty override brings back the slots from the JSON, and the items move without waiting
    // for a frame.
    Get<SlotItemAligner>("Items").OverrideSlots({});
    EXPECT_EQ(Box("First"), Box("Left"));
}

TEST_F(LibraryComponents, ATextIsDrawnElsewhereForAsLongAsItLives) {
    Show(R"("Card": {"RectTransform": {"size": [200, 80], "offset": [100, 100]}, "children": {
                "Name": {"Label": {}, "TextClone": {"text": ".", "textCanvasCustomTag": "Top"}}}},
            "Top": {"Tag": {"tags": "Top"}})");
    Get<Label>("Name").SetText("Vanguard");
    RunFrames(1);
    const Ref<Label> copy = Root->Find("Top")->GetComponentInChildren<Label>();
    EXPECT_EQ(copy->Text(), "Vanguard");
    EXPECT_EQ(Box(copy->Object().Name), Box("Name"));
    EXPECT_FALSE(Get<Label>("Name").IsEnabled());

    // The copy hangs under Top, outside Card, so it does not follow Card through the hierarchy and
    // has to be switched off and destroyed separately.
    Root->Find("Card")->SetActive(false);
    EXPECT_FALSE(copy->Object().IsActiveSelf());
    Root->Find("Card")->Destroy();
    RunFrames(2);
    EXPECT_FALSE(copy);
}

TEST_F(LibraryComponents, ABlurringBackgroundDrivesItsCamera) {
    Show(R"("Veil": {"active": false, "PopUpBackgroundAnim": {}})");
    const Ref<Camera> camera = Root->GetComponent<Canvas>()->WorldCamera = Spawn<Camera>();
    PopUpBackgroundAnim& veil = Get<PopUpBackgroundAnim>("Veil");
    veil.Object().SetActive(true);
    RunFrames(1);
    const Ref<BlurEffect> blur = camera->GetComponent<BlurEffect>();
    EXPECT_FALSE(blur->IsEnabled());

    veil.SetActive(true);
    EXPECT_TRUE(blur->IsEnabled());
    // Blur grows with alpha in whole steps: 0.25 gives size 2 in one iteration, 0.75 gives size 3
    // in two.
    for (auto [alpha, size, iterations] : {std::tuple(0.25f, 2, 1), std::tuple(0.75f, 3, 2)}) {
        veil.SetCurrentAlpha(alpha);
        EXPECT_EQ(blur->BlurSize, size);
        EXPECT_EQ(blur->BlurIterations, iterations);
    }
}

}  // namespace
}  // namespace ironwake
