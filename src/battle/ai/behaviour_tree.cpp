/*
 * Carries out one tick of a task and links tasks into their tree. UpdateTask calls Init once,
 * Begin on a fresh start and then Run, and reports the answer to the parent before returning it.
 */
#include "battle/ai/behaviour_tree.h"

#include <stdexcept>

namespace ironwake {

BehaviourTree& BehaviourTreeTask::Tree() const {
    if (!_tree) throw std::logic_error("The task is in no behaviour tree");
    return *_tree;
}

TaskStatus BehaviourTreeTask::UpdateTask() {
    if (!_initialized) {
        Init();
        _initialized = true;
    }
    // The status is still that of the previous tick here.
    if (_status != TaskStatus::Running) Begin();
    _status = Run();
    if (_parent) ReportToParent();
    return _status;
}

void BehaviourTreeTask::ReportToParent() {
    switch (_status) {
        case TaskStatus::Idle: return;
        case TaskStatus::Running: return _parent->OnChildRunning(*this);
        case TaskStatus::Success: return _parent->OnChildSuccess(*this);
        case TaskStatus::Failure: return _parent->OnChildFailure(*this);
    }
}

BehaviourTreeTask& BehaviourTreeTask::AddChild(std::unique_ptr<BehaviourTreeTask> child) {
    BehaviourTreeTask& added = *child;
    added._parent = this;
    // Throws if this task has no tree yet, before the child is stored.
    added._tree = &Tree();
    Children.push_back(std::move(child));
    Tree().RegisterTask(added);
    OnChildAdded(added);
    return added;
}

void BehaviourTreeExecutor::Wake() {
    // The blackboard and executor are still empty while the tree is being built, so tasks must not
    // reach for them until it ticks.
    _tree = BuildBehaviourTree();
    _tree->Blackboard = BuildBlackboard();
    _tree->Executor = this;
}

}  // namespace ironwake
