/*
 * Drives singletons, stacks of single objects, pools, timers, time scales and routines through
 * simulated frames. The cases advance the clock themselves with RunFor, gather callbacks in local
 * lists or strings, and compare the whole sequence, so a missing, extra or misplaced call shows
 * up. Several of them destroy or deactivate objects midway, because the registrations must follow
 * the life of their objects.
 */
#include "engine/assets/component_type.h"
#include "engine/scene/time.h"
#include "foundation/core/di/container.h"
#include "foundation/runtime/engine_events_provider.h"
#include "foundation/runtime/routine_util.h"
#include "foundation/runtime/scene_object_pool.h"
#include "foundation/runtime/single_object.h"
#include "foundation/runtime/singleton_behaviour.h"
#include "foundation/runtime/time_switcher.h"
#include "foundation/runtime/timer.h"
#include "foundation/runtime/update_provider.h"
#include "support/engine_test.h"

namespace ironwake {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using Runtime = EngineTest;

struct Admiral : SingletonBehaviour<Admiral> {};

TEST_F(Runtime, ARejectedSecondSingletonNeverDisplacesTheFirst) {
    const Ref<Admiral> first = Spawn<Admiral>();
    const Ref<Admiral> second = Spawn<Admiral>();
    EXPECT_THAT(TakeErrors().at(0), EndsWith("Attempted to register second singleton instance of type Admiral"));

    // The rejected instance must not clear the slot as it goes, and disabling the first doesn't
    // give the slot up either. Destroying the first does.
    second->Object().DestroyImmediate();
    first->SetEnabled(false);
    EXPECT_EQ(Admiral::Instance(), first);
    first->Object().DestroyImmediate();
    EXPECT_FALSE(Admiral::Instance());
}

TEST_F(Runtime, OnlyTheNewestSingleObjectIsActive) {
    // Sky is declared but not defined: it is just a tag that ties the objects to their own stack.
    struct Sky;
    using Stack = SingleObjectStack<Sky>;
    std::vector<std::string> switches;
    // The listener has to be in place before the first object is spawned, or "+day" would be
    // missed.
    ContainerHolder::Container().RegisterSingleton<Stack>().Require<Stack>().OnObjectSwitched.Add(
        [&](Stack::Entry entry, bool isOn) { switches.push_back((isOn ? "+" : "-") + entry->Object().Name); });

    const auto day = Spawn<SingleObject<Sky>>("day");
    const auto dusk = Spawn<SingleObject<Sky>>("dusk");
    const auto night = Spawn<SingleObject<Sky>>("night");
    EXPECT_FALSE(day->Object().IsActiveSelf());
    // Dusk is no longer on top, so its end causes no switch. When night ends, the stack goes back
    // to day, and the end of day itself reports nothing.
    dusk->Object().DestroyImmediate();
    night->Object().DestroyImmediate();
    EXPECT_TRUE(day->Object().IsActiveSelf());
    day->Object().DestroyImmediate();
    EXPECT_THAT(switches, ElementsAre("+day", "-day", "+dusk", "-dusk", "+night", "-night", "+day"));
}

TEST_F(Runtime, APoolGrowsInStepsAndHandsOutItsOldestIdleCopy) {
    Assets.Write("Widget.json", R"({"UpdateProvider": {}})");
    const Ref<SceneObject> shelf = SceneObject::Create("Shelf");
    SceneObjectPool<UpdateProvider> pool(shelf, RequireTemplate("Widget"), 2);

    const auto first = pool.GetFromPool();
    // The pool grows by the step of 2, so one request makes two copies.
    EXPECT_EQ(shelf->ChildCount(), 2);
    first->Object().SetParent({});
    pool.Release(first);
    EXPECT_EQ(first->Object().Parent(), shelf);
    EXPECT_FALSE(first->Object().IsActiveSelf());

    // The idle copies form a queue: second has waited since the start and first went behind it on
    // release. ReleaseAll returns them in the order second, first, so second comes out again.
    const auto second = pool.GetFromPool();
    EXPECT_THAT(pool.ActiveObjListCopy(), ElementsAre(second));
    EXPECT_EQ(pool.GetFromPool(), first);
    pool.ReleaseAll();
    EXPECT_EQ(pool.GetFromPool(), second);
    EXPECT_EQ(shelf->ChildCount(), 2);
    // With a step of 0 the pool can't grow and throws on the first request.
    EXPECT_THROW(SceneObjectPool<UpdateProvider>(shelf, RequireTemplate("Widget"), 0).GetFromPool(), std::logic_error);
}

TEST_F(Runtime, ATimerTicksOffWholeSecondsThenTimesOutOnce) {
    // Frames of a quarter second add up exactly in binary, so the fractions below carry no drift.
    App().TargetFrameRate = 4;
    const Ref<UpdateProvider> frames = Spawn<UpdateProvider>();
    std::vector<int> ticks;
    float fraction = 1;
    int timeOuts = 0;
    Timer timer(*frames, 2.5f);
    timer.SetCallbacks([&] { ++timeOuts; }, [&](float, float left) { fraction = left; },
                       [&](int second) { ticks.push_back(second); });
    // The second that passes before Run doesn't count. After one more, 1.5 of 2.5 seconds are
    // left, which is 0.6.
    RunFor(1);
    timer.Run();
    RunFor(1);
    EXPECT_FLOAT_EQ(fraction, 0.6f);
    timer.SetNewTime(9);
    EXPECT_THAT(TakeErrors(), ElementsAre("You cannot set new time while timer is running"));

    // With the scale at 0 the timer can finish on unscaled time alone. It does so within 3
    // seconds, which also shows that the refused 9 had no effect.
    Time::SetScale(0);
    timer.SetUnscaledTime(true);
    RunFor(3);
    EXPECT_THAT(ticks, ElementsAre(2, 1, 0));
    EXPECT_EQ(timeOuts, 1);
}

TEST_F(Runtime, TimeScalesMultiply) {
    using enum TimeSwitcher::TimeType;
    TimeSwitcher::SetTimescale(Game, 0.5f);
    TimeSwitcher::SetTimescale(Pause, 0);
    EXPECT_EQ(Time::Scale(), 0);
    TimeSwitcher::SetTimescale(Pause, 1);
    EXPECT_EQ(Time::Scale(), 0.5f);
    // A type that was never set throws here and doesn't fall back to 1.
    EXPECT_THROW(TimeSwitcher::GetTimescale(System), std::out_of_range);
}

TEST_F(Runtime, RoutinesAreReplacedAndEndWithTheirObject) {
    const Ref<EngineEventsProvider> host = Spawn<EngineEventsProvider>();
    std::string calls;
    RoutineHandle handle;
    StartRoutineSafe(*host, RoutineUtil::WaitForDelay(0.5f, [&] { calls += "replaced "; }), handle);
    // Sharing the handle is what stops the first routine, so "replaced" must not appear.
    StartRoutineSafe(*host, RoutineUtil::WaitForDelay(0.5f, [&] { calls += "delay "; }), handle);
    RoutineUtil::WaitForEndFrame(*host, [&] { calls += "frame "; });
    // The host is switched off after one second, before this delay of two has run out.
    RoutineUtil::DelayMethod(*host, 2, [&] { calls += "cancelled "; });
    host->OnDeactivatedEvent.Add([&] { calls += "off"; });
    RunFor(1);
    host->Object().SetActive(false);
    // The host is inactive now, so this start is refused with the one warning expected below.
    StartRoutineSafe(*host, RoutineUtil::WaitForRealSeconds(1), handle);
    RunFor(2);
    EXPECT_EQ(calls, "frame delay off");
    EXPECT_EQ(Logged.Warnings.size(), 1u);
}

}  // namespace
}  // namespace ironwake
