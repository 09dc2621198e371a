#pragma once

#include "foundation/runtime/scheduler.h"

// The same frame-spread scheduler outside the game's namespace, with its own member names and the pacing of
// `ironwake::Scheduler`.
template <class T, class S>
class Scheduler : public ironwake::SchedulerPacing<Scheduler<T, S>, T, S> {
protected:
    virtual bool MaintainConstantLoadAmmount() const { return false; }
    virtual float ObjectsPerFrame() const { return 1; }

private:
    friend ironwake::SchedulerPacing<Scheduler<T, S>, T, S>;
    ironwake::SchedulerLedger<S> Ledger() {
        return {_Registry,
                _MaxRegistryCount,
                _CurrentUpdateIndex,
                _AccumulatedObjectFraction,
                MaintainConstantLoadAmmount(),
                ObjectsPerFrame()};
    }

    std::vector<ironwake::Ref<S>> _Registry;
    int _MaxRegistryCount = 0;
    int _CurrentUpdateIndex = 0;
    float _AccumulatedObjectFraction = 0;
};
