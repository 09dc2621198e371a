#pragma once

#include <deque>
#include <exception>
#include <memory>
#include <vector>

#include "base/event.h"

namespace ironwake {

// One step of start-up or of a return from the background. It may end inside `Run` or much later,
// after waiting for the player, the network or the next frame.
class Task {
public:
    virtual ~Task() = default;

    virtual void Run() = 0;

    Event<Task*> OnComplete;
    Event<Task*, std::exception> OnFailed;

protected:
    // The next task runs inside these calls, so they should be the last thing that a task does.
    void Complete() { OnComplete.Raise(this); }
    void Fail(const std::exception& failure) { OnFailed.Raise(this, failure); }
};

// Runs tasks strictly one after another, and keeps each alive while it waits. A failure stops the queue
// with the remaining tasks still in it.
class TaskQueue {
public:
    TaskQueue() = default;
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;

    void AddTask(std::shared_ptr<Task> task);

    // Starts the first pending task, whether or not another is still running.
    void RunQueue();

    Event<Task*> OnBeforeTaskStart;
    Event<> OnQueueComplete;
    Event<Task*, std::exception> OnQueueFailed;

private:
    struct StartedTask {
        std::shared_ptr<Task> Work;
        Subscription Completion;
        Subscription Failure;
    };

    void RunNextTask();
    void OnCompleted(Task* task);
    void OnFailed(Task* task, const std::exception& failure);
    std::shared_ptr<Task> StopListeningTo(Task* task);

    std::deque<std::shared_ptr<Task>> _tasks;

    // Finished tasks stay until the next run: they report their end from inside their own code.
    std::vector<StartedTask> _started;
};

}  // namespace ironwake
