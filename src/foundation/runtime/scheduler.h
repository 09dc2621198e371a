#pragma once

#include <algorithm>
#include <vector>

#include "foundation/runtime/singleton_behaviour.h"

namespace ironwake {

// What a scheduler carries from frame to frame, and its settings as they are now. Each scheduler keeps these under
// its own member names and lends them to the pacing below.
template <class S>
struct SchedulerLedger {
    std::vector<Ref<S>>& Registry;
    int& MaxRegistryCount;
    int& CurrentUpdateIndex;
    float& AccumulatedObjectFraction;

    // When false, a round stays as long as the longest there has been, and each vacated place costs a frame:
    // the last enemies of a wave think no faster than the first.
    bool MaintainConstantLoadAmmount;
    // Fractions carry over, and a frame that falls short of one update is followed by a frame of rest.
    float ObjectsPerFrame;
};

// The pacing that every scheduler shares: each frame it updates a few of its targets, taking them in turn. `Self`
// is the scheduler that holds the ledger (it gives it out through a private `Ledger()`), `T` the concrete class
// reached as `T::Instance()` and `S` the class of its targets. Enemy reactions are tuned to this exact pacing.
template <class Self, class T, class S>
class SchedulerPacing : public SingletonBehaviour<T> {
public:
    // Both may be called from inside `UpdateObject`.
    void Register(Ref<S> target) {
        SchedulerLedger<S> ledger = Books();
        ledger.Registry.push_back(target);
        ledger.MaxRegistryCount = std::max(ledger.MaxRegistryCount, static_cast<int>(ledger.Registry.size()));
    }

    void Unregister(Ref<S> target) {
        std::vector<Ref<S>>& registry = Books().Registry;
        const auto found = std::find(registry.begin(), registry.end(), target);
        if (found != registry.end()) registry.erase(found);
    }

protected:
    virtual void UpdateObject(S& target) = 0;

    void Start() override { this->StartRoutine(UpdateTask()); }

    virtual Routine UpdateTask() {
        SchedulerLedger<S> ledger = Books();
        while (true) {
            if (ledger.Registry.empty()) co_await NextFrame();

            const int updates = TakeBudget();
            if (updates == 0) co_await NextFrame();
            for (int i = 0; i < updates; ++i) {
                if (ledger.CurrentUpdateIndex >= RegistrySize()) {
                    ledger.CurrentUpdateIndex = 0;
                    break;
                }
                if (ledger.CurrentUpdateIndex < static_cast<int>(ledger.Registry.size())) {
                    UpdateCurrent();
                } else {
                    co_await NextFrame();
                }
                if (++ledger.CurrentUpdateIndex >= RegistrySize()) ledger.CurrentUpdateIndex = 0;
            }
            co_await NextFrame();
        }
    }

private:
    // The length of a round: the targets there are now, or the most there have ever been.
    int RegistrySize() {
        const SchedulerLedger<S> ledger = Books();
        return ledger.MaintainConstantLoadAmmount ? static_cast<int>(ledger.Registry.size()) : ledger.MaxRegistryCount;
    }

    SchedulerLedger<S> Books() { return static_cast<Self*>(this)->Ledger(); }

    int TakeBudget() {
        const SchedulerLedger<S> ledger = Books();
        float& budget = ledger.AccumulatedObjectFraction;
        budget += std::max(0.0f, ledger.ObjectsPerFrame);
        const int whole = static_cast<int>(budget);
        budget -= static_cast<float>(whole);
        return whole;
    }

    // One failing target must not stop all the others.
    void UpdateCurrent() {
        const SchedulerLedger<S> ledger = Books();
        if (S* target = ledger.Registry[ledger.CurrentUpdateIndex].Get()) {
            this->Guarded([&] { UpdateObject(*target); });
        }
    }
};

// The game's schedulers derive from this one.
template <class T, class S>
class Scheduler : public SchedulerPacing<Scheduler<T, S>, T, S> {
protected:
    virtual bool _maintainConstantLoadAmmount() const { return false; }
    virtual float _objectsPerFrame() const { return 1; }

private:
    friend SchedulerPacing<Scheduler<T, S>, T, S>;
    SchedulerLedger<S> Ledger() {
        return {_registry,
                _maxRegistryCount,
                _currentUpdateIndex,
                _accumulatedObjectFraction,
                _maintainConstantLoadAmmount(),
                _objectsPerFrame()};
    }

    std::vector<Ref<S>> _registry;
    int _maxRegistryCount = 0;
    int _currentUpdateIndex = 0;
    float _accumulatedObjectFraction = 0;
};

}  // namespace ironwake
