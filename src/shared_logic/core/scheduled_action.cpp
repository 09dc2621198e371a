/*
 * Runs the calls that were queued during a command. Ordered events share one first-in, first-out
 * queue, while each plain event holds its own list and works through it when the caller's event is
 * raised.
 */
#include "shared_logic/core/scheduled_action.h"

namespace ironwake {

void OrderedScheduledActionCaller::Schedule(std::function<void()> action) {
    if (action) _actionQueue.push_back(std::move(action));
}

void OrderedScheduledActionCaller::Execute() {
    for (int count = 0; count < kMaxActionsCount && !_actionQueue.empty(); ++count) {
        // Taken off the queue before it runs, so an action that throws is not run again by the
        // next Execute.
        const std::function<void()> action = std::move(_actionQueue.front());
        _actionQueue.pop_front();
        action();
    }
}

PendingCalls::PendingCalls(IScheduledActionCaller& manager)
    : _delivery(manager.OnExecuteScheduled().Subscribe([this] { Execute(); })) {}

void PendingCalls::Execute() {
    // A raise from inside a call returns here, and the outer loop goes on to deliver whatever was
    // added.
    if (_inExec || _calls.empty()) return;

    _inExec = true;
    try {
        // A subscriber's command may add calls, which belong to this same pass.
        for (size_t i = 0; i < _calls.size(); ++i) {
            // Moved out first, because a call that adds another may make the vector reallocate.
            const std::function<void()> call = std::move(_calls[i]);
            call();
        }
    } catch (...) {
        // Calls not yet made are dropped, and the flag is reset so that later passes can run.
        Finish();
        throw;
    }
    Finish();
}

void PendingCalls::Finish() {
    _calls.clear();
    _inExec = false;
}

}  // namespace ironwake
