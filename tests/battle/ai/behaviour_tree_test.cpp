/*
 * Checks how behaviour tree tasks combine the answers of their children, resume or begin again,
 * and wait. Scripted children give a set answer and record each call, so a test sees both the
 * status of a tick and which children it reached. The builders of the ships' trees are checked for
 * giving every tree its own tasks.
 */
#include "battle/ai/basic_tasks.h"
#include "battle/ai/ship_trees.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace ironwake {
namespace {

using enum TaskStatus;

// Answers as it is told, and writes down what is asked of it: i for Init, b for Begin, r for Run.
class Scripted final : public BehaviourTreeTask {
public:
    TaskStatus Answer = Success;
    std::string Calls;

private:
    void Init() override { Calls += 'i'; }
    void Begin() override { Calls += 'b'; }
    TaskStatus Run() override {
        Calls += 'r';
        return Answer;
    }
};

Scripted& AddScripted(BehaviourTreeTask& parent, TaskStatus answer) {
    Scripted& child = parent.AddChild<Scripted>();
    child.Answer = answer;
    return child;
}

// The composite's status after one tick, and how many of its children were ticked.
template <class Composite>
std::pair<TaskStatus, int> Tick(std::vector<TaskStatus> answers) {
    BehaviourTree tree;
    Composite& composite = tree.AddChild<Composite>();
    for (const TaskStatus answer : answers) AddScripted(composite, answer);

    const TaskStatus status = tree.UpdateTask();
    // The tree's list holds the composite as well. The cast leaves it out, and a child with no
    // recorded call was never reached.
    const auto wasTicked = [](BehaviourTreeTask* task) {
        return task->Cast<Scripted>() && !task->Cast<Scripted>()->Calls.empty();
    };
    return {status, std::ranges::count_if(tree.Tasks, wasTicked)};
}

TEST(BehaviourTree, CompositesAnswerForTheirChildren) {
    // SequenceTask passes over Running and Idle and stops only at Failure. SequenceTask_Correct
    // waits at either of them and answers Running.
    EXPECT_EQ(Tick<SequenceTask>({Running, Idle, Success}), std::pair(Success, 3));
    EXPECT_EQ(Tick<SequenceTask>({Failure, Success}), std::pair(Failure, 1));
    EXPECT_EQ(Tick<SequenceTask>({}), std::pair(Success, 0));
    EXPECT_EQ(Tick<SequenceTask_Correct>({Success, Running, Success}), std::pair(Running, 2));
    EXPECT_EQ(Tick<SequenceTask_Correct>({Idle, Success}), std::pair(Running, 1));
    EXPECT_EQ(Tick<SequenceTask_Correct>({Success, Failure, Success}), std::pair(Failure, 2));
    // The selector goes on after Failure and Idle and stops at Running, so the fourth child is not
    // reached.
    EXPECT_EQ(Tick<SelectorTask>({Failure, Idle, Running, Success}), std::pair(Running, 3));
    EXPECT_EQ(Tick<SelectorTask>({Failure}), std::pair(Failure, 1));
    // Both variants tick all their children, but ExecuteAllTask answers Success even after a
    // failure.
    EXPECT_EQ(Tick<ExecuteAllTask>({Failure, Running}), std::pair(Success, 2));
    EXPECT_EQ(Tick<ExecuteAllTask_Correct>({Failure, Success}), std::pair(Running, 2));
    EXPECT_THROW(BehaviourTree().UpdateTask(), std::out_of_range);
}

TEST(BehaviourTree, ARunningTaskResumesAndAnyOtherBeginsAfresh) {
    BehaviourTree tree;
    SequenceTask_Correct& sequence = tree.AddChild<SequenceTask_Correct>();
    Scripted& first = AddScripted(sequence, Success);
    Scripted& second = AddScripted(sequence, Running);

    EXPECT_EQ(tree.UpdateTask(), Running);
    second.Answer = Success;
    EXPECT_EQ(tree.UpdateTask(), Success);
    EXPECT_EQ(tree.UpdateTask(), Success);
    // The first child is left alone in the second tick, while the sequence resumes at the running
    // one, and begins again in the third: "ibr", nothing, "br". The second child gets "ibr", "r",
    // "br".
    EXPECT_EQ(first.Calls, "ibrbr");
    EXPECT_EQ(second.Calls, "ibrrbr");
}

TEST(BehaviourTree, AConditionGuardsExactlyOneChild) {
    BehaviourTree tree;
    ConditionTask& guard = tree.AddChild<ConditionTask>();
    const Scripted& child = AddScripted(guard, Success);
    // Without a condition the guard fails. With a closed one it answers Running and leaves the
    // child untouched, not even initialised.
    EXPECT_EQ(tree.UpdateTask(), Failure);

    bool isOpen = false;
    guard.Condition = [&] { return isOpen; };
    EXPECT_EQ(tree.UpdateTask(), Running);
    EXPECT_EQ(child.Calls, "");
    isOpen = true;
    EXPECT_EQ(tree.UpdateTask(), Success);

    // A second child makes the guard fail although its condition still holds.
    AddScripted(guard, Success);
    EXPECT_EQ(tree.UpdateTask(), Failure);
}

using BehaviourTreeBuilderTest = EngineTest;

TEST_F(BehaviourTreeBuilderTest, OneBuilderMakesEachShipATreeOfItsOwn) {
    EXPECT_EQ(&BTBuilder::Instance(), &BTBuilder::Instance());
    const std::unique_ptr<BehaviourTree> first = BTBuilder::Instance().Build();
    const std::unique_ptr<BehaviourTree> second = BTBuilder::Instance().Build();
    ASSERT_EQ(first->Tasks.size(), 7);
    EXPECT_NE(first->Tasks[0], second->Tasks[0]);
    // Each task has to point to the tree that holds it, not to one built earlier.
    for (BehaviourTreeTask* task : first->Tasks) EXPECT_EQ(&task->Tree(), first.get());
    EXPECT_TRUE(first->Tasks[0]->Cast<ExecuteAllTask>());
    EXPECT_EQ(AutoPilotBTBuilder::Instance().Build()->Tasks.size(), 4);
    EXPECT_EQ(AircraftBTBuilder::Instance().Build()->Tasks.size(), 4);

    BehaviourTree tree;
    // ExecuteAllTask_Correct is no kind of ExecuteAllTask, so the cast finds nothing.
    EXPECT_FALSE(tree.AddChild<ExecuteAllTask_Correct>().Cast<ExecuteAllTask>());
}

using WaitTaskTest = EngineTest;

TEST_F(WaitTaskTest, CountsOnlyTheTimeOfTheBattle) {
    BehaviourTree tree;
    tree.AddChild<WaitTask>().Delay = 1;
    EXPECT_EQ(tree.UpdateTask(), Running);

    // Sixty frames at scale 0 add nothing to the wait; afterwards 32 frames at normal speed are
    // enough for it to end.
    Time::SetScale(0);
    RunFrames(60);
    EXPECT_EQ(tree.UpdateTask(), Running);
    Time::SetScale(1);
    RunFrames(32);
    EXPECT_EQ(tree.UpdateTask(), Success);
}

}  // namespace
}  // namespace ironwake
