/*
 * Sends touches to small canvases that hold just the control under test, then reads back the time
 * scale, the enabled state, or the value and place of the stick. Fingers are told apart by the
 * index in each event.
 */
#include <gmock/gmock.h>

#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/time.h"
#include "support/canvas_test.h"
#include "ui/widgets/simple_joystick.h"

namespace ironwake {
namespace {

using TouchControls = CanvasTest;

TEST_F(TouchControls, TheTimeButtonCyclesFromAnySpeed) {
    Show(R"("Speed": {"Button": {}, "ChangeTimescaleBtn": {}, "children": {"Text": {"Label": {}}}})");
    // A tap picks the next higher step even from a speed between steps, such as 1.5, and wraps
    // from 8 to 0.5.
    const std::tuple<float, float, std::string> cases[] = {
        {0, 0.5f, "Time\n0.5"}, {1.5f, 2, "Time\n2"}, {4, 8, "Time\n8"}, {8, 0.5f, "Time\n0.5"}};
    for (const auto& [before, after, text] : cases) {
        Time::SetScale(before);
        Tap({100, 100});
        EXPECT_EQ(Time::Scale(), after);
        EXPECT_EQ(Get<Label>("Text").Text(), text);
    }
}

TEST_F(TouchControls, AListStandsStillUnderTwoFingers) {
    Show(R"("List": {"ScrollView": {}, "ScrollViewActivator": {}, "children": {"Rows": {}}})");
    Send(InputEvent::Press{{100, 100}, 0});
    Send(InputEvent::Press{{200, 100}, 1});
    EXPECT_FALSE(Get<ScrollView>("List").IsEnabled());
    Send(InputEvent::Release{{200, 100}, 1});
    // The list is checked again only after a frame, while the second press had to stop it at once.
    RunFrames(1);
    EXPECT_TRUE(Get<ScrollView>("List").IsEnabled());
}

TEST_F(TouchControls, TheJoystickComesToOneFingerAndReturnsWhenItLifts) {
    Show(R"("Area": {
        "SimpleJoystick": {"joystickBase": "Pad", "joystickPoint": "Knob", "rectTransform": "."},
        "children": {"Pad": {"RectTransform": {"size": 300}, "children": {"Knob": {"RectTransform": {"size": 100}}}}}})");
    SimpleJoystick& joystick = Get<SimpleJoystick>("Area");
    joystick.Init();
    Vec2 value{0};
    joystick.JoystickValueEvt.Add([&](Vec2 deflection) { value = deflection; });

    Send(InputEvent::Press{{400, 400}});
    Send(InputEvent::Move{{450, 400}});
    // The knob can travel (300 - 100) / 2 = 100, so a move of 50 gives 0.5.
    EXPECT_EQ(value, Vec2(0.5f, 0));
    // A pull of 500 is cut to 1, and the second finger's press and release must not disturb it.
    Send(InputEvent::Move{{400, 900}});
    Send(InputEvent::Press{{1000, 100}, 1});
    Send(InputEvent::Release{{1000, 100}, 1});
    EXPECT_EQ(value, Vec2(0, 1));

    Send(InputEvent::Release{{400, 900}});
    EXPECT_EQ(value, Vec2(0));
    // Centred on (960, 540) again, away from where the finger had drawn it.
    EXPECT_THAT(Box("Knob"), testing::ElementsAre(910, 490, 100, 100));
}

}  // namespace
}  // namespace ironwake
