/*
 * Supplies the general nodes of a behaviour tree: composites that tick their children and combine
 * the answers, and leaves that test, wait or log. Begin runs only when the last answer was not
 * Running, so a stored index or due time lasts exactly as long as the task keeps running.
 */
#include "battle/ai/basic_tasks.h"

#include <span>

#include "base/log.h"
#include "engine/scene/time.h"

namespace ironwake {

TaskStatus SequenceTask::Run() {
    for (const auto& child : Children) {
        if (child->UpdateTask() == TaskStatus::Failure) return TaskStatus::Failure;
    }
    return TaskStatus::Success;
}

// An idle child is asked again on the next tick.
TaskStatus SequenceTask_Correct::Run() {
    for (; _currentTaskIndex < Children.size(); ++_currentTaskIndex) {
        const TaskStatus status = Children[_currentTaskIndex]->UpdateTask();
        if (status == TaskStatus::Failure) return TaskStatus::Failure;
        // The index stays on this child, so the next tick resumes here without asking the earlier
        // ones again.
        if (status != TaskStatus::Success) return TaskStatus::Running;
    }
    return TaskStatus::Success;
}

TaskStatus SelectorTask::Run() {
    for (const auto& child : Children) {
        const TaskStatus status = child->UpdateTask();
        // Earlier children are asked afresh on each tick, so one of them can take over from a
        // later child that was running.
        if (status == TaskStatus::Running || status == TaskStatus::Success) return status;
    }
    return TaskStatus::Failure;
}

namespace {

void TickAll(std::span<const std::unique_ptr<BehaviourTreeTask>> children) {
    for (const auto& child : children) child->UpdateTask();
}

}  // namespace

TaskStatus ExecuteAllTask::Run() {
    TickAll(Children);
    return TaskStatus::Success;
}

TaskStatus ExecuteAllTask_Correct::Run() {
    TickAll(Children);
    return TaskStatus::Running;
}

TaskStatus ConditionTask::Run() {
    // A missing condition or a wrong number of children is a plain failure, whatever
    // OnConditionFailStatus says.
    if (!Condition || Children.size() != 1) return TaskStatus::Failure;
    return Condition() ? Children.front()->UpdateTask() : OnConditionFailStatus;
}

void WaitTask::Begin() {
    _dueTime = Time::Now() + Delay;
}

TaskStatus WaitTask::Run() {
    return Time::Now() < _dueTime ? TaskStatus::Running : TaskStatus::Success;
}

TaskStatus WaitUntilTask::Run() {
    // Calling an empty std::function would throw.
    if (!Condition) return TaskStatus::Failure;
    return Condition() ? TaskStatus::Success : TaskStatus::Running;
}

TaskStatus LogTask::Run() {
    Log::Write(LogLevel::Info, Message);
    return TaskStatus::Success;
}

}  // namespace ironwake
