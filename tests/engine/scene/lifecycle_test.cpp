/*
 * Pins down when the engine calls a component and what ends its routines, delayed calls and event
 * handlers. Most tests spawn a probe, which appends each callback to one string, and compare that
 * string with the expected order. Waking and enabling happen inside Spawn when the object is
 * active, so they stand in the trace before a frame has run. The small coroutines write into the
 * same string, which places their resumption among the callbacks.
 */
#include "engine/math/rotation.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"
#include "support/vector_matchers.h"

namespace ironwake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Writes down its callbacks, and lets a test act inside them.
class Probe final : public Component {
public:
    std::string Trace;
    std::function<void(std::string_view)> React = [](std::string_view) {};

    // The step is recorded before React runs, so a handler that reads Trace finds its own step
    // there, and one that throws still leaves a record.
    void Note(std::string_view step) {
        Trace += (Trace.empty() ? "" : " ") + std::string(step);
        React(step);
    }

private:
    void Wake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void PhysicsStep() override { Note("step"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// Probe and note are taken by value because the coroutine outlives the call that starts it;
// references could dangle by the time it resumes.
Routine NoteAfter(Ref<Probe> probe, Wait wait, std::string note) {
    co_await wait;
    probe->Note(note);
}

using Lifecycle = EngineTest;

TEST_F(Lifecycle, AFrameRunsInOrder) {
    const auto probe = Spawn<Probe>();
    probe->StartRoutine(NoteAfter(probe, EndOfFrame(), "end"));
    probe->StartRoutine(NoteAfter(probe, NextFrame(), "routine"));
    std::string trace;
    // The trace is copied out at every step because the probe is gone by the time it is checked.
    // Each copy is the whole string, so wake and enable are included although they came before
    // this handler.
    probe->React = [&](std::string_view) { trace = probe->Trace; };
    probe->Object().Destroy();

    RunFrames(2);
    EXPECT_EQ(trace, "wake enable start step update routine late end disable destroy");
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Object(), EmptyRefError);
}

TEST_F(Lifecycle, StoppedTimeRunsUpdatesAndRealWaitsOnly) {
    const auto probe = Spawn<Probe>();
    Time::SetScale(0);
    probe->StartRoutine(NoteAfter(probe, Seconds(0.01f), "scaled"));
    probe->StartRoutine(NoteAfter(probe, RealSeconds(0.05f), "real"));
    // Two frames last about 0.067 seconds, so the real wait of 0.05 ends in the second one. With
    // time stopped the scaled wait does not end, and no physics step appears.
    RunFrames(2);
    EXPECT_EQ(probe->Trace, "wake enable start update late update real late");
}

TEST_F(Lifecycle, AComponentWakesOnlyOnceItsWholeLineIsActive) {
    const auto parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    const auto probe = Spawn<Probe>("Child", parent);
    EXPECT_FALSE(parent->GetComponentInChildren<Probe>()->IsActiveAndEnabled());

    // Switching the parent off from inside wake holds back enable. It comes only when the child
    // leaves the inactive parent, and wake is not repeated.
    probe->React = [&](std::string_view step) {
        if (step == "wake") parent->SetActive(false);
    };
    parent->SetActive(true);
    probe->Object().SetParent(nullptr);
    EXPECT_EQ(probe->Trace, "wake enable");
    probe->React = [](std::string_view) {};
}

TEST_F(Lifecycle, AHandlerMayDestroyItsOwnObjectAndItsNeighbours) {
    Event<int> event;
    const auto first = Spawn<Probe>();
    const auto second = Spawn<Probe>("Second", first->Object());
    int calls = 0;
    // The raw pointer is needed because the Ref is empty after DestroyImmediate. The handler goes
    // on to use the component, so its memory has to last until the handler returns.
    first->WhileEnabled(event, [&, self = first.Get()] {
        self->Object().DestroyImmediate();
        self->Note("still safe");
    });
    // The second probe is a child of the first one's object and dies with it, so its handler must
    // be skipped even within the Raise already under way.
    second->WhileAlive(event, [&](int) { ++calls; });

    const Ref<Component> copy = first;
    event.Raise(1);
    RunFrames(1);
    event.Raise(2);
    EXPECT_EQ(calls, 0);
    // References to dead objects still compare by identity: copy equals first, but not second,
    // which is dead too.
    EXPECT_TRUE(copy == first && copy != second && copy != Spawn<Probe>());
}

TEST_F(Lifecycle, AnExceptionIsLoggedWithItsPlaceAndTheOthersRun) {
    const auto broken = Spawn<Probe>("Mast", SceneObject::Create("Ship"));
    const auto sound = Spawn<Probe>();
    broken->React = [](std::string_view step) {
        if (step == "update") throw std::runtime_error("snapped");
    };
    RunFrames(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("/Ship/Mast (Probe): snapped"));
    EXPECT_THAT(sound->Trace, HasSubstr("update"));
}

Routine StopSelf(Ref<Probe> probe) {
    co_await NextFrame();
    // Stopping takes hold at the next co_await, so the routine still notes "ran on" but not "too
    // far". The Nest around it is stopped as well and adds no "returned".
    probe->StopAllRoutines();
    probe->Note("ran on");
    co_await NextFrame();
    probe->Note("too far");
}

Routine Nest(Ref<Probe> probe, Routine inner) {
    co_await inner;
    probe->Note("returned");
}

TEST_F(Lifecycle, RoutinesStopThemselvesNestAndSurviveTheirTargets) {
    const auto probe = Spawn<Probe>();
    // A disabled component gets no updates to clutter the trace, yet its routines keep running,
    // unlike those of a deactivated object.
    probe->SetEnabled(false);
    probe->Trace.clear();
    probe->StartRoutine(Nest(probe, StopSelf(probe)));
    RunFrames(3);
    probe->StartRoutine(Nest(probe, NoteAfter(probe, Seconds(0.1f), "inner")));
    RunFrames(3);
    EXPECT_EQ(probe->Trace, "ran on inner returned");

    const auto target = Spawn<Probe>();
    // The inner routine belongs to probe but uses target. Its empty Ref throws on resuming, and
    // the exception ends the outer routine too, with a single logged error.
    const RoutineHandle orphan = probe->StartRoutine(Nest(probe, NoteAfter(target, NextFrame(), "")));
    target->Object().DestroyImmediate();
    RunFrames(1);
    EXPECT_FALSE(orphan.IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Probe is missing")));
}

TEST_F(Lifecycle, DeactivationEndsRoutinesButNotDelayedCalls) {
    const auto probe = Spawn<Probe>();
    probe->StartRoutine(NoteAfter(probe, NextFrame(), "routine"));
    probe->CallAfter(0.5f, [&] { probe->Note("call"); });
    probe->Object().SetActive(false);
    RunFor(0.5);
    EXPECT_EQ(probe->Trace, "wake enable disable call");
}

TEST_F(Lifecycle, ReparentingKeepsTheChosenPose) {
    const auto ship = SceneObject::Create("Ship");
    ship->SetPose({10, 0, 0}, FromEuler(0, 90, 0));
    ship->SetLocalScale(Vec3(2));
    const auto gun = SceneObject::Create("Gun");
    gun->SetPosition({0, 0, 1});

    gun->SetParent(ship, Keep::LocalPose);
    // The local offset of 1 along z is doubled by the scale and turned onto x by the yaw of 90
    // degrees: 10 + 2 = 12.
    EXPECT_TRUE(IsNear(gun->Position(), Vec3(12, 0, 0)));
    gun->SetParent(nullptr);
    ship->SetPosition({});
    gun->SetParent(ship);
    // Without Keep::LocalPose the world pose is kept. The gun stays at x = 12, which in the turned
    // ship's space at scale 2 is z = 12 / 2 = 6.
    EXPECT_TRUE(IsNear(gun->LocalPosition(), Vec3(0, 0, 6)));
    EXPECT_TRUE(IsNear(gun->Scale(), Vec3(2)));
    EXPECT_THROW(ship->SetParent(gun), std::logic_error);
}

TEST_F(Lifecycle, ASecondApplicationInheritsOnlyThePreferences) {
    const auto probe = Spawn<Probe>();
    Prefs().SetInt("Runs", 1);
    Time::SetScale(3);
    RunFrames(5);

    Restart();
    EXPECT_FALSE(probe);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::Frame(), 0);
    EXPECT_EQ(Prefs().GetInt("Runs"), 1);
}

}  // namespace
}  // namespace ironwake
