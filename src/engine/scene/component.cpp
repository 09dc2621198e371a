/*
 * Carries a component through waking, running and leaving, and keeps its routines and delayed
 * calls. Changes of activity meet in FollowActivity, which compares _isRunning with what the
 * enabled flag, the object and _isLeaving now allow, and passes a difference on to the World and
 * the callbacks. Destruction has two stages: BidFarewell sends the last callbacks, then Retire
 * ends runs and subscriptions and expires the id. Routines and delayed calls share one list,
 * _runs, and differ by a flag.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/routine_run.h"
#include "engine/scene/world.h"

namespace ironwake {

namespace {

Routine CallLater(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    if (_object) FollowActivity();
}

void Component::DestroyComponent() {
    Global<World>().DestroyLater(*this, 0);
}

void Component::DestroyComponentImmediate() {
    if (_isLeaving) return;
    BidFarewell();
    // OnDisable or OnDestroy may have destroyed the whole object, which retires this component as
    // well.
    if (!IsAlive()) return;

    Retire();
    const auto owner = std::ranges::find(_object->_components, this, &std::unique_ptr<Component>::get);
    Global<World>().Bury(std::move(*owner));
    _object->_components.erase(owner);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsAlive() && _object->IsActiveInHierarchy()) return Launch(std::move(routine), false);
    Log::Warning("{}: a routine cannot start on an inactive object", _object->Path());
    return {};
}

void Component::StopAllRoutines() {
    StopRuns(false);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> call) {
    return IsAlive() ? Launch(CallLater(seconds, std::move(call)), true) : RoutineHandle();
}

void Component::CancelDelayedCalls() {
    StopRuns(true);
}

RoutineHandle Component::Launch(Routine routine, bool isDelayedCall) {
    const auto run = std::make_shared<RoutineRun>(*this, std::move(routine));
    run->IsDelayedCall = isDelayedCall;
    // Finished runs are dropped here, at the next launch, instead of when they end.
    std::erase_if(_runs, [](const auto& earlier) { return earlier->IsOver; });
    _runs.push_back(run);
    Global<World>().Schedule(run);
    run->Step();
    return RoutineHandle(run);
}

void Component::StopRuns(bool delayedCalls) {
    // Works on a copy, since destroying a routine's locals may run code that changes _runs.
    for (const auto& run : std::vector(_runs)) {
        if (run->IsDelayedCall == delayedCalls) run->Stop();
    }
}

void Component::Report(const std::exception& exception) const {
    Log::Exception(exception, fmt::format("{} ({})", _object->Path(), TypeName(typeid(*this))));
}

void Component::Notify(void (Component::*callback)()) {
    if (_isRunning) Guarded([&] { (this->*callback)(); });
}

void Component::Renounce(Pass pass) {
    _needsPass[pass] = false;
    Global<World>().Unlist(*this, pass);
}

// Any callback may change the activity again, so this compares states instead of following orders.
void Component::FollowActivity() {
    if (!_object->IsActiveInHierarchy()) {
        StopAllRoutines();
    } else if (!_hasWoken && !_isLeaving) {
        // _hasWoken is set first so that a nested call cannot wake it twice; _isWaking holds
        // OnEnable back until Wake returns. If Wake calls SetEnabled(false), shouldRun ends up
        // false like _isRunning, and OnEnable is skipped.
        _hasWoken = _isWaking = true;
        Guarded([this] { Wake(); });
        _isWaking = false;
    }

    const bool shouldRun = _isEnabled && _object->IsActiveInHierarchy() && !_isLeaving;
    if (_isWaking || shouldRun == _isRunning) return;
    _isRunning = shouldRun;
    if (shouldRun) {
        Global<World>().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Global<World>().Unlist(*this);
        _whileEnabled.clear();
        Guarded([this] { OnDisable(); });
    }
}

void Component::BidFarewell() {
    // _isLeaving makes shouldRun false, so a running component gets OnDisable before OnDestroy.
    if (std::exchange(_isLeaving, true)) return;
    FollowActivity();
    if (_hasWoken) Guarded([this] { OnDestroy(); });
}

void Component::Retire() {
    _isLeaving = true;
    _isRunning = false;
    Global<World>().Unlist(*this);
    StopAllRoutines();
    CancelDelayedCalls();
    _whileEnabled.clear();
    _whileAlive.clear();
    Expire();
}

}  // namespace ironwake
