/*
 * Posts input events and checks what each frame reports of them. Events wait in a queue until
 * BeginFrame takes as many as one frame can show, so the phases of a quick tap are spread over
 * several frames instead of being lost. The queries then describe that frame until the next
 * BeginFrame.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "base/globals.h"

namespace ironwake {
namespace {

TEST(Input, TapsQuickerThanAFrameAreAllSeenToBeginAndEnd) {
    GlobalScope globals;
    for (const Vec2& point : {Vec2(10, 10), Vec2(50, 50)}) {
        Input::Post(InputEvent::Press{point});
        Input::Post(InputEvent::Release{point});
    }

    // Two taps make four events, and each gets a frame to itself because a finger shows one phase
    // at a time.
    const std::pair<TouchPhase, float> frames[] = {
        {TouchPhase::Began, 10}, {TouchPhase::Ended, 10}, {TouchPhase::Began, 50}, {TouchPhase::Ended, 50}};
    for (auto [phase, x] : frames) {
        Input::BeginFrame();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::Touches()[0].Phase, phase);
        EXPECT_EQ(Input::MousePosition().x, x);
    }
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, MovesAddUpWithinAFrameAndEachFingerKeepsItsOwn) {
    GlobalScope globals;
    Input::Post(InputEvent::Press{{0, 0}});
    Input::Post(InputEvent::Press{{100, 0}, 7});
    Input::Post(InputEvent::Move{{104, 0}, 7});
    Input::Post(InputEvent::Move{{110, 5}, 7});
    Input::BeginFrame();
    // The first frame takes the presses and the second the moves, whose steps of (4, 0) and (6, 5)
    // add up to (10, 5). The mouse stays with the first finger.
    Input::BeginFrame();

    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[1].DeltaPosition, Vec2(10, 5));
    EXPECT_EQ(Input::MousePosition(), Vec2(0, 0));
}

TEST(Input, EachKeyPressGetsAFrameOfItsOwn) {
    GlobalScope globals;
    Input::Post(InputEvent::KeyDown{Key::Escape});
    Input::Post(InputEvent::KeyDown{Key::Escape});
    // No release comes between the two presses, yet each is reported once.
    for (const bool isDown : {true, true, false}) {
        Input::BeginFrame();
        EXPECT_EQ(Input::GetKeyDown(Key::Escape), isDown);
    }
}

}  // namespace
}  // namespace ironwake
