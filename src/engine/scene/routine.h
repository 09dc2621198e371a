#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace ironwake {

struct RoutineRun;

// Work that a component spreads over frames:
//
//     Routine WaveBanner::FadeOut() {
//         co_await Seconds(_holdSeconds);
//         while (Fade(Time::Delta())) co_await NextFrame();
//     }
//
// Component::StartRoutine runs it, and `co_await` on another Routine runs that one to its end. Write routines as
// named functions with parameters by value: references and a lambda coroutine's captures dangle. Inside a
// `co_await` expression g++ 12 mishandles braced temporaries and lambdas that capture more than `this`,
// references and Refs, so give those a name first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) noexcept { return finished.promise().Caller; }
    };

    struct promise_type {
        RoutineRun* Run = nullptr;
        std::coroutine_handle<> Caller = std::noop_coroutine();
        std::exception_ptr Error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return !_handle; }
    Handle await_suspend(Handle caller) {
        _handle.promise().Run = caller.promise().Run;
        _handle.promise().Caller = caller;
        return _handle;
    }
    void await_resume() const {
        if (_handle && _handle.promise().Error) std::rethrow_exception(_handle.promise().Error);
    }

private:
    friend struct RoutineRun;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

// What a routine waits for. All but EndOfFrame wait at least until the next frame.
struct [[nodiscard]] Wait {
    enum class Kind { NextFrame, EndOfFrame, ScaledTime, RealTime };

    Kind For = Kind::NextFrame;
    double DueTime = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}
};

Wait NextFrame();
Wait EndOfFrame();
Wait Seconds(float scaledSeconds);
Wait RealSeconds(float seconds);

// Tests at once, then every frame.
Routine Until(std::function<bool()> condition);

// Refers to a started routine or delayed call. Dropping the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;

    // A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineRun> _run;
};

}  // namespace ironwake
