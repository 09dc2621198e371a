/*
 * Feeds taps, drags, wheel turns and typing to controls built from JSON, and checks which of them
 * react. A test shows a screen, hooks a listener to a control, sends input events and compares the
 * count or the text. Positions are in the pixels of a 1920 by 1080 screen, with y growing upwards,
 * and sizes in the JSON are chosen so that a given point falls just inside or outside something.
 * What lies in front, is masked or is disabled decides where an event goes.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/time.h"
#include "support/canvas_test.h"

namespace ironwake {
namespace {

// The centre of the screen, where a control with no anchor of its own is placed.
const Vec2 kMiddle{960, 540};

class Controls : public CanvasTest {
protected:
    void CountClicksOn(std::string_view name) {
        Get<Button>(name).OnClick.Add([this] { ++Clicks; });
    }

    // A view 400 high in the middle of the screen, onto 1000 of content that is one button.
    void ShowList() {
        // Game time stands still, so gliding has to run on real time.
        Time::SetScale(0);
        Show(R"("View": {"RectTransform": {"size": 400}, "ScrollView": {}, "children": {
            "Content": {"RectTransform": {"anchor": "top", "size": [0, 1000]}, "children": {"Row": {"Button": {}}}}}})");
        CountClicksOn("Row");
    }

    // 0 at the top of the list and 600 at its end: 1000 of content less the 400 in view.
    float Scrolled() { return Get<RectTransform>("Content").AnchoredPosition().y; }

    int Clicks = 0;
};

TEST_F(Controls, WhatLiesOverAButtonDecidesWhetherItIsClicked) {
    // The number is the clicks that get through to the button behind. The mask is 50 wide at the
    // left edge, so its huge image does not count in the middle. With an offset of 45 both ways,
    // the middle is inside the hole's rectangle but about 64 from its centre, beyond a round
    // hole's radius of 50, so the click is stopped.
    const std::pair<std::string, int> covers[] = {
        {R"({"Image": {}})", 0},
        {R"({"Image": {"raycastTarget": false}})", 1},
        {R"({"Label": {"text": "over"}})", 1},
        {R"({"Image": {}, "active": false})", 1},
        {R"({"CanvasGroup": {"blocksRaycasts": false}, "children": {"Inner": {"Image": {}}}})", 1},
        {R"({"RectTransform": {"anchor": "left", "size": 50}, "RectMask": {},
             "children": {"Inner": {"RectTransform": {"size": 5000}, "Image": {}}}})",
         1},
        {R"({"Cutout": {"hole": "Hole"}, "children": {"Hole": {"RectTransform": {"size": 100}}}})", 1},
        {R"({"Cutout": {"hole": "Hole"}, "children": {"Hole": {"RectTransform": {"size": 100, "offset": 45}}}})", 0},
        {R"({"Canvas": {"sortOrder": -1}, "Image": {}})", 1},
        {R"({"Canvas": {"sortOrder": 1, "enabled": false}, "Image": {}})", 1}};
    for (const auto& [cover, clicks] : covers) {
        // The button's own Icon lies over it too, yet a tap on a child still clicks the button.
        Show(R"("Ok": {"Button": {}, "children": {"Icon": {"Image": {}}}}, "Cover": )" + cover);
        CountClicksOn("Ok");
        Tap(kMiddle);
        // Reads the count and resets it for the next cover.
        EXPECT_EQ(std::exchange(Clicks, 0), clicks) << cover;
        // Removed at once, or this screen would still be there to catch the next tap.
        Root->DestroyImmediate();
    }
}

TEST_F(Controls, NoClickWhenDisabledLeftOrCancelled) {
    Show(R"("Group": {"CanvasGroup": {"interactable": false},
                      "children": {"Ok": {"RectTransform": {"size": 100}, "Button": {}}}})");
    CountClicksOn("Ok");
    Tap(kMiddle);
    Get<CanvasGroup>("Group").Interactable = true;

    Send(InputEvent::Press{kMiddle});
    // The button reaches 50 from its centre, so 80 is outside and the click is lost; the 30 used
    // further down is still inside.
    Send(InputEvent::Release{kMiddle + 80.0f});
    Send(InputEvent::Press{kMiddle});
    Send(InputEvent::CancelTouches{});
    // The release comes after the touch was cancelled, so there is no press left for it to
    // complete.
    Send(InputEvent::Release{kMiddle});
    Get<Button>("Ok").Interactable = false;
    Tap(kMiddle);
    EXPECT_EQ(Clicks, 0);

    Get<Button>("Ok").Interactable = true;
    Send(InputEvent::Press{kMiddle});
    Send(InputEvent::Release{kMiddle + 30.0f});
    EXPECT_EQ(Clicks, 1);
}

TEST_F(Controls, EveryListenerHearsTheClickThatDestroysTheButton) {
    Show(R"("Ok": {"Button": {}})");
    Button& button = Get<Button>("Ok");
    // The first listener empties the list and destroys the button in the middle of the call. The
    // second must still be called, so the call cannot lean on either of them.
    button.OnClick.Add([&] {
        button.OnClick.Clear();
        Root->DestroyImmediate();
    });
    CountClicksOn("Ok");
    Tap(kMiddle);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(Controls, ADragScrollsInsteadOfClickingAndGlidesOnToTheEnd) {
    ShowList();
    Send(InputEvent::Press{kMiddle});
    // A move of 5 is too small for a drag and remains a click.
    Send(InputEvent::Release{kMiddle + Vec2(0, 5)});
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Scrolled(), 0);

    Send(InputEvent::Press{kMiddle});
    for (const float y : {90.0f, 180.0f}) Send(InputEvent::Move{kMiddle + Vec2(0, y)});
    EXPECT_EQ(Scrolled(), 180);
    Send(InputEvent::Release{kMiddle + Vec2(0, 190)});
    RunFrames(2);
    // The release was at 190, so anything past 220 comes from gliding on.
    EXPECT_GT(Scrolled(), 220);
    EXPECT_EQ(Clicks, 1);

    Send(InputEvent::Wheel{{0, -20}});
    // A turn far too large for the list stops at its end.
    EXPECT_EQ(Scrolled(), 600);
}

TEST_F(Controls, ContentThatShrinksComesBackAndADisabledViewStillClips) {
    ShowList();
    Get<RectTransform>("Content").SetAnchoredPosition({0, 600});
    // With 500 of content in a view of 400, the furthest scroll is 100, and the next frame brings
    // it back there.
    Get<RectTransform>("Content").SetHeight(500);
    RunFrames(1);
    EXPECT_EQ(Scrolled(), 100);

    Get<ScrollView>("View").SetEnabled(false);
    // The content is scrolled up by 100 and reaches 300 above the middle, so this point is over
    // the row but outside the view, which ends at 200.
    Tap(kMiddle + Vec2(0, 250));
    Send(InputEvent::Move{kMiddle});
    // This would scroll back towards the top if the disabled view still listened.
    Send(InputEvent::Wheel{{0, 1}});
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(Scrolled(), 100);
}

TEST_F(Controls, AGroupKeepsOneToggleOn) {
    Show(R"("Tabs": {"ToggleGroup": {}, "children": {
        "Left": {"RectTransform": {"area": [0, 0, 0.5, 1]}, "Toggle": {"group": "..", "isOn": true, "checkmark": "Mark"},
                 "children": {"Mark": {}}},
        "Right": {"RectTransform": {"area": [0.5, 0, 0.5, 1]}, "Toggle": {"group": ".."}}}})");
    std::string changes;
    Get<Toggle>("Left").OnValueChanged.Add([&](bool isOn) { changes += isOn ? "L" : "l"; });
    Get<Toggle>("Right").OnValueChanged.Add([&](bool isOn) { changes += isOn ? "R" : "r"; });

    // Left is already on, so the first tap changes nothing. The second turns Left off before Right
    // on, and the third cannot turn off the one toggle that is on.
    for (const float x : {100.0f, 1800.0f, 1800.0f}) Tap({x, 500});
    EXPECT_EQ(changes, "lR");
    EXPECT_FALSE(Root->FindDescendant("Mark")->IsActiveSelf());
}

TEST_F(Controls, AFieldTakesTypingOnlyBetweenAClickOnItAndOneElsewhere) {
    Show(R"("Field": {"RectTransform": {"size": [400, 80]}, "InputField": {}, "Label": {}})");
    Send(InputEvent::Text{"early"});
    Tap(kMiddle);
    // Posted without a frame between them, so the order within one frame counts. Backspace takes
    // away the whole two-byte letter, which leaves "<b>1" for the 2 to follow.
    Input::Post(InputEvent::Text{"<b>1я"});
    Input::Post(InputEvent::KeyDown{Key::Backspace});
    Input::Post(InputEvent::Text{"2"});
    RunFrames(2);
    Tap({10, 10});
    Send(InputEvent::Text{"late"});

    EXPECT_EQ(Get<InputField>("Field").Text(), "<b>12");
    // What was typed is shown as it stands, not read as a bold tag.
    EXPECT_EQ(Get<Label>("Field").PlainText(), "<b>12");
}

}  // namespace
}  // namespace ironwake
