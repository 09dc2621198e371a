/*
 * Remembers the best wave and the times of the last entry and exit, kept as ticks, and measures
 * the seconds elapsed since either. The setters stamp the time of the running command, whereas the
 * queries take the present time from their caller.
 */
#include "shared_logic/modules/player_module.h"

#include <algorithm>

#include "shared_logic/modules/calculator_module.h"

namespace ironwake {
namespace {

// Ticks of 0 stand for a time never recorded; without this case the result would be the whole span
// since tick 0.
double SecondsSince(int64_t ticks, DateTime now) {
    return ticks == 0 ? 0 : (now - DateTime{ticks}).TotalSeconds();
}

}  // namespace

double PlayerModule::SecondsFromExit(DateTime now) const {
    return SecondsSince(State.LastExitTime, now);
}

double PlayerModule::SecondsFromPreviousEnter(DateTime now) const {
    return SecondsSince(State.LastEnterTime, now);
}

void PlayerModule::UpdateMaxFinishedWave() {
    const int32_t index = _calculatorModule->GetAiWaveIndex();
    // An equal index is no new record, so the event stays silent.
    if (index <= State.MaxFinishedWave) return;

    State.MaxFinishedWave = index;
    OnMaxWaveChanged.Raise();
}

void PlayerModule::SetGameEnterTime() {
    State.LastEnterTime = CommandTimestamp().Ticks;
}

// It never moves back, so that turning the clock back earns no second welcome.
void PlayerModule::SetExitTime() {
    State.LastExitTime = std::max(State.LastExitTime, CommandTimestamp().Ticks);
}

std::vector<std::string_view> PlayerModule::QueryNames() const {
    return {"SecondsFromExit", "SecondsFromPreviousEnter"};
}

}  // namespace ironwake
