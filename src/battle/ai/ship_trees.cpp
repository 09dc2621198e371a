/*
 * Assembles the behaviour trees, each with an ExecuteAllTask under which the sequences hang.
 * Leaves run on what earlier leaves left on the blackboard, so their order in the template
 * arguments is part of the behaviour.
 */
#include "battle/ai/ship_trees.h"

#include "battle/ai/ai_ship_controller.h"
#include "battle/ai/basic_tasks.h"
#include "battle/ai/ship_tasks.h"

namespace ironwake {
namespace {

template <class... Steps>
void AddSequence(BehaviourTreeTask& parent) {
    // The fold over the comma below adds the steps strictly from left to right.
    SequenceTask& sequence = parent.AddChild<SequenceTask>();
    (sequence.AddChild<Steps>(), ...);
}

}  // namespace

std::unique_ptr<BehaviourTree> BTBuilder::Build() const {
    auto tree = std::make_unique<BehaviourTree>();
    tree->Blackboard = std::make_unique<ShipBlackboard>();
    ExecuteAllTask& root = tree->AddChild<ExecuteAllTask>();
    AddSequence<FindTargetTask, AttackTargetTask>(root);
    // Comes second because TargetDestinationTask reads the target that FindTargetTask stores.
    AddSequence<TargetDestinationTask, MoveToTask>(root);
    return tree;
}

std::unique_ptr<BehaviourTree> AutoPilotBTBuilder::Build() const {
    auto tree = std::make_unique<BehaviourTree>();
    AddSequence<CheckDestinationTask, MoveToTask>(tree->AddChild<ExecuteAllTask>());
    return tree;
}

std::unique_ptr<BehaviourTree> AircraftBTBuilder::Build() const {
    auto tree = std::make_unique<BehaviourTree>();
    tree->Blackboard = std::make_unique<ShipBlackboard>();
    ExecuteAllTask& root = tree->AddChild<ExecuteAllTask>();
    // Nothing in this tree looks for a target, so the sequence fails until other code sets one.
    AddSequence<AttackTargetTask>(root);
    root.AddChild<UseEmodziTask>();
    return tree;
}

}  // namespace ironwake
