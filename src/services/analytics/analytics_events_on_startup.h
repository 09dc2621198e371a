#pragma once

#include "base/date_time.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class MapModule;
class MutationsModule;

// The days between two local times, where a day begins at about four in the morning rather than at midnight.
int AnalyticsDayDifference(DateTime current, DateTime reference);

// The reports that go out when the battle scene starts.
class AnalyticsEventsOnStartup {
public:
    // How far the player has come: at most once a day, and not on the day of installation.
    void SendProgressionStatusEvent();
    void SendTimeToLoadEvent();

private:
    int CapturedLevels() const;

    Injected<MapModule> _mapModule;
    Injected<MutationsModule> _mutationsModule;
};

}  // namespace ironwake
