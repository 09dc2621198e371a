/*
 * Tests small interface parts one at a time, on a canvas built from JSON snippets rather than in
 * the whole game. Most tests show a snippet, send input or change state, and read the result from
 * the scene objects. The carousel has a fixture of its own, since it needs a camera and models in
 * space. Movements and fades take time, so the tests run the clock before they look at the end
 * state.
 */
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/ui_particle.h"
#include "engine/math/rotation.h"
#include "engine/render/cameras/camera.h"
#include "shared_logic/definitions/economy_defs.h"
#include "support/gui_test.h"
#include "support/vector_matchers.h"
#include "ui/library/sprites_database.h"
#include "ui/widgets/drop_down_list.h"
#include "ui/widgets/menu_tab.h"
#include "ui/widgets/object_preview.h"
#include "ui/widgets/reward_widget.h"

namespace ironwake {
namespace {

using testing::ElementsAre;

using Widgets = GuiTest;

TEST_F(Widgets, ADropDownListReportsOneChoiceAndCloses) {
    Show(R"("Opener": {"RectTransform": {"size": 100, "offset": [0, 300]}})");
    DropDownListController list(RequireTemplate("Ui/DropDownList"), Root, {"port", "mine"});
    std::vector<std::string> chosen;
    list.OnStateChanged.Add([&](const std::string& id) { chosen.push_back(id); });

    list.OpenList(*Root->Find("Opener"));
    // Opening an open list must not add its items again: there are still 2, not 4.
    list.OpenList(*Root->Find("Opener"));
    RunFrames(1);
    EXPECT_EQ(Root->GetComponentsInChildren<CheckmarkItemView>().size(), 2);
    // Bottom plus height is the frame's upper edge: 818, which is 22 below the opener's centre at
    // 840.
    EXPECT_EQ(Box("Frame")[1] + Box("Frame")[3], 540 + 300 - 22);
    Press(Root->FindDescendant("mine"));
    EXPECT_FALSE(Root->FindDescendant("mine"));

    list.OpenList(*Root->Find("Opener"));
    EXPECT_TRUE(Root->FindDescendant("mine")->Find("Check")->IsActiveSelf());
    EXPECT_FALSE(Root->FindDescendant("port")->Find("Check")->IsActiveSelf());
    // A tap outside closes the list without a report, so "mine" remains the one choice recorded.
    Tap({10, 10});
    EXPECT_FALSE(Root->FindDescendant("Frame")->IsActiveInHierarchy());
    EXPECT_THAT(chosen, ElementsAre("mine"));
}

TEST_F(Widgets, ZoomStopsAtItsLimitsAndKeepsThePointUnderTheMouse) {
    Show(R"("Chart": {"RectTransform": {"size": 3000}, "UIRaycastTarget": {}, "UIChangeZoom": {}})");
    RectTransform& chart = Get<RectTransform>("Chart");
    const Vec2 mouse{1200, 700};
    const Vec2 pointed = chart.ScreenToLocal(mouse);
    // Wheel events carry no position, so the mouse has to be moved to its place first.
    Send(InputEvent::Move{mouse});
    for (auto [notch, limit] : {std::pair(1.0f, 1.0f), std::pair(-1.0f, 0.4f)}) {
        // Fifteen notches are more than the range needs, so the scale has to stop at 1 and then at
        // 0.4. At both ends the same point of the chart must still lie under the mouse.
        for (int i = 0; i < 15; ++i) Send(InputEvent::Wheel{{0, notch}});
        EXPECT_NEAR(chart.Object().LocalScale().x, limit, 1e-4f);
        EXPECT_LT(Distance(chart.ScreenToLocal(mouse), pointed), 0.1f);
    }

    Send(InputEvent::Press{{900, 500}, 0});
    Send(InputEvent::Press{{1000, 500}, 1});
    // The fingers go from 100 to 400 pixels apart. The 300 pixels gained add 0.05 to the scale of
    // 0.4, so zoom follows the difference and not the ratio, which would be fourfold.
    Send(InputEvent::Move{{1300, 500}, 1});
    RunFrames(2);
    EXPECT_NEAR(chart.Object().LocalScale().x, 0.45f, 1e-4f);
}

TEST_F(Widgets, ATabSpeaksThePlayersLanguageAndReportsItsId) {
    Show(R"("Tab": {"extends": "Ui/Tab", "MenuTab": {"tabId": "Hard"}})");
    std::vector<std::string> pressed;
    Get<MenuTab>("Tab").OnTabPressed.Add([&](const std::string& id) { pressed.push_back(id); });
    EXPECT_EQ(Get<Label>("Text").Text(), "Gems");

    // The language changes while the tab is inactive, so the tab must catch up when it is shown
    // again. The id it reports stays "Hard" in either language.
    Root->SetActive(false);
    Services().Require<ILocalization>().SetCurrentLocale("ru_RU");
    Root->SetActive(true);
    Press(Root->Find("Tab"));
    EXPECT_EQ(Get<Label>("Text").Text(), "Кристаллы");
    EXPECT_THAT(pressed, ElementsAre("Hard"));
}

TEST_F(Widgets, ARewardRowFillsInItsCount) {
    RegisterEngineSingleton<SpritesDatabase>(Services());
    Show(R"("Row": {"extends": "Ui/RewardRow"})");
    RewardDef reward;
    reward.ProductCount = 3;
    // The caption is a localization key, and the count is put into its text: 3 gives "3 h".
    reward.Caption = "Time/Hours";
    reward.Icon = "Chest_gold";
    Get<RewardWidget>("Row").SetReward(reward);
    EXPECT_EQ(Get<Label>("Text").Text(), "3 h");
    EXPECT_EQ(Get<Image>("Icon").GetSprite()->Name(), "Chest_gold");
}

TEST_F(Widgets, OneObjectSwitchesOthersAndAnImageFadesIn) {
    Show(R"("Same": {}, "Opposite": {},
            "Lead": {"ActiveDependent": {"target": "Same"}, "ActiveDependent#2": {"target": "Opposite", "inverse": true},
                     "Image": {}, "AlphaInterpolator": {"image": ".", "canvasRenderer": "."}})");
    // The order matters: ending with true switches the image on just before its fade is read, so
    // it is still nearly transparent, and 0.3 seconds later fully opaque.
    for (const bool isActive : {false, true}) {
        Root->Find("Lead")->SetActive(isActive);
        EXPECT_EQ(Root->Find("Same")->IsActiveSelf(), isActive);
        EXPECT_NE(Root->Find("Opposite")->IsActiveSelf(), isActive);
    }
    EXPECT_LT(Get<Image>("Lead").Fade(), 0.2f);
    RunFor(0.3);
    EXPECT_EQ(Get<Image>("Lead").Fade(), 1);
}

TEST_F(Widgets, AButtonThrowsSparksOnlyWhenPressed) {
    Assets.Write("Sparks.json", R"({"ParticleSystem": {"burst": 10}})");
    Show(R"("Buy": {"extends": "Ui/Button", "children": {"Burst": {"UiParticle": {"sprite": "sparkle"}}},
                    "ButtonWithParticle": {"button": ".", "particleTemplate": "@Sparks", "uiParticle": "Burst"}})");
    EXPECT_FALSE(Get<UiParticle>("Burst").IsPlaying());
    Press(Root->Find("Buy"));
    EXPECT_TRUE(Get<UiParticle>("Burst").IsPlaying());
}

class Carousel : public CanvasTest {
protected:
    Carousel() {
        // The window is 4:3 because the camera test depends on its shape, and it must be set
        // before the stand is instantiated.
        Global<Window>().InitialSize = {1440, 1080};
        Assets.Write("Stand.json", R"({"Camera": {"fieldOfView": 30},
            "ObjectPreview": {"camera": ".", "fitCameraToWidth": true, "modelsRoot": "Row", "closeViewModelRoot": "Near"},
            "children": {"Row": {"children": {"First": {}, "Second": {}}}, "Near": {"position": [0, 0, -3]}}})");
        Root = Instantiate(RequireTemplate("Stand"));
        Preview = Root->GetComponent<ObjectPreview>();
        // Models are numbered in the order they are added: First is 0 and Second is 1.
        for (const Ref<SceneObject>& model : Root->Find("Row")->Children()) Preview->AddModel(model);
        RunFrames(1);
    }

    SceneObject& Model(std::string_view name) { return *Root->FindDescendant(name); }

    Ref<ObjectPreview> Preview;
};

TEST_F(Carousel, LeafsThroughItsModelsAndBringsOneCloser) {
    // The view widens from 30 to 40 degrees, by a third, just as 16:9 is a third wider than this
    // 4:3 window.
    EXPECT_FLOAT_EQ(Preview->Camera->FieldOfView, 40);
    Preview->ShowNext();
    // The second call finds no further model and stays at Second. Had it wrapped around, First
    // would be in the middle instead of at -2.
    Preview->ShowNext();
    RunFor(1);
    EXPECT_TRUE(IsNear(Model("First").Position(), Vec3(-2, 0, 0)));
    EXPECT_TRUE(IsNear(Model("Second").Position(), Vec3(0)));

    Preview->ToggleZoom();
    RunFor(1);
    EXPECT_TRUE(IsNear(Model("Second").Position(), Vec3(0, 0, -3)));
    // Leafing also ends the zoom: Second leaves the near position and goes to its place in the
    // row, 2 to the right of First.
    Preview->ShowPrev();
    RunFor(1);
    EXPECT_FALSE(Preview->IsZoomed());
    EXPECT_TRUE(IsNear(Model("Second").Position(), Vec3(2, 0, 0)));
    EXPECT_THROW(Preview->ShowIndex(2), std::out_of_range);
}

TEST_F(Carousel, AFlingSlowsToAStop) {
    const PointerEvent fling{.Delta = {20, 0}};
    // The events go straight to the preview, and the last one still carries movement, so the model
    // keeps turning after it is let go.
    Preview->OnBeginDrag(fling);
    Preview->OnDrag(fling);
    Preview->OnEndDrag(fling);
    RunFor(1.5);
    const Vec3 heading = Model("First").Forward();
    EXPECT_LT(heading.x, -0.5f);
    RunFor(1);
    // Exact equality is meant: after 1.5 seconds the turning must have ended, not just become
    // slow.
    EXPECT_EQ(Model("First").Forward(), heading);
}

}  // namespace
}  // namespace ironwake
