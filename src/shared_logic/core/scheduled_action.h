#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "base/event.h"

// The events of the rules. A module schedules one in the middle of a command, and the subscribers hear of it once
// the command is over, when the state is whole and they may send commands of their own.

namespace ironwake {

// Delivers the plain events of one core.
class IScheduledActionCaller {
public:
    virtual ~IScheduledActionCaller() = default;

    // Raising it lets each event, in the order of their creation, deliver all its pending calls.
    virtual Event<>& OnExecuteScheduled() = 0;
};

// Delivers the ordered events of one core.
class IOrderedScheduledActionCaller {
public:
    virtual ~IOrderedScheduledActionCaller() = default;

    virtual void Schedule(std::function<void()> action) = 0;
    virtual void Execute() = 0;
};

// The one first-in, first-out queue that all ordered events of a core share.
class OrderedScheduledActionCaller final : public IOrderedScheduledActionCaller {
public:
    // Whatever is left after so many actions waits for the next Execute.
    static constexpr int kMaxActionsCount = 100000;

    void Schedule(std::function<void()> action) override;
    void Execute() override;

private:
    std::deque<std::function<void()>> _actionQueue;
};

// The calls of one plain event that wait for the end of the command.
class PendingCalls {
public:
    explicit PendingCalls(IScheduledActionCaller& manager);
    PendingCalls(const PendingCalls&) = delete;
    PendingCalls& operator=(const PendingCalls&) = delete;

    void Add(std::function<void()> call) { _calls.push_back(std::move(call)); }

private:
    void Execute();
    void Finish();

    std::vector<std::function<void()>> _calls;
    bool _inExec = false;
    Subscription _delivery;
};

// A plain event: after the command it delivers all its own calls, and then the next event has its turn.
template <class... Args>
class ScheduledAction {
public:
    using Handler = typename Event<Args...>::Handler;

    explicit ScheduledAction(IScheduledActionCaller& manager) : _calls(manager) {}

    Subscription Subscribe(Handler handler) { return _callbacks.Subscribe(std::move(handler)); }

    void Schedule(Args... args) {
        _calls.Add([this, ... args = std::move(args)] { _callbacks.Raise(args...); });
    }

    // For an event that carries a record of the state: `read` fetches the record at delivery, so that
    // subscribers see it as the command left it.
    void ScheduleLive(auto read) {
        _calls.Add([this, read = std::move(read)] { _callbacks.Raise(Args(read())...); });
    }

private:
    Event<Args...> _callbacks;
    PendingCalls _calls;
};

// An event whose calls keep their order among those of all other ordered events. They follow the plain ones.
template <class... Args>
class OrderedScheduledAction {
public:
    using Handler = typename Event<Args...>::Handler;

    explicit OrderedScheduledAction(IOrderedScheduledActionCaller& caller) : _caller(caller) {}
    OrderedScheduledAction(const OrderedScheduledAction&) = delete;
    OrderedScheduledAction& operator=(const OrderedScheduledAction&) = delete;

    // A call with arguments goes to whoever subscribes by its delivery; one without, only to those who had
    // subscribed when it was scheduled.
    Subscription Subscribe(Handler handler) {
        const uint64_t firstCall = sizeof...(Args) == 0 ? _scheduledCalls : 0;
        return _callbacks.Subscribe([firstCall, handler = std::move(handler)](uint64_t call, const Args&... args) {
            if (call >= firstCall) handler(args...);
        });
    }

    void Schedule(Args... args) {
        _caller.Schedule(
            [this, call = _scheduledCalls++, ... args = std::move(args)] { _callbacks.Raise(call, args...); });
    }

private:
    IOrderedScheduledActionCaller& _caller;
    Event<uint64_t, Args...> _callbacks;
    uint64_t _scheduledCalls = 0;
};

}  // namespace ironwake
