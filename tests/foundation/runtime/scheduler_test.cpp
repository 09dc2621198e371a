/*
 * Runs the same pacing cases on two scheduler templates by way of typed tests. Tuned gives both
 * the same two public settings, Roster turns updates into a string of target names, and
 * SchedulerTest fills a roster and plays frames. Expected strings read as a timeline: letters are
 * updates and a point ends a frame.
 */
#include "foundation/runtime/scheduler.h"

#include "foundation/runtime/global_scheduler.h"

#include "support/engine_test.h"

namespace ironwake {
namespace {

// The game's scheduler and the one outside its namespace share their pacing, but each names its settings in its
// own way.
template <class Self, template <class, class> class Base>
class Tuned;

// The partial specialisation picks the adapter by the scheduler template itself. Both adapters
// must keep the names Rate and FollowsCount, since the shared cases set them directly.
template <class Self>
class Tuned<Self, Scheduler> : public Scheduler<Self, SceneObject> {
public:
    float Rate = 1;
    bool FollowsCount = false;

private:
    float _objectsPerFrame() const override { return Rate; }
    bool _maintainConstantLoadAmmount() const override { return FollowsCount; }
};

template <class Self>
class Tuned<Self, ::Scheduler> : public ::Scheduler<Self, SceneObject> {
public:
    float Rate = 1;
    bool FollowsCount = false;

private:
    float ObjectsPerFrame() const override { return Rate; }
    bool MaintainConstantLoadAmmount() const override { return FollowsCount; }
};

// A scheduler over named objects that writes down whom it updates. Each case runs on both kinds.
template <template <class, class> class Base>
class Roster final : public Tuned<Roster<Base>, Base> {
public:
    std::string Calls;
    std::function<void(SceneObject&)> OnCall;

private:
    void UpdateObject(SceneObject& target) override {
        // The name is written down before the callback, so a target that throws or leaves has
        // still been recorded.
        Calls += target.Name;
        if (OnCall) OnCall(target);
    }
};

template <class Roster>
class SchedulerTest : public EngineTest {
protected:
    // Each letter is a target; those in lower case leave again before the first frame.
    Ref<Roster> Muster(std::string_view targets) {
        const Ref<Roster> roster = this->template Spawn<Roster>();
        std::vector<Ref<SceneObject>> leavers;
        for (const char letter : targets) {
            const Ref<SceneObject> target = SceneObject::Create({letter});
            roster->Register(target);
            if (std::islower(letter)) leavers.push_back(target);
        }
        // Leavers go once everyone has registered, so the scheduler has already counted them when
        // the number of targets drops.
        for (const Ref<SceneObject>& leaver : leavers) roster->Unregister(leaver);
        return roster;
    }

    // The calls of each frame, followed by a point.
    std::string Watch(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            Roster::Instance()->Calls += '.';
        }
        // The record is emptied as it is returned, so a second Watch starts afresh.
        return std::exchange(Roster::Instance()->Calls, "");
    }
};

using Rosters = testing::Types<Roster<Scheduler>, Roster<::Scheduler>>;
TYPED_TEST_SUITE(SchedulerTest, Rosters);

TYPED_TEST(SchedulerTest, Pacing) {
    // Fractions carry over: at 1.5 the frames get 1, 2, 1 and 2 updates, which reads A.BC.D.AB. At
    // 2 a lone target is updated twice in a frame. Once b and c have left, A keeps its two updates
    // a frame if the pace follows the count, and otherwise gets one every third or fourth frame. A
    // negative rate updates nobody.
    const std::tuple<float, bool, std::string_view, std::string_view> cases[] = {
        {2, false, "ABC", "AB.CA.BC."},    {2, false, "A", "AA.AA."},  {1.5f, false, "ABCD", "A.BC.D.AB."},
        {0.5f, true, "A", "..A...A...A."}, {2, true, "Abc", "AA.AA."}, {2, false, "Abc", "A...A....A...A."},
        {-1, false, "A", "...."},
    };
    for (const auto& [rate, followsCount, targets, calls] : cases) {
        // Watch reads the roster through Instance, so the roster of the previous case has to be
        // gone first.
        this->Restart();
        const Ref<TypeParam> roster = this->Muster(targets);
        roster->Rate = rate;
        roster->FollowsCount = followsCount;
        EXPECT_EQ(this->Watch(static_cast<int>(std::ranges::count(calls, '.'))), calls);
    }
}

TYPED_TEST(SchedulerTest, ItWaitsForItsFirstTarget) {
    const Ref<TypeParam> roster = this->Muster("");
    EXPECT_EQ(this->Watch(3), "...");
    roster->Register(SceneObject::Create("A"));
    // Just the arrival of A within two frames is required, and not the frame in which it comes.
    EXPECT_THAT(this->Watch(2), testing::HasSubstr("A"));
}

TYPED_TEST(SchedulerTest, TargetsMayLeaveOrFailInTheirOwnUpdate) {
    const Ref<TypeParam> roster = this->Muster("ABC");
    roster->FollowsCount = true;
    roster->OnCall = [&](SceneObject& target) {
        if (target.Name == "A") roster->Unregister(target);
        if (target.Name == "B") throw std::runtime_error("aground");
    };
    // A is recorded and leaves in its own call, after which the round goes on with C before it
    // reaches B. The exception from B is logged once and doesn't keep C from its turn in the next
    // frame.
    EXPECT_EQ(this->Watch(4), "A.C.B.C.");
    EXPECT_EQ(this->TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace ironwake
