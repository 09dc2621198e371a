/*
 * Plays clips and animators written as JSON on a small canvas, runs the game for a set time and
 * reads the animated values back. Tracks name a component's field or a child's pose, and events
 * call an action that a component has registered. The expected numbers follow from the key times,
 * so changing a clip means working them out again.
 */
#include "engine/animation/animation.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/time.h"
#include "support/canvas_test.h"

namespace ironwake {
namespace {

class ShipsBell final : public Component {
public:
    // The name given here is the one that a clip's "call" looks up.
    static void Actions(auto&& action) { action("Ring", &ShipsBell::Ring); }
    void Ring() { ++Rings; }

    int Rings = 0;
};
REGISTER_COMPONENT(ShipsBell);

using Animating = CanvasTest;

TEST_F(Animating, AClipMovesPosesAndFieldsWhileTheGameStandsStillAndEndsOnItsLastKeys) {
    // With game time stopped, the clip moves just because it asks for unscaledTime.
    Time::SetScale(0);
    Show(
        R"("Box": {"CanvasGroup": {}, "children": {"Frame": {}}, "Animation": {"unscaledTime": true, "clip": {"tracks": {
        "CanvasGroup.alpha": [[0, 0], [1, 1]],
        "Frame:scale": [[0.6, 2], [0.9, 1, "OutBack"]]}}}})");
    RunFor(0.5);
    // The tolerance is a little more than one frame of 1/30 second.
    EXPECT_NEAR(Get<CanvasGroup>("Box").Alpha, 0.5f, 0.04f);
    // The first scale key is at 0.6, so until then its value of 2 holds.
    EXPECT_EQ(Root->Find("Box/Frame")->LocalScale(), Vec3(2));

    RunFor(0.6);
    EXPECT_FALSE(Get<Animation>("Box").IsPlaying());
    EXPECT_EQ(Get<CanvasGroup>("Box").Alpha, 1);
    EXPECT_EQ(Root->Find("Box/Frame")->LocalScale(), Vec3(1));
}

TEST_F(Animating, EventsAtBothEndsComeOnceInEveryLoop) {
    Show(
        R"("Bell": {"Animation": {"clip": {"loop": true, "events": [{"time": 0, "call": "Ring"}, {"time": 1, "call": "Ring"}]}},
                     "ShipsBell": {}})");
    RunFor(2.5);
    // The start event rings at 0, 1 and 2 seconds and the end event at 1 and 2, which makes 5.
    EXPECT_EQ(Get<ShipsBell>("Bell").Rings, 5);
}

TEST_F(Animating, AnAnimatorPlaysAClipForEachChangeAndStartsAfreshWhenReused) {
    Show(R"("Marker": {"CanvasGroup": {}, "Animator": {"parameters": {"Visible": {
        "on": {"tracks": {"CanvasGroup.alpha": [[0, 0.5], [0.2, 1]]}},
        "off": {"tracks": {"CanvasGroup.alpha": [[0, 1], [0.4, 0]]}}}}}})");
    Animator& animator = Get<Animator>("Marker");
    animator.SetBool("Visible", true);
    RunFor(0.3);
    // Setting the same value again must not restart the clip, or alpha would be back at 0.5.
    animator.SetBool("Visible", true);
    EXPECT_EQ(Get<CanvasGroup>("Marker").Alpha, 1);

    // Switching the object off and on forgets the state, so the next SetBool plays "on" from its
    // first key, at once and without a frame.
    animator.Object().SetActive(false);
    animator.Object().SetActive(true);
    animator.SetBool("Visible", true);
    EXPECT_EQ(Get<CanvasGroup>("Marker").Alpha, 0.5f);

    animator.SetBool("Visible", false);
    EXPECT_EQ(animator.CurrentStateLength(), 0.4f);
    RunFor(0.5);
    EXPECT_EQ(Get<CanvasGroup>("Marker").Alpha, 0);
}

TEST_F(Animating, ATrackThatNamesNothingIsOneError) {
    Show(R"("Box": {"Animation": {"clip": {"tracks": {"Mast:scale": [[0, 0], [1, 1]]}}}})");
    RunFrames(3);
    // Three frames ran, yet the missing child is reported once.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Mast:scale")));
}

}  // namespace
}  // namespace ironwake
