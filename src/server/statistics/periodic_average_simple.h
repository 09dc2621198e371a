#pragma once

#include <mutex>
#include <vector>

#include "base/date_time.h"

namespace ironwake {

struct PeriodicAverageSnapshot {
    int64_t Min = 0;
    int64_t Max = 0;
    int64_t Med = 0;
    int64_t Perc75 = 0;
    int64_t Perc90 = 0;
    int64_t Perc95 = 0;
    int64_t Count = 0;

    bool operator==(const PeriodicAverageSnapshot&) const = default;
};

// The spread of the values of the last period. Old values leave only when a snapshot is taken, and until then
// a full window refuses new ones. Any thread may use it.
class PeriodicAverageSimple {
public:
    PeriodicAverageSimple(TimeSpan period, int32_t maxItems) : _period(period), _maxItems(maxItems) {}

    void Add(int64_t val, DateTime now = DateTime::SystemUtcNow());
    PeriodicAverageSnapshot GetSnapshot(DateTime now = DateTime::SystemUtcNow());

private:
    struct Item {
        int64_t Value;
        DateTime Time;
    };

    const TimeSpan _period;
    const int32_t _maxItems;
    std::mutex _lock;
    std::vector<Item> _items;
};

}  // namespace ironwake
