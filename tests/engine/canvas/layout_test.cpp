/*
 * Lays out small widget trees written as JSON and checks where each box ends up, as left, bottom,
 * width and height in window pixels. A case shows its tree, may then change the window, a widget
 * or the hierarchy, and reads the boxes again. Where no window size is set, the canvas measures
 * 1920 by 1080 with y pointing up, so pixels and canvas units agree.
 */
#include "engine/canvas/graphics/label.h"
#include "support/canvas_test.h"
#include "support/vector_matchers.h"

namespace ironwake {
namespace {

using testing::ElementsAre;
using Layout = CanvasTest;

TEST_F(Layout, AnAxisWithoutASizeFillsAndOneWithASizeSitsAtTheAnchor) {
    // An axis with no size, or size 0, fills its area less the margins: 1920 - 2 * 20 = 1880 in
    // the third case. A centre pivot puts the middle of the box on the anchor, so the one of size
    // 40 starts at 1920 - 20 = 1900. A maximum size caps a filling axis and centres it: (1080 -
    // 80) / 2 = 500.
    const std::pair<std::string, std::array<int, 4>> cases[] = {
        {R"({})", {0, 0, 1920, 1080}},
        {R"({"size": [200, 100]})", {860, 490, 200, 100}},
        {R"({"anchor": "top", "size": [0, 120], "margins": [20, 0]})", {20, 960, 1880, 120}},
        {R"({"margins": {"top": 120}})", {0, 0, 1920, 960}},
        {R"({"anchor": "bottom-right", "size": 100, "margins": 24, "offset": [0, 6]})", {1796, 30, 100, 100}},
        {R"({"anchor": "top-right", "pivot": "center", "size": 40})", {1900, 1060, 40, 40}},
        {R"({"area": [0.5, 0, 0.25, 1], "maxSize": [0, 80]})", {960, 500, 480, 80}}};
    for (const auto& [fields, box] : cases) {
        Show(R"("Plain": {"children": {"Box": {"RectTransform": )" + fields + "}}}");
        EXPECT_EQ(Box("Box"), box) << fields;
    }
}

TEST_F(Layout, TheCanvasFollowsTheWindowsHeightUntilThatIsTooNarrow) {
    Show(R"("Corner": {"RectTransform": {"anchor": "top-right", "size": 108}})");
    Global<Window>().InitialSize = {1680, 720};
    RunFrames(1);
    // The scale is 720 / 1080, so 108 units become 72 pixels.
    EXPECT_THAT(Box("Corner"), ElementsAre(1608, 648, 72, 72));

    Global<Window>().InitialSize = {720, 1280};
    RunFrames(1);
    // Height alone would give a scale above 1. The width holds it at 0.5, which keeps the canvas
    // 1440 units wide.
    EXPECT_THAT(Box("Corner"), ElementsAre(666, 1226, 54, 54));
}

TEST_F(Layout, TheAnchoredPositionFollowsAPositionSetInPixels) {
    Global<Window>().InitialSize = {960, 540};
    Show(R"("Hint": {"RectTransform": {"anchor": "bottom-left", "size": 100, "offset": [5, 5]}})");
    RectTransform& hint = Get<RectTransform>("Hint");

    hint.Object().SetPosition({100, 50, 0});
    RunFrames(2);
    // At half scale a pixel counts as two units.
    EXPECT_EQ(hint.AnchoredPosition(), Vec2(200, 100));

    // The later call wins, although no frame runs between the two.
    hint.Object().SetPosition({300, 300, 0});
    hint.SetAnchoredPosition({20, 40});
    EXPECT_TRUE(IsNear(hint.Object().Position(), Vec3(10, 20, 0)));
}

TEST_F(Layout, ACopyOrAMovedWidgetKeepsItsAnchorInAParentOfAnotherSize) {
    Show(R"("Badge": {"RectTransform": {"anchor": "top-left", "size": 50, "margins": 10}},
            "Small": {"RectTransform": {"anchor": "bottom-left", "size": 200}})");
    const Ref<SceneObject> badge = Root->Find("Badge");
    Instantiate(badge, Root->Find("Small"))->Name = "Copy";
    badge->SetParent(Root->Find("Small"), Keep::LocalPose);

    // The top-left anchor now refers to the parent of 200 units: 200 - 10 - 50 = 140.
    EXPECT_THAT(Box("Copy"), ElementsAre(10, 140, 50, 50));
    EXPECT_EQ(Box("Badge"), Box("Copy"));
}

TEST_F(Layout, ARowSharesSpareRoomByFlexAndClosesGaps) {
    Show(R"("Row": {"RectTransform": {"anchor": "bottom-left", "size": [540, 100]},
                    "HorizontalLayout": {"padding": 10, "spacing": 10}, "children": {
        "Icon": {"RectTransform": {"size": [100, 40]}},
        "One": {"RectTransform": {"flex": 1}},
        "Badge": {"RectTransform": {"size": 10, "ignoreLayout": true}},
        "Three": {"RectTransform": {"flex": 3}}}})");
    EXPECT_THAT(Box("Icon"), ElementsAre(10, 30, 100, 40));
    // Padding, two gaps and the icon leave 540 - 20 - 20 - 100 = 400, shared 1 to 3 as 100 and
    // 300.
    EXPECT_THAT(Box("One"), ElementsAre(120, 10, 100, 80));
    EXPECT_THAT(Box("Three"), ElementsAre(230, 10, 300, 80));
    // Left out of the row, it is centred in the parent and takes neither room nor a gap.
    EXPECT_THAT(Box("Badge"), ElementsAre(265, 45, 10, 10));

    Root->FindDescendant("One")->SetActive(false);
    Root->FindDescendant("Three")->SetAsFirstSibling();
    // With one gap left, the only flexible child gets 520 - 100 - 10 = 410.
    EXPECT_THAT(Box("Three"), ElementsAre(10, 10, 410, 80));
}

TEST_F(Layout, AFittedColumnGrowsWithItsWrappingText) {
    Show(R"("Dialog": {"RectTransform": {"size": [400, 0], "fit": "Height"}, "VerticalLayout": {"padding": 20},
                       "children": {"Text": {"Label": {"text": "Short", "size": 32}}, "Ok": {"RectTransform": {"size": 100}}}})");
    EXPECT_EQ(Box("Dialog")[3], 180);

    Get<Label>("Text").SetText("A sentence that is too long for one line");
    RunFrames(1);
    // The dialog stays centred as it grows: its bottom is at (1080 - 220) / 2 = 430, then come 20
    // of padding and half of the button.
    EXPECT_EQ(Root->FindDescendant("Ok")->Position().y, 500);
    EXPECT_EQ(Box("Dialog")[3], 220);
    EXPECT_EQ(Get<Label>("Text").Block().Scale, 1);
}

TEST_F(Layout, AGridHasAsManyColumnsAsFit) {
    Show(R"("Grid": {"RectTransform": {"anchor": "top-left", "size": [250, 0], "fit": "Height"},
                     "GridLayout": {"cell": [100, 50], "spacing": 10, "align": "top-left"},
                     "children": {"A": {}, "B": {}, "C": {}}})");
    // Two columns need 210 of the 250 units and three would need 320, so the third cell opens a
    // second row.
    EXPECT_THAT(Box("C"), ElementsAre(0, 970, 100, 50));
    EXPECT_EQ(Box("Grid")[3], 110);

    // Exactly 320 is enough for three columns.
    Get<RectTransform>("Grid").SetWidth(320);
    EXPECT_THAT(Box("C"), ElementsAre(220, 1030, 100, 50));
    Root->FindDescendant("A")->DestroyImmediate();
    EXPECT_EQ(Box("C")[0], 110);
}

}  // namespace
}  // namespace ironwake
