/*
 * Collects timed values up to a limit, and sums up those still within the period when asked.
 */
#include "server/statistics/periodic_average_simple.h"

#include <algorithm>

namespace ironwake {

void PeriodicAverageSimple::Add(int64_t val, DateTime now) {
    const std::scoped_lock lock(_lock);
    if (std::ssize(_items) < _maxItems) _items.push_back({val, now});
}

PeriodicAverageSnapshot PeriodicAverageSimple::GetSnapshot(DateTime now) {
    const std::scoped_lock lock(_lock);
    std::erase_if(_items, [&](const Item& item) { return now - item.Time > _period; });
    if (_items.empty()) return {};

    std::ranges::sort(_items, {}, &Item::Value);
    // Rounds the index down: of 10 sorted values, 0.5 picks index 5 and 0.95 picks index 9, the
    // largest.
    const auto at = [this](double share) { return _items[static_cast<size_t>(_items.size() * share)].Value; };
    return {_items.front().Value, _items.back().Value, at(0.5), at(0.75), at(0.9), at(0.95), std::ssize(_items)};
}

}  // namespace ironwake
