#pragma once

#include <algorithm>
#include <vector>

#include "foundation/runtime/singleton_behaviour.h"

namespace ironwake {

// Spreads costly work over frames: each frame it updates a few of its targets, taking them in turn.
// `T` is the scheduler's own class and `S` that of its targets. Enemy reactions are tuned to this exact pacing.
template <class T, class S>
class Scheduler : public SingletonBehaviour<T> {
public:
    // Both may be called from inside `UpdateObject`.
    void Register(Ref<S> target) {
        _registry.push_back(target);
        _maxRegistryCount = std::max(_maxRegistryCount, RegistryCount());
    }

    void Unregister(Ref<S> target) {
        const auto found = std::find(_registry.begin(), _registry.end(), target);
        if (found != _registry.end()) _registry.erase(found);
    }

protected:
    // When false, a round stays as long as the longest there has been, and each vacated place costs a frame:
    // the last enemies of a wave think no faster than the first.
    virtual bool MaintainConstantLoadAmmount() const { return false; }

    // Fractions carry over, and a frame that falls short of one update is followed by a frame of rest.
    virtual float ObjectsPerFrame() const { return 1; }

    virtual void UpdateObject(S& target) = 0;

    void Start() override { this->StartRoutine(UpdateTask()); }

    virtual Routine UpdateTask() {
        while (true) {
            if (_registry.empty()) co_await NextFrame();

            const int updates = TakeBudget();
            if (updates == 0) co_await NextFrame();
            for (int i = 0; i < updates; ++i) {
                if (_currentUpdateIndex >= RoundLength()) {
                    _currentUpdateIndex = 0;
                    break;
                }
                if (_currentUpdateIndex < RegistryCount()) {
                    UpdateCurrent();
                } else {
                    co_await NextFrame();
                }
                if (++_currentUpdateIndex >= RoundLength()) _currentUpdateIndex = 0;
            }
            co_await NextFrame();
        }
    }

private:
    int RegistryCount() const { return static_cast<int>(_registry.size()); }
    int RoundLength() const { return MaintainConstantLoadAmmount() ? RegistryCount() : _maxRegistryCount; }

    int TakeBudget() {
        _accumulatedObjectFraction += std::max(0.0f, ObjectsPerFrame());
        const int whole = static_cast<int>(_accumulatedObjectFraction);
        _accumulatedObjectFraction -= static_cast<float>(whole);
        return whole;
    }

    // One failing target must not stop all the others.
    void UpdateCurrent() {
        if (S* target = _registry[_currentUpdateIndex].Get()) this->Guarded([&] { UpdateObject(*target); });
    }

    std::vector<Ref<S>> _registry;
    int _maxRegistryCount = 0;
    int _currentUpdateIndex = 0;
    float _accumulatedObjectFraction = 0;
};

}  // namespace ironwake
