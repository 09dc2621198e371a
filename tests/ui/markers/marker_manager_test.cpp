/*
 * Checks how the marker manager polls providers and lends them widgets, and then two marker pieces
 * by themselves, the edge arrow and the fleet pip. A provider says whether it wants to be seen,
 * and the manager finds it a widget from a template named after the widget's class. A widget that
 * is no longer needed hides first and can be lent again once its animation is over. The tests read
 * this from a string with one letter for each widget, in the order of the children.
 */
#include "ui/markers/marker_manager.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/image.h"
#include "support/canvas_test.h"
#include "ui/markers/edge_arrow.h"
#include "ui/markers/marker_widget.h"
#include "ui/markers/ship_status_marker.h"

namespace ironwake {

class BuoyMarkerWidget : public MarkerWidgetOf<MarkerData> {
    void HandleData(const MarkerData&) override {}
};
REGISTER_COMPONENT(BuoyMarkerWidget);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Has no template under its name, so its providers can be polled but not drawn.
class UndrawnMarkerWidget final : public BuoyMarkerWidget {};

template <class Widget>
struct SwitchedProvider final : MarkerProviderOf<Widget, MarkerData> {
    // Counting here, in a const method, is why Polls is mutable.
    bool GetVisibility() const override {
        ++Polls;
        return IsWanted;
    }

    bool IsWanted = true;
    mutable int Polls = 0;
};

class MarkerManagerTest : public CanvasTest {
protected:
    MarkerManagerTest() {
        // The hiding animation shrinks the widget over half a second, and this is the time during
        // which it cannot be lent.
        Assets.Write("Prefabs/Markers/BuoyMarkerWidget.json", R"({
            "BuoyMarkerWidget": {},
            "Animator": {"parameters": {"Visible": {"off": {"tracks": {"scale": [[0, 1], [0.5, 0]]}}}}}})");
        Show(R"("Markers": {"MarkerManager": {}})");
    }

    template <class Widget = BuoyMarkerWidget>
    static Ref<SwitchedProvider<Widget>> AddProvider() {
        return SceneObject::Create("Buoy")->AddComponent<SwitchedProvider<Widget>>();
    }

    // A letter for each widget: shown, hiding or free.
    std::string Widgets() {
        std::string states;
        // Free widgets are inactive, so they would drop out of the string without Include.
        for (const auto& widget : Root->GetComponentsInChildren<MarkerWidget>(Inactive::Include)) {
            states += widget->Visible() ? 's' : widget->Object().IsActiveSelf() ? 'h' : 'f';
        }
        return states;
    }
};

TEST_F(MarkerManagerTest, PollsFiftyProvidersAFrame) {
    std::vector<Ref<SwitchedProvider<BuoyMarkerWidget>>> providers;
    for (int i = 0; i < 120; ++i) providers.emplace_back(AddProvider())->IsWanted = false;

    std::vector<int> pollsByFrame(5);
    for (int& polls : pollsByFrame) {
        RunFrames(1);
        for (const auto& provider : providers) polls += std::exchange(provider->Polls, 0);
    }
    // One round takes 1 + 50 + 50 + 19 = 120 polls. It stops at the end of the list instead of
    // filling the frame up to fifty, and the next round opens with a single poll again.
    EXPECT_THAT(pollsByFrame, ElementsAre(1, 50, 50, 19, 1));
}

TEST_F(MarkerManagerTest, LendsAWidgetAgainOnlyOnceItHasFaded) {
    const auto first = AddProvider();
    RunFrames(2);
    EXPECT_EQ(Widgets(), "s");

    first->SetEnabled(false);
    // Off and on within one frame: the old widget has begun to hide and may not be called back, so
    // a second one is made.
    first->SetEnabled(true);
    RunFrames(2);
    EXPECT_EQ(Widgets(), "hs");
    RunFrames(20);
    EXPECT_EQ(Widgets(), "fs");

    AddProvider();
    RunFrames(4);
    first->Object().DestroyImmediate();
    RunFrames(1);
    // The new provider took the free first widget, or there would be a third letter. The destroyed
    // provider's widget still hides in its own time.
    EXPECT_EQ(Widgets(), "sh");

    Get<MarkerManager>("Markers").ResetWidgets();
    EXPECT_EQ(Widgets(), "s");
}

TEST_F(MarkerManagerTest, AKindWithoutATemplateHindersNoOther) {
    const auto undrawn = AddProvider<UndrawnMarkerWidget>();
    AddProvider();
    RunFrames(4);
    EXPECT_TRUE(undrawn->Visible());
    EXPECT_EQ(Widgets(), "s");
    // The failure is reported once, although four frames have run.
    EXPECT_THAT(Logged.Warnings, ElementsAre(HasSubstr("Cant load marker: Prefabs/Markers/UndrawnMarkerWidget")));
}

using MarkerPiecesTest = CanvasTest;

TEST_F(MarkerPiecesTest, TheEdgeArrowStandsAtTheSideThatTheMarkerLeftBy) {
    Show(R"("Arrow": {"RectTransform": {"size": 2}, "EdgeArrow": {}})");
    EdgeArrow& arrow = Get<EdgeArrow>("Arrow");
    arrow.Forget();

    // The steps build on each other. The arrow appears more than 50 beyond a side, at -51 or 1971,
    // and stands 15 inside it. Far out, as at -1600, the height is no longer followed and the last
    // one, 400, is kept. The first step has none to keep, so it gets the middle, 540. Leaving by
    // the top brings no arrow.
    const std::pair<Vec2, std::optional<Vec2>> steps[] = {
        {{9000, 20}, Vec2(1905, 540)}, {{-50, 300}, std::nullopt},    {{-51, 300}, Vec2(15, 300)},
        {{-1499, 400}, Vec2(15, 400)}, {{-1600, 900}, Vec2(15, 400)}, {{900, 5000}, std::nullopt},
        {{1970, 600}, std::nullopt},   {{1971, 600}, Vec2(1905, 600)}};
    for (const auto& [marker, place] : steps) {
        SCOPED_TRACE(marker.x);
        arrow.Follow(marker);
        RunFrames(1);
        ASSERT_EQ(arrow.Object().IsActiveSelf(), place.has_value());
        if (!place) continue;
        EXPECT_LT(Distance(arrow.Object().Position(), Vec3(*place, 0)), 0.01f);
        EXPECT_NEAR(arrow.Object().Right().x, Sign(marker.x), 0.001f);
    }
}

TEST_F(MarkerPiecesTest, AFleetPipFadesBeforeItClosesAndOpensBeforeItShows) {
    Show(R"("Pip": {"RectTransform": {"size": 22}, "Image": {},
                    "ShipStatusMarker": {"image": ".", "deadColor": "#808080", "enemyColor": "#FF0000"}})");
    ShipStatusMarker& pip = Get<ShipStatusMarker>("Pip");
    // The pip is moved by these calls alone, without frames, and is read as its width and its
    // alpha.
    const auto looksAfter = [&](int frames) {
        for (int i = 0; i < frames; ++i) pip.UpdateAnimate(0.3f, 0.3f, 0.3f);
        return std::pair(Box("Pip")[2], Get<Image>("Pip").GetColor().A);
    };

    pip.SetData({}, true);
    EXPECT_EQ(looksAfter(15), std::pair(22, 1.0f));
    pip.StartAnimMinimize();
    // The fade comes first at full width, then the width goes to 0, and the pip may be destroyed
    // once both are done. Opening runs the other way round.
    EXPECT_EQ(looksAfter(11), std::pair(22, 0.0f));
    EXPECT_FALSE(pip.ToDestroy);
    EXPECT_EQ(looksAfter(15), std::pair(0, 0.0f));
    EXPECT_TRUE(pip.ToDestroy);

    pip.StartAnimMaximize();
    EXPECT_EQ(looksAfter(20), std::pair(22, 0.0f));
    EXPECT_EQ(looksAfter(15), std::pair(22, 1.0f));
}

}  // namespace
}  // namespace ironwake
