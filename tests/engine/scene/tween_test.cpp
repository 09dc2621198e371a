/*
 * Checks how position tweens advance, finish and stop. Each test starts tweens on scene objects,
 * runs the engine for some frames or seconds, then looks at positions and at which completion
 * callbacks ran. Killing a tween and destroying its object both have to silence the callback.
 */
#include "engine/scene/tween.h"

#include "engine/scene/time.h"
#include "support/engine_test.h"
#include "support/vector_matchers.h"

namespace ironwake {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, EasesInItsOwnKindOfTimeAndCompletesOnce) {
    Time::SetScale(0);
    const Ref<SceneObject> paused = SceneObject::Create("Paused"), ring = SceneObject::Create("Ring");
    ring->SetActive(false);
    int completions = 0;
    TweenLocalPosition(paused, kRight, 1);
    const Tween tween = TweenLocalPosition(ring, kRight, 1).Unscaled().OnComplete([&] { ++completions; });

    RunFor(0.5);
    // Halfway through, the default easing is already at 0.75, as a quadratic ease-out gives: 1 -
    // 0.5 * 0.5. The ring moves although it is inactive and time is stopped.
    EXPECT_TRUE(IsNear(ring->Position(), kRight * 0.75f));
    RunFor(1);
    EXPECT_EQ(ring->Position(), kRight);
    EXPECT_EQ(paused->Position(), Vec3(0));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, AKilledOrOrphanedTweenNeverCompletes) {
    const Ref<SceneObject> kept = SceneObject::Create("Kept"), doomed = SceneObject::Create("Doomed");
    // Linear easing makes the place where the kill leaves the object easy to tell: half the time,
    // half the way.
    const Tween killed = TweenLocalPosition(kept, kRight, 1).SetEase(Ease::Linear).OnComplete([] { FAIL(); });
    TweenLocalPosition(doomed, kRight, 1).OnComplete([] { FAIL(); });
    RunFor(0.5);
    killed.Kill();
    doomed->Destroy();
    RunFor(1);
    EXPECT_TRUE(IsNear(kept->Position(), kRight * 0.5f));
}

TEST_F(TweenTest, ACompletionMayStartTheNextTweenOrThrow) {
    const Ref<SceneObject> ring = SceneObject::Create("Ring");
    int turns = 0;
    std::function<void()> turn = [&] {
        ++turns;
        TweenLocalPosition(ring, kRight, 0).OnComplete(turn);
    };
    TweenLocalPosition(ring, kRight, 0).OnComplete([] { throw std::runtime_error("jammed"); });
    turn();
    RunFrames(3);
    // One direct call plus one completion in each of three frames. A tween of no length started
    // inside a completion waits for the next frame; otherwise this chain would not end.
    EXPECT_EQ(turns, 4);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("/Ring: jammed"));
}

}  // namespace
}  // namespace ironwake
