/*
 * Runs tasks as a chain of events: RunNextTask starts one, and its completion leads through
 * OnCompleted to the next, until the empty queue raises OnQueueComplete. A failure is passed on
 * and starts nothing; RunQueue then goes on with the tasks left.
 */
#include "foundation/core/tasks/task_queue.h"

#include <algorithm>
#include <utility>

namespace ironwake {

void TaskQueue::AddTask(std::shared_ptr<Task> task) {
    _tasks.push_back(std::move(task));
}

void TaskQueue::RunQueue() {
    // A reset Completion marks a task that has reported its end.
    std::erase_if(_started, [](const StartedTask& started) { return !started.Completion; });
    RunNextTask();
}

void TaskQueue::RunNextTask() {
    if (_tasks.empty()) {
        OnQueueComplete.Raise();
        return;
    }
    const std::shared_ptr<Task> task = std::move(_tasks.front());
    _tasks.pop_front();

    OnBeforeTaskStart.Raise(task.get());
    // Subscribed before Run, because a task may finish inside it.
    _started.push_back({task, task->OnComplete.Subscribe(std::bind_front(&TaskQueue::OnCompleted, this)),
                        task->OnFailed.Subscribe(std::bind_front(&TaskQueue::OnFailed, this))});
    task->Run();
}

void TaskQueue::OnCompleted(Task* task) {
    const std::shared_ptr<Task> keepAlive = StopListeningTo(task);
    RunNextTask();
}

void TaskQueue::OnFailed(Task* task, const std::exception& failure) {
    // A listener may call RunQueue, which erases this entry; the copy keeps the task alive until
    // the event has been raised.
    const std::shared_ptr<Task> keepAlive = StopListeningTo(task);
    OnQueueFailed.Raise(task, failure);
}

std::shared_ptr<Task> TaskQueue::StopListeningTo(Task* task) {
    const auto started = std::ranges::find_if(
        _started, [task](const StartedTask& entry) { return entry.Work.get() == task && entry.Completion; });
    if (started == _started.end()) return nullptr;

    started->Completion.Reset();
    started->Failure.Reset();
    return started->Work;
}

}  // namespace ironwake
