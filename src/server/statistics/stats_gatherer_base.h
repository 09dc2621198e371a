#pragma once

#include <chrono>
#include <condition_variable>
#include <thread>

#include "server/statistics/stats_client.h"

namespace ironwake {

template <class StatT>
class IStatsProvider {
public:
    virtual ~IStatsProvider() = default;
    virtual StatT GetStats() = 0;
};

// Takes a record from the provider every period, on a thread of its own, and has it sent. That thread calls the
// derived class, which must therefore call Start once it is whole and Dispose before it goes.
template <class StatT>
class StatsGathererBase {
public:
    StatsGathererBase(std::chrono::milliseconds gatherPeriod, StatsClient& statsClient,
                      IStatsProvider<StatT>& statsProvider)
        : _gatherPeriod(gatherPeriod), _statsClient(statsClient), _statsProvider(statsProvider) {}
    virtual ~StatsGathererBase() = default;

    void Gather() { PrepareAndSend(_statsClient, _statsProvider.GetStats()); }
    void Dispose() { _timer = {}; }

protected:
    void Start() {
        _timer = std::jthread([this](std::stop_token stop) {
            std::mutex mutex;
            std::unique_lock lock(mutex);
            std::condition_variable_any sleep;
            while (!sleep.wait_for(lock, stop, _gatherPeriod, [&] { return stop.stop_requested(); })) Gather();
        });
    }

    virtual void PrepareAndSend(StatsClient& statsClient, const StatT& stat) = 0;

private:
    const std::chrono::milliseconds _gatherPeriod;
    StatsClient& _statsClient;
    IStatsProvider<StatT>& _statsProvider;
    std::jthread _timer;
};

}  // namespace ironwake
